#include "ui/ControllerCalibrationMenuPreview.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace {

using orvex::ControllerCalibrationMenuPreview;
using orvex::Game_InfoProvider;

std::shared_ptr<engine::Material> Grey() { return std::make_shared<engine::Material>("grey"); }

// A simulator rig and a preview with both bodies, a one-material left handle
// and a two-material right handle.
class OrbPreviewTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        rig = engine::XRRig::Create("Simulator");
        object = engine::GameObject::Create("Preview");
        object->SetActive(false);
        preview = object->AddComponent<ControllerCalibrationMenuPreview>();
        preview->leftControllerIndicator = engine::GameObject::Create("LeftModel")->transform();
        preview->rightControllerIndicator = engine::GameObject::Create("RightModel")->transform();
        preview->leftControllerRenderer = Renderer("leftBody", 1);
        preview->rightControllerRendeer = Renderer("rightBody", 1);
        preview->leftControllerHandleRenderer = Renderer("leftHandle", 1);
        preview->rightControllerHandleRendeer = Renderer("rightHandle", 2);
    }
    static engine::Renderer* Renderer(const char* name, int materials)
    {
        auto* r = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> list;
        for (int i = 0; i < materials; ++i) list.push_back(Grey());
        r->setSharedMaterials(list);
        return r;
    }
    static engine::Color Tint(engine::Renderer* r, size_t index = 0)
    {
        return r->sharedMaterials()[index]->GetColor("_Color");
    }
    static engine::Color Glow(engine::Renderer* r, size_t index = 0)
    {
        return r->sharedMaterials()[index]->GetColor("_EmissionColor");
    }

    engine::XRRig* rig = nullptr;
    engine::GameObject* object = nullptr;
    ControllerCalibrationMenuPreview* preview = nullptr;
};

TEST_F(OrbPreviewTest, TheModelsHangFromTheRealControllersAndTakeTheHandColours)
{
    Game_InfoProvider::Create();
    Game_InfoProvider::s_instance->DefaultIndicatorColorLeft = "FF0000";
    Game_InfoProvider::s_instance->DefaultIndicatorColorRight = "";
    object->SetActive(true);
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, preview);
    EXPECT_EQ(preview->leftControllerIndicator->parent(), rig->controller(engine::HandSide::Left));
    EXPECT_EQ(preview->rightControllerIndicator->parent(), rig->controller(engine::HandSide::Right));

    preview->ShowControllerGameObjects();
    EXPECT_TRUE(preview->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_EQ(Tint(preview->leftControllerRenderer), engine::Color(1, 0, 0, 1));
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
    EXPECT_EQ(fallback, engine::Color(0, 0.8745098f, 1, 1));
}

TEST_F(OrbPreviewTest, WithoutTheSettingsObjectTheModelsShowUntinted)
{
    object->SetActive(true);
    preview->ShowControllerGameObjects();
    EXPECT_TRUE(preview->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_NE(Tint(preview->leftControllerRenderer), ControllerCalibrationMenuPreview::DEFAULT_LEFT);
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
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, nullptr);
}

TEST_F(OrbPreviewTest, TheRoomsPreviewHidesItsModelsOnTheControllersUntilShown)
{
    Game_InfoProvider::Create();
    ControllerCalibrationMenuPreview* room = ControllerCalibrationMenuPreview::MakeForRoom();
    EXPECT_EQ(ControllerCalibrationMenuPreview::s_instansce, room);
    for (engine::HandSide hand : {engine::HandSide::Left, engine::HandSide::Right}) {
        engine::Transform* model =
            hand == engine::HandSide::Left ? room->LeftControllerIndicator() : room->RightControllerIndicator();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->parent(), rig->controller(hand));
        EXPECT_FALSE(model->gameObject()->activeSelf());
    }
    room->ShowControllerGameObjects();
    EXPECT_EQ(Tint(room->rightControllerHandleRendeer, 1), ControllerCalibrationMenuPreview::DEFAULT_RIGHT);
    EXPECT_EQ(Tint(room->leftControllerRenderer), ControllerCalibrationMenuPreview::DEFAULT_LEFT);
}

}  // namespace
