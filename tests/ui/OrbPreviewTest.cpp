/*
 * Checks that the controller preview attaches its models to the rig's controllers, colours them
 * from the settings and follows the rig being switched off and on. Each test prepares the settings
 * or leaves them out, activates the preview object and then looks at parents, materials or the
 * enabled state. The static instance pointer is checked at both ends of the preview's life.
 */
#include "ui/ControllerCalibrationMenuPreview.h"

#include <gtest/gtest.h>

#include <memory>

#include "OrbPreviewFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace {

using namespace orbpreview;
using orvex::ControllerCalibrationMenuPreview;
using orvex::Game_InfoProvider;

TEST_F(OrbPreviewTest, TheModelsHangFromTheRealControllersAndTakeTheHandColours)
{
    Game_InfoProvider::Create();
    // The left hand has a stored colour and the right an empty one, so one pass covers both the
    // parsed colour and the default.
    Game_InfoProvider::s_instance->DefaultIndicatorColorLeft = "FF0000";
    Game_InfoProvider::s_instance->DefaultIndicatorColorRight = "";
    object->SetActive(true);
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, preview);
    EXPECT_EQ(preview->leftControllerIndicator->parent(), rig->controller(engine::HandSide::Left));
    EXPECT_EQ(preview->rightControllerIndicator->parent(), rig->controller(engine::HandSide::Right));

    preview->ShowControllerGameObjects();
    EXPECT_TRUE(preview->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_EQ(Tint(preview->leftControllerRenderer), engine::Color(1, 0, 0, 1));
    // The body's emission takes the same colour as its tint.
    EXPECT_EQ(Glow(preview->leftControllerRenderer), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Tint(preview->rightControllerRendeer), ControllerCalibrationMenuPreview::DEFAULT_RIGHT);
    // A handle is tinted on its second material only, and not at all with one.
    EXPECT_NE(Tint(preview->leftControllerHandleRenderer), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Tint(preview->rightControllerHandleRendeer, 1), ControllerCalibrationMenuPreview::DEFAULT_RIGHT);
    EXPECT_NE(Tint(preview->rightControllerHandleRendeer, 0), ControllerCalibrationMenuPreview::DEFAULT_RIGHT);

    preview->HideControllerGameObjects();
    EXPECT_FALSE(preview->rightControllerIndicator->gameObject()->activeSelf());
}

TEST_F(OrbPreviewTest, HandColoursReadTheStoredTextAsAnHtmlColour)
{
    struct Case {
        const char* stored;
        engine::Color expected;
    };
    // Six digits give an opaque colour and eight add alpha: in 00FF0080 the last pair is hex 80,
    // so alpha is 128 / 255, about 0.502. The stored text carries no leading #; with one it does
    // not parse and the fallback is returned, as for empty text.
    const engine::Color fallback = ControllerCalibrationMenuPreview::DEFAULT_LEFT;
    const Case cases[] = {{"FF0000", {1, 0, 0, 1}},
                          {"00FF0080", {0, 1, 0, 128 / 255.0f}},
                          {"", fallback},
                          {"not a colour", fallback},
                          {"#FF0000", fallback}};
    for (const Case& c : cases) {
        const engine::Color got = ControllerCalibrationMenuPreview::HandColor(c.stored, fallback);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << c.stored;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << c.stored;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << c.stored;
    }
    // Pins the default itself: 0.8745098 is 223 / 255.
    EXPECT_EQ(fallback, engine::Color(0, 0.8745098f, 1, 1));
}

TEST_F(OrbPreviewTest, WithoutTheSettingsObjectTheModelsShowUntinted)
{
    // No settings object was made in this test, so showing the models has no colour to read.
    object->SetActive(true);
    preview->ShowControllerGameObjects();
    EXPECT_TRUE(preview->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_NE(Tint(preview->leftControllerRenderer), ControllerCalibrationMenuPreview::DEFAULT_LEFT);
    // Nothing was tinted, so the renderer must not have been given a material of its own either.
    EXPECT_FALSE(preview->leftControllerRenderer->hasInstancedMaterial());
}

TEST_F(OrbPreviewTest, ItFollowsTheLoadedSetUpAndForgetsItselfWhenDestroyed)
{
    object->SetActive(true);
    EXPECT_TRUE(preview->enabled());
    rig->SetEnabled(false);  // the rig's set-up unloads
    EXPECT_FALSE(preview->enabled());
    rig->SetEnabled(true);
    EXPECT_TRUE(preview->enabled());
    engine::Object::DestroyImmediate(object);
    // The static pointer has to be cleared on destruction, or later readers would follow it to a
    // dead object.
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, nullptr);
}

}  // namespace
