/*
 * Draws the default stage through the headset camera and checks the resulting pixels: the note's
 * colour, the fog, the glitch effect and the fade to black on leaving. Notes and inputs are set
 * before the stage is built, and frames are stepped until the wanted moment. Pictures are drawn on
 * request with DrawCamera, so two of them taken without a step in between show the same instant
 * and can be compared directly. The fog is switched off wherever a plain colour has to be read.
 */
#include "shell/play/StageFixture.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPicture.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "notes/Game_Note.h"
#include "shell/FadeCamera.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/fog/Renderer.h"
#include "stages/fog/VolumetricFog.h"

namespace orvex::testing {
namespace {

// The depth follows from the time at 20 units a second: 2500 ms gives 50 and 3000 ms gives 60. The
// division is done in float, so parts of a second are kept.
Note RightAt(float ms) { return Note(0, 0, ms / 1000 * 20, "n", -1, Note::NoteType::RightHanded); }

// The default stage as a play shows it, at a small screen so the fog's
// picture stays quick.
class StagePictureTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Comes after the base SetUp so that this size is the one that stays.
        engine::Screen::SetResolution(240, 135, false);
    }
    // The live note nearest the player that the headset camera sees.
    static Game_Note* FirstVisibleNote(engine::Camera& camera)
    {
        Game_Note* nearest = nullptr;
        float nearestDepth = 1e9f;
        for (Game_Note* note : engine::Object::FindObjectsOfType<Game_Note>()) {
            // Inactive notes and those without a visible outer sphere are skipped before any
            // projection, which also guards the renderer pointer used below.
            if (!note->noteIsActive || !note->outherSphereRenderer || !note->outherSphereRenderer->isVisible())
                continue;
            const engine::Vector3 view =
                camera.WorldToViewportPoint(note->outherSphereRenderer->transform()->position());
            // In viewport space x and y run from 0 to 1 across the picture and z is the distance
            // from the camera. Anything nearer than the near plane or outside that square is not
            // in the picture.
            if (view.z <= camera.nearClipPlane || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) continue;
            // Both assignments belong to the if, joined by the comma. With no match the result
            // stays null, which callers have to check.
            if (view.z < nearestDepth) nearestDepth = view.z, nearest = note;
        }
        return nearest;
    }
    static engine::Color Pixel(const engine::CameraPicture& picture, const engine::Vector3& screen)
    {
        // The casts drop the fraction, so the point must already lie inside the picture.
        return engine::Color(picture.color->GetTexel(static_cast<int>(screen.x), static_cast<int>(screen.y)));
    }
};

TEST_F(StagePictureTest, TheHeadsetSeesTheFirstNoteInItsColourAndTheFogChangesThePicture)
{
    // Three notes half a second apart, each keyed by its time in milliseconds, so there is a
    // nearest one to pick.
    for (float ms : {2500.0f, 3000.0f, 3500.0f}) normalNotes()[ms] = {RightAt(ms)};
    GameControlManager* driver = BuildTrack();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_EQ(camera, driver->oculusHeadSetCamera) << "the picture is what the player sees";
    auto* fog = camera->GetComponent<Nimbra::VolumetricFog>();
    ASSERT_NE(fog, nullptr);
    ASSERT_NE(fog->FogRenderer(), nullptr);
    EXPECT_EQ(fog->FogRenderer()->NoisePasses, 1) << "the noise is made once, as the stage starts";

    // Until the first note has come well within view.
    Game_Note* note = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        note = driver->isPlaying ? FirstVisibleNote(*camera) : nullptr;
        // Looked up again in each frame, as the nearest note can change. Within 8 units the sphere
        // is large enough for its centre pixel to be read.
        return note && camera->WorldToViewportPoint(note->transform()->position()).z < 8.0f;
    }));
    EXPECT_EQ(fog->FogRenderer()->_CurrentFrame, 0) << "no picture was asked for, so the fog never ran";

    const engine::Vector3 centre = camera->WorldToScreenPoint(note->outherSphereRenderer->transform()->position());
    const engine::Color colour = note->outherSphereRenderer->sharedMaterial()->GetColor("_Color");
    // No frame is stepped from here to the end, so the note stands still and the fog is the only
    // difference between the two pictures.
    fog->SetEnabled(false);
    const engine::CameraPicture clear = engine::DrawCamera(*camera);
    const engine::Color seen = Pixel(clear, centre);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], colour[k], 1e-4f) << "channel " << k;
    // A pixel near the corner must differ from the note's, or a picture filled with one colour
    // would pass the check above.
    EXPECT_NE(Pixel(clear, engine::Vector3(2, static_cast<float>(camera->pixelHeight() - 3), 0)), seen)
        << "the sky shows around it";

    fog->SetEnabled(true);
    const engine::CameraPicture fogged = engine::DrawCamera(*camera);
    EXPECT_EQ(fog->FogRenderer()->_CurrentFrame, 1);
    // The largest difference found anywhere is enough, since the fog need not change every pixel.
    // Both pictures come from the same camera, so their texels line up index by index.
    float most = 0.0f;
    for (std::size_t i = 0; i < clear.color->texels().size(); ++i)
        most = std::max(most, std::fabs(clear.color->texels()[i] - fogged.color->texels()[i]));
    EXPECT_GT(most, 0.01f) << "the fog shows in the picture";
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

TEST_F(StagePictureTest, TheScreensGlitchIsOnExactlyWhileThePlayersGlitchSettingIs)
{
    for (bool glitch : {false, true}) {
        SCOPED_TRACE(glitch);
        // Written before LoadStage, because the effect takes its state from the inputs as the
        // stage is built. Testing off as well as on rules out an effect stuck in either state.
        inputs().GlichEnabled = glitch;
        LoadStage();
        auto* effect = engine::Camera::main()->GetComponent<GlitchCameraShader>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->enabled(), glitch);
        EXPECT_EQ(effect->material != nullptr, glitch) << "only a glitch that is on draws through its material";
    }
}

TEST_F(StagePictureTest, LeavingThePlayFadesTheHeadsetsPictureToBlackOverItsSecond)
{
    GameControlManager* driver = BuildTrack();
    engine::Camera* camera = engine::Camera::main();
    const std::vector<engine::ImageEffect*> effects = camera->GetComponents<engine::ImageEffect>();
    ASSERT_FALSE(effects.empty());
    // The cast gives null if any other effect is last. The order matters because each effect works
    // on the picture left by the one before; a fade placed earlier would leave later effects
    // undimmed.
    auto* fade = dynamic_cast<FadeCamera*>(effects.back());
    ASSERT_NE(fade, nullptr) << "the fade comes last, over what the other effects drew";
    // Fog would tint the corner pixel and blur the link between its colour and the fade's opacity.
    camera->GetComponent<Nimbra::VolumetricFog>()->SetEnabled(false);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    // The sky in a corner stands still while the notes move.
    const engine::Vector3 corner(2, static_cast<float>(camera->pixelHeight() - 3), 0);
    const engine::Color sky = Pixel(engine::DrawCamera(*camera), corner);
    // A sky that was already near black would match at any opacity, so the comparison needs some
    // brightness to start from.
    ASSERT_GT(sky.maxColorComponent(), 0.05f);
    EXPECT_EQ(fade->opacity, 1.0f) << "the stage shows from the start";

    driver->StartGame(true);  // the pause menu opens
    driver->M_pauseMenu_GameExit();
    std::vector<float> opacities;
    for (int i = 0; i < 3; ++i) {
        // Steps 18 frames, a quarter of the fade, before each sample.
        StepUntil([] { return false; }, 18);
        // The camera and fade pointers belong to this scene, so it must still be active before
        // they are used again.
        ASSERT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE);
        const engine::Color seen = Pixel(engine::DrawCamera(*camera), corner);
        opacities.push_back(fade->opacity);
        // The fade multiplies each channel: at an opacity of 0.5 the corner shows half its
        // original colour.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], sky[k] * fade->opacity, 1e-3f) << "channel " << k;
    }
    // A quarter, a half and three quarters of the camera's second.
    EXPECT_NEAR(opacities[0], 0.75f, 0.03f);
    EXPECT_NEAR(opacities[1], 0.5f, 0.03f);
    EXPECT_NEAR(opacities[2], 0.25f, 0.03f);
}

}  // namespace
}  // namespace orvex::testing
