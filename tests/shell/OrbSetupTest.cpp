/*
 * Covers what an orb sets up for itself: its user picture, its place on the hand, its model spin,
 * its ring material and its rail particles. Orb makes a dressed orb that starts loading its
 * picture as it is shown. The picture comes in through the web client's workers, so Frames has to
 * run before a result can be checked. The remaining tests call the orb or its rail consumer
 * directly, or step the runtime by a known time and compare states before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "engine/web/WebClient.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_IndicatorEffects.h"
#include "notes/Game_LineDestroyer.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "shell/HitEffectTemplates.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

class OrbSetupTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The default web client is shared by the whole process, so it is reset before and after
        // each test to keep one test's reads out of the next.
        engine::WebClient::ResetDefault();
        fs::create_directories(dir / "storage");
        info = Game_InfoProvider::Create();
        ASSERT_TRUE(info);
    }
    void TearDown() override
    {
        GameTest::TearDown();
        engine::WebClient::ResetDefault();
    }

    fs::path TextureFolder() const { return dir / "storage" / "OrvexTullasUC" / "IndicatorTex"; }
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        // The picture folder is made on the first write, not in SetUp, so a test that writes
        // nothing runs with no folder at all.
        fs::create_directories(TextureFolder());
        std::ofstream out(TextureFolder() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Makes a square picture of one colour. The tests tell pictures apart by width, so each file
    // in a test that compares them gets a size of its own.
    static std::vector<std::uint8_t> Png(int size, const engine::Color& colour)
    {
        engine::Texture2D picture(size, size);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) picture.SetPixel(x, y, colour);
        return picture.EncodeToPNG();
    }
    // An orb dressed like the stage's, made on a hidden object so its scene
    // values are in place when it is created, then shown.
    Game_ControllIndicator* Orb(bool isLeft)
    {
        auto* object = engine::GameObject::Create(isLeft ? "Left Indicator" : "Right Indicator");
        object->SetActive(false);
        auto* orb = object->AddComponent<Game_ControllIndicator>();
        orb->isLeftController = isLeft;
        DressOrb(*orb);
        object->SetActive(true);
        return orb;
    }
    // Gives null while no texture has been put on the body.
    std::shared_ptr<engine::Texture> BodyTexture(Game_ControllIndicator* orb) const
    {
        return orb->m_IndicatorRenderer->sharedMaterial()->GetTexture("_MainTex");
    }
    // File reads finish on the web client's workers; each frame first waits for them.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The limit keeps a stuck read from hanging the test; without the wait, the number of
            // frames needed would depend on the speed of the machine.
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            engine::Runtime::Step(1.0 / 72.0);
        }
    }
    // Reads the whole log. A log that was never written can't be opened and gives an empty string,
    // so a search in it simply finds nothing.
    std::string ErrorLog() const
    {
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(OrbSetupTest, TheFirstMatchingPictureOfTheUserFolderBecomesTheOrbsTexture)
{
    // Widths 2, 3 and 5 tell the files from each other and from the placeholder, which is 4 wide.
    WriteFile("RightIndicatorTex.png", Png(2, engine::Color::green));
    WriteFile("RightIndicatorTex_old.png", Png(3, engine::Color::red));  // not the pattern
    WriteFile("LeftIndicatorTex.png", Png(5, engine::Color::blue));
    Game_ControllIndicator* right = Orb(false);
    Game_ControllIndicator* left = Orb(true);
    EXPECT_EQ(right->m_TextureName, "RightIndicatorTex.*");
    EXPECT_EQ(right->indicatorTex->width(), 4) << "a placeholder until the picture arrives";
    // The read ends on a worker and the orb takes up the picture in a later step, so the widths
    // may be compared only after some frames.
    Frames(3);
    ASSERT_EQ(right->indicatorTex->width(), 2);
    EXPECT_EQ(left->indicatorTex->width(), 5);
    const auto body = right->m_IndicatorRenderer->material();
    // The same texture object serves the body's colour and its glow, so both slots are compared
    // with indicatorTex itself.
    EXPECT_EQ(body->GetTexture("_MainTex"), right->indicatorTex);
    EXPECT_EQ(body->GetTexture("_EmissionTex"), right->indicatorTex);
    EXPECT_NE(right->m_IndicatorRenderer->sharedMaterial(), left->m_IndicatorRenderer->sharedMaterial())
        << "each orb's own material takes its picture";
}

TEST_F(OrbSetupTest, WithoutAPictureOrWithABrokenOneTheOrbKeepsItsTexture)
{
    Game_ControllIndicator* none = Orb(false);  // no folder at all
    Frames(2);
    EXPECT_EQ(none->indicatorTex->width(), 4);
    // The placeholder stays in indicatorTex and is not put on the body.
    EXPECT_EQ(BodyTexture(none), nullptr);

    // The name matches the pattern but the bytes are text, so the failure comes from decoding and
    // not from the search.
    WriteFile("LeftIndicatorTex.jpg", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    Game_ControllIndicator* broken = Orb(true);
    auto own = std::make_shared<engine::Texture2D>(8, 8);
    // Set before any frame runs. If the failed load wrote to the material, this texture would be
    // gone by the check.
    broken->m_IndicatorRenderer->sharedMaterial()->SetTexture("_MainTex", own);
    Frames(3);
    EXPECT_EQ(BodyTexture(broken), own);
    EXPECT_EQ(broken->indicatorTex->width(), 4);
    // The start of the logged message is matched as it stands, for a picture as well.
    EXPECT_NE(ErrorLog().find("GetAudioClip Error "), std::string::npos) << ErrorLog();
}

TEST_F(OrbSetupTest, TexturePatternsMatchLikeFileGlobs)
{
    // The whole name has to match, so an extra character in front or before the dot fails. A star
    // also matches nothing, as in "LeftIndicatorTex.", and runs across dots, as in "a.b.c". A
    // question mark takes exactly one character, so "ac" fails. The dot is literal and required.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {{"LeftIndicatorTex.png", "LeftIndicatorTex.*", true},
                 {"LeftIndicatorTex.", "LeftIndicatorTex.*", true},
                 {"LeftIndicatorTex", "LeftIndicatorTex.*", false},
                 {"LeftIndicatorTex2.png", "LeftIndicatorTex.*", false},
                 {"xLeftIndicatorTex.png", "LeftIndicatorTex.*", false},
                 {"a.b.c", "*.c", true},
                 {"abc", "a?c", true},
                 {"ac", "a?c", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Game_ControllIndicator::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;

    // The png is written first, so the order of creation can't be what makes the jpg win.
    WriteFile("LeftIndicatorTex.png", Png(1, engine::Color::white));
    WriteFile("LeftIndicatorTex.jpg", Png(1, engine::Color::white));
    EXPECT_EQ(fs::path(Game_ControllIndicator::FindIndicatorTexture(TextureFolder().string(), "LeftIndicatorTex.*"))
                  .filename(),
              "LeftIndicatorTex.jpg")
        << "the first by name";
    // A missing folder gives an empty path and no exception, which is the usual case for a player
    // without pictures.
    EXPECT_EQ(Game_ControllIndicator::FindIndicatorTexture((dir / "nowhere").string(), "*"), "");
}

TEST_F(OrbSetupTest, EnablingAttachesTheOrbToItsHandWithTheSavedOffsetsAndWidensTheReachLater)
{
    // The rig has to exist before the orb is shown, since the orb looks up its controller when it
    // is enabled.
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    // The difficulty decides whether the reach is widened, so it is set before the orb wakes.
    info->CurrentDifficulty = TrackDifficulty::Expert;
    auto* object = engine::GameObject::Create("Right Indicator");
    object->SetActive(false);
    auto* orb = object->AddComponent<Game_ControllIndicator>();
    orb->isLeftController = false;
    // The collider object is the orb's own object here, so the widened reach can be read from the
    // object's scale.
    orb->ColliderObject = object;
    // Any place but zero will do: it proves that enabling the orb moves it onto the controller and
    // doesn't just leave it where it was.
    object->transform()->SetPosition({5, 5, 5});
    object->SetActive(true);
    EXPECT_EQ(orb->controllerOrigin, rig->controller(engine::HandSide::Right));
    EXPECT_EQ(object->transform()->parent(), rig->controller(engine::HandSide::Right));
    EXPECT_EQ(object->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3::one);
    // 40 steps of 1/72 s make about 0.56 s, just past the delay of 0.5 s. The scale of one checked
    // above holds until then.
    for (int i = 0; i < 40; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_NEAR(object->transform()->localScale().x, 1.1f, 1e-5) << "a hard chart widens the reach after 0.5 s";

    // The toolkit switches the orb off and on with the VR set-up.
    rig->gameObject()->SetActive(false);
    // This is the component's own flag, not just the active state it inherits from the rig, so it
    // has to be set back when the rig returns.
    EXPECT_FALSE(orb->enabled());
    rig->gameObject()->SetActive(true);
    EXPECT_TRUE(orb->enabled());
}

TEST_F(OrbSetupTest, AContactSpinsTheModelWhichSlowsToAStopAndRingsFollowTheChromaSetting)
{
    Game_ControllIndicator* orb = Orb(false);
    ASSERT_NE(orb->modelTransform, nullptr);
    EXPECT_EQ(orb->modelTransform->gameObject()->name(), "[Model]");
    orb->StartModelSpin();
    EXPECT_FLOAT_EQ(orb->rotAxis, 1);
    // A short first step catches the model while it is turning.
    engine::Runtime::Step(0.01);
    const engine::Quaternion early = orb->modelTransform->localRotation();
    EXPECT_NE(early, engine::Quaternion::identity);
    // 160 steps of 1/72 s add about 2.2 s, enough to pass the two seconds of the spin.
    for (int i = 0; i < 160; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_FLOAT_EQ(orb->rotAxis, 0) << "at rest after two seconds";
    const engine::Quaternion rest = orb->modelTransform->localRotation();
    // One more step after the stop shows that the model is at rest and not merely slow.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(orb->modelTransform->localRotation(), rest);
    // A turn about the up axis leaves the up vector where it was, so its y stays 1 whatever angle
    // the model stopped at.
    const engine::Vector3 up = orb->modelTransform->localRotation() * engine::Vector3::up;
    EXPECT_NEAR(up.y, 1.0f, 1e-4) << "it turns about its own up axis";

    ASSERT_TRUE(info->orvexSettings);
    Game_InfoProvider::SetChromaControlls(true);
    // The rings take their material in this call, so the setting is changed before it both times.
    orb->ToggleChromaColors();
    EXPECT_EQ(orb->ringRenderer->sharedMaterial(), orb->chromaControlMat);
    EXPECT_EQ(orb->boxingRingRenderer->sharedMaterial(), orb->chromaControlMat);
    Game_InfoProvider::SetChromaControlls(false);
    orb->ToggleChromaColors();
    EXPECT_EQ(orb->ringRenderer->sharedMaterial(), orb->defaultControlMat);
}

TEST_F(OrbSetupTest, TheRailConsumerRunsTheConsumeParticlesOnlyWhileTheOrbHoldsARail)
{
    // Set before the orb is made, because by the time Orb returns the effects have already picked
    // their variant for the headset.
    engine::XR::headset().type = engine::HeadsetType::Quest;  // the lighter variant
    Game_ControllIndicator* orb = Orb(false);
    Game_IndicatorEffects* effects = orb->Effects();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->m_lineConsumed, effects->m_lineConsumedQ1);
    engine::ParticleSystem* consume = effects->m_lineConsumed.get();

    auto* driverObject = engine::GameObject::Create("Driver");
    // The driver's object stays inactive: the consumer just needs its isPlaying flag.
    driverObject->SetActive(false);
    auto* driver = driverObject->AddComponent<GameControlManager>();
    driver->isPlaying = true;
    orb->m_destroyer->m_gameManager = driver;
    EXPECT_EQ(orb->m_destroyer->parentOrb, orb) << "set when the orb was enabled";

    auto* railObject = engine::GameObject::Create("Rail");
    railObject->SetActive(false);
    Game_Note* rail = railObject->AddComponent<Game_Note>();
    rail->NoteRef.Segments = std::vector<Note::Point>{{0, 0, 0}, {0, 0, 20}};
    auto* segment = engine::GameObject::Create("segment");
    segment->SetTag("ContactPoint");
    auto* segmentCollider = segment->AddComponent<engine::SphereCollider>();
    auto* wall = engine::GameObject::Create("wall");
    wall->SetTag("WallObstacles");
    auto* wallCollider = wall->AddComponent<engine::SphereCollider>();

    // Holding a rail is what lets a contact start the particles. With it in place, the wall can
    // fail to start them only through its tag.
    orb->gameNote = rail;
    orb->m_destroyer->OnTriggerEnter(*wallCollider);
    EXPECT_FALSE(consume->gameObject()->activeSelf()) << "the policy leaves walls out";
    orb->m_destroyer->OnTriggerEnter(*segmentCollider);
    EXPECT_TRUE(consume->gameObject()->activeSelf());
    EXPECT_TRUE(consume->isPlaying());
    EXPECT_TRUE(consume->main.loop);

    driver->isPlaying = false;  // paused: nothing changes
    // The rail is let go while paused. If the pause were ignored, the next contact would stop the
    // particles, so their still playing shows that the contact was skipped.
    orb->gameNote = nullptr;
    orb->m_destroyer->OnTriggerEnter(*segmentCollider);
    EXPECT_TRUE(consume->isPlaying());
    driver->isPlaying = true;
    orb->m_destroyer->OnTriggerEnter(*segmentCollider);
    EXPECT_FALSE(consume->gameObject()->activeSelf()) << "no rail held: stopped at once";
    EXPECT_FALSE(consume->isPlaying());

    ASSERT_TRUE(info->orvexSettings);
    info->SetHitParticles(0);
    // The rail is held and the driver is playing, as when the particles started above; of these
    // states only the level of 0 has changed.
    orb->gameNote = rail;
    orb->LineConsumerFromDestroyer();
    EXPECT_FALSE(consume->gameObject()->activeSelf()) << "hit effects off";
}

}  // namespace
}  // namespace orvex
