#include "ui/calibration/LatencyPanelController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/Slider3D.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "engine/vr/XRRig.h"
#include "shell/PauseMenuLayout.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "support/GameTestFixture.h"
#include "ui/pause/Game_PauseMenu.h"

namespace {

using Util::Controller::LatencyPanelController;
// 1/100 s a frame: the bar moves a hundredth of its length each frame.
constexpr double FRAME = 1.0 / 100.0;

struct Tick {
    float bar;
    float volume;
};

// The panel on a bar of length 100 with its dots, tick source and sliders.
class LatencyPanelTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::InfoProviderStatics::Create();
        object = engine::GameObject::Create("LatencyPanel");
        object->SetActive(false);
        panel = object->AddComponent<LatencyPanelController>();
        panel->timingSlider = engine::GameObject::Create("timing")->AddComponent<engine::Slider>();
        panel->timingSlider->setMaxValue(100);
        panel->settingSlider = engine::GameObject::Create("setting")->AddComponent<engine::Slider>();
        panel->settingSlider->setMaxValue(250);
        panel->settingSlider->setWholeNumbers(true);
        panel->settingSlider->onValueChanged.AddListener([this](float) { panel->UpdateLatency(); });
        panel->vrtkSlider = engine::GameObject::Create("vrtk")->AddComponent<engine::Slider3D>();
        panel->vrtkSlider->maximumValue = 250;
        panel->vrtkSlider->stepSize = 1;
        engine::GameObject* textObject = engine::GameObject::Create("latencyText");
        textObject->AddComponent<engine::RectTransform>();
        panel->latencyText = textObject->AddComponent<engine::Text>();
        for (engine::Animator** dot : {&panel->leftTimerDot, &panel->centerTimerDot, &panel->rightTimerDot})
            *dot = engine::GameObject::Create("dot")->AddComponent<engine::Animator>();
        panel->bop = engine::GameObject::Create("bop")->AddComponent<engine::AudioSource>();
        panel->bop->setPlayOnAwake(false);
        panel->bop->setClip(engine::AudioClip::Create("tick", 800, 1, 8000, false));
    }
    // Runs `frames` frames and notes every tick (by the bar's value in its
    // frame) and every dot that flashed.
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            const int before = panel->numTicks;
            engine::Runtime::Step(FRAME);
            if (panel->numTicks != before) ticks.push_back({panel->timingSlider->value(), panel->bop->volume()});
            for (engine::Animator* dot : {panel->leftTimerDot, panel->centerTimerDot, panel->rightTimerDot}) {
                if (dot->currentStateName() != "Bop") continue;
                flashes.push_back(dot);
                dot->Play("Idle");
            }
        }
    }
    int Flashes(engine::Animator* dot) const
    {
        return static_cast<int>(std::count(flashes.begin(), flashes.end(), dot));
    }

    engine::GameObject* object = nullptr;
    LatencyPanelController* panel = nullptr;
    std::vector<Tick> ticks;
    std::vector<engine::Animator*> flashes;
};

TEST_F(LatencyPanelTest, WithoutAnOffsetTheTickSoundsAsTheBarCrossesTheMiddleBothWays)
{
    orvex::InfoProviderSettings::SetLatencyOffset(0);
    object->SetActive(true);
    Run(195);  // most of one back-and-forth of 2000 ms
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0].bar, 50, 1.5f);  // going right: the first frame at or past the middle
    EXPECT_GE(ticks[0].bar, 50);
    EXPECT_NEAR(ticks[1].bar, 50, 1.5f);  // going left: the first frame below it
    EXPECT_LT(ticks[1].bar, 50);
    EXPECT_EQ(Flashes(panel->centerTimerDot), 2);
    EXPECT_EQ(Flashes(panel->rightTimerDot), 1);  // the turn at the right end
    EXPECT_EQ(Flashes(panel->leftTimerDot), 0);   // the panel opened moving right: no turn yet
    Run(10);
    EXPECT_EQ(Flashes(panel->leftTimerDot), 1);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(LatencyPanelTest, AnOffsetLeadsTheMiddleByItsShareOfTheSweepEachWay)
{
    orvex::InfoProviderSettings::SetLatencyOffset(100);  // a tenth of the 1000 ms sweep
    object->SetActive(true);
    Run(200);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_GE(ticks[0].bar, 40);
    EXPECT_LT(ticks[0].bar, 41.01f);
    EXPECT_LT(ticks[1].bar, 60);
    EXPECT_GT(ticks[1].bar, 58.99f);
}

TEST_F(LatencyPanelTest, EveryFourthTickFromTheFirstIsLoud)
{
    object->SetActive(true);
    Run(1000);  // ten ticks
    ASSERT_EQ(ticks.size(), 10u);
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_FLOAT_EQ(ticks[i].volume, i % 4 == 0 ? 1.0f : 0.667f) << "tick " << i + 1;
}

TEST_F(LatencyPanelTest, ReopeningRestartsAtTheLeftMovingRightAndReloadsTheStoredOffset)
{
    object->SetActive(true);
    Run(150);  // half way back to the left
    EXPECT_FALSE(panel->movingRight);
    object->SetActive(false);
    orvex::InfoProviderSettings::SetLatencyOffset(40);
    Run(37);
    object->SetActive(true);
    EXPECT_TRUE(panel->movingRight);
    EXPECT_EQ(panel->settingSlider->value(), 40);
    Run(1);
    EXPECT_LT(panel->timingSlider->value(), 2.0f);
    const float first = panel->timingSlider->value();
    Run(1);
    EXPECT_GT(panel->timingSlider->value(), first);
}

TEST_F(LatencyPanelTest, TheToolkitSliderFollowsHalfASecondLaterAndItsMovesReachThePauseMenu)
{
    orvex::Game_PauseMenu* menu = orvex::BuildPauseMenu(nullptr);
    panel->gamePauseMenu = menu;
    orvex::InfoProviderSettings::SetLatencyOffset(30);
    object->SetActive(true);
    EXPECT_EQ(panel->latencyText->text(), "30" + orvex::LocalisedText::GetString("labelMillisecondsAbbreviated"));
    EXPECT_EQ(panel->latencyText->alignment, engine::TextAlignment::Left);
    Run(40);
    EXPECT_NE(panel->vrtkSlider->GetValue(), 30.0f);
    Run(20);
    EXPECT_FLOAT_EQ(panel->vrtkSlider->GetValue(), 30.0f);

    panel->vrtkSlider->SetValue(180.4f);  // the hand drags it: the setting takes the step value
    EXPECT_EQ(panel->settingSlider->value(), 180);
    EXPECT_EQ(orvex::InfoProviderSettings::LatencyOffset(), 180);
    EXPECT_EQ(panel->latencyText->alignment, engine::TextAlignment::Right);
    EXPECT_EQ(panel->latencyText->GetComponent<engine::RectTransform>()->pivot, engine::Vector2(1, 0.5f));

    object->SetActive(false);  // closed: the toolkit slider no longer reaches the setting
    panel->vrtkSlider->SetValue(10);
    EXPECT_EQ(panel->settingSlider->value(), 180);
}

TEST_F(LatencyPanelTest, ThePauseMenusCalibrationPageHoldsThePanelAndItStoresThroughTheMenu)
{
    orvex::Game_PauseMenu* menu = orvex::BuildPauseMenu(nullptr);
    auto panels = menu->gameObject()->GetComponentsInChildren<LatencyPanelController>(true);
    ASSERT_EQ(panels.size(), 1u);
    LatencyPanelController* held = panels[0];
    EXPECT_EQ(held->gamePauseMenu, menu);
    EXPECT_TRUE(held->transform()->IsChildOf(menu->m_menuPanels[5]->transform()));
    ASSERT_NE(held->settingSlider, nullptr);
    held->settingSlider->setValue(120);
    EXPECT_EQ(orvex::InfoProviderSettings::LatencyOffset(), 120);
    EXPECT_EQ(held->latencyText->text(), "120" + orvex::LocalisedText::GetString("labelMillisecondsAbbreviated"));
    ASSERT_NE(held->bop, nullptr);
    EXPECT_NE(held->bop->clip(), nullptr);
}

}  // namespace

namespace {

// The calibration page as the menu room shows it: the laser drags the
// handle along the bar, and a click on the bar brings the handle to the knob.
constexpr int CALIBRATION_PAGE = 5;  // the settings page of the latency and the orbs

class LatencyPanelRoomTest : public menutest::MenuTest {};

TEST_F(LatencyPanelRoomTest, TheLaserDragsTheHandleAlongTheBarAndTheBarsClickMovesTheHandle)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    orvex::Game_PauseMenu* menu = orvex::Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    rooms->OpenSettingsPanel(CALIBRATION_PAGE);
    for (int i = 0; i < 72; ++i) Frame();  // the page's change and the handle's set-up
    auto* panel = menu->m_menuPanels[CALIBRATION_PAGE]->GetComponentInChildren<LatencyPanelController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    engine::Slider3D* handle = panel->vrtkSlider;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetValue(), 0.0f);

    engine::LaserPointer* pointer = rooms->rightPointer;
    ASSERT_NE(pointer, nullptr);
    pointer->TurnOn();
    engine::Transform* space = engine::XR::rig()->transform();
    engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
    const engine::Vector3 rest(0.45f, 0.9f, 0.35f);
    const auto aim = [&](const engine::Vector3& at) {
        hand.pose.position = rest;
        hand.pose.rotation = engine::Quaternion::Inverse(space->rotation()) *
                             engine::Quaternion::LookRotation(at - space->TransformPoint(rest));
        Frame();
    };
    // The bar is 1.2 m long for 0 to 250 ms: 0.3 m along it is 62.5 ms.
    const engine::Vector3 start = handle->transform()->position();
    const engine::Vector3 along = panel->settingSlider->transform()->right() * 0.3f;
    aim(start);
    ASSERT_EQ(pointer->pointerTarget(), handle->gameObject()) << "the laser meets the handle before the bar";
    hand.SetHeld(engine::ControllerButton::Trigger, true);
    for (int step = 1; step <= 10; ++step) aim(start + along * (static_cast<float>(step) / 10.0f));
    hand.SetHeld(engine::ControllerButton::Trigger, false);
    Frame();
    EXPECT_NEAR(handle->GetValue(), 62.5f, 1.0f);
    EXPECT_NEAR(panel->settingSlider->value(), 62.5f, 1.0f) << "the setting follows the handle";
    EXPECT_NEAR(orvex::InfoProviderSettings::LatencyOffset(), panel->settingSlider->value(), 1e-3f);
    // Let go, the handle stays where the laser left it.
    aim(start - along);
    EXPECT_NEAR(handle->GetValue(), 62.5f, 1.0f);

    panel->settingSlider->setValue(200.0f);
    EXPECT_NEAR(handle->GetValue(), 200.0f, 0.5f) << "the handle stands on the bar's knob";
}

}  // namespace
