#include "shell/LatencyPanelLayout.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Slider3D.h"
#include "shell/SceneKit.h"
#include "ui/calibration/LatencyPanelController.h"

namespace Util::Controller {

namespace {

using orvex::kit::Child;

constexpr float BAR_LENGTH = 100.0f;
constexpr float MAX_LATENCY_MS = 250.0f;
constexpr float SLIDER_WIDTH = 1.2f;

// Our tick: 30 ms of a 1 kHz tone that dies away.
engine::AudioClipPtr TickClip()
{
    constexpr int RATE = 48000;
    constexpr int FRAMES = RATE * 3 / 100;
    auto clip = engine::AudioClip::Create("LatencyTick", FRAMES, 1, RATE, false);
    std::vector<float> data(FRAMES);
    for (int i = 0; i < FRAMES; ++i) {
        const double t = static_cast<double>(i) / RATE;
        data[static_cast<size_t>(i)] =
            static_cast<float>(0.8 * std::sin(2 * M_PI * 1000 * t) * (1.0 - static_cast<double>(i) / FRAMES));
    }
    clip->SetData(data, 0);
    return clip;
}

}  // namespace

LatencyPanelController* MakeLatencyPanel(engine::GameObject* parent, orvex::Game_PauseMenu* menu)
{
    auto* root = Child(parent, "Latency Calibration");
    root->SetActive(false);
    // Below the page's rows, clear of their keys.
    root->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
    auto* panel = root->AddComponent<LatencyPanelController>();
    panel->gamePauseMenu = menu;
    panel->timingSlider = Child(root, "Timing Bar")->AddComponent<engine::Slider>();
    panel->timingSlider->setMaxValue(BAR_LENGTH);
    panel->timingSlider->setInteractable(false);
    // The setting's bar, 1.2 m wide, that the laser points along: a click
    // puts the latency where it lands. Its handle marks the value.
    auto* setting = Child(root, "Latency Slider");
    engine::RectTransform::Of(setting)->sizeDelta = {SLIDER_WIDTH, 0.06f};
    auto* track = setting->AddComponent<engine::Image>();
    track->setColor(engine::Color(0.22f, 0.24f, 0.3f, 1.0f));
    panel->settingSlider = setting->AddComponent<engine::Slider>();
    panel->settingSlider->targetGraphic = engine::Handle<engine::Graphic>(track);
    panel->settingSlider->setMaxValue(MAX_LATENCY_MS);
    panel->settingSlider->setWholeNumbers(true);
    panel->settingSliderHandle = Child(setting, "Handle");
    auto* handle = engine::RectTransform::Of(panel->settingSliderHandle);
    // Stretched over the bar's height (and 2 cm past it), at the start until a value moves it.
    handle->anchorMin = {0.0f, 0.0f};
    handle->anchorMax = {0.0f, 1.0f};
    handle->sizeDelta = {0.03f, 0.02f};
    auto* knob = panel->settingSliderHandle->AddComponent<engine::Image>();
    knob->raycastTarget = false;
    panel->settingSlider->handleRect = engine::Handle<engine::RectTransform>(handle);
    // The handle the player drags, by hand or with the laser, over the bar's
    // own knob and a little in front of the bar, so the laser meets it first;
    // its track is the bar's length.
    auto* toolkit = Child(root, "Latency Slider 3D");
    toolkit->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.05f, 0.1f, 0.02f));
    toolkit->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    panel->vrtkSlider = toolkit->AddComponent<engine::Slider3D>();
    panel->vrtkSlider->minimumPosition = {-SLIDER_WIDTH / 2, 0.0f, -0.02f};
    panel->vrtkSlider->maximumPosition = {SLIDER_WIDTH / 2, 0.0f, -0.02f};
    panel->vrtkSlider->minimumValue = 0;
    panel->vrtkSlider->maximumValue = MAX_LATENCY_MS;
    panel->vrtkSlider->stepSize = 1;
    panel->vrtkSlider->isUsable = true;
    panel->vrtkSlider->pointerActivatesUseAction = true;
    panel->vrtkSlider->SetValue(0);
    panel->vrtkHandlerObject = toolkit;
    auto* value = Child(root, "Latency Value");
    value->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.09f, 0.0f));
    engine::RectTransform::Of(value)->sizeDelta = {0.3f, 0.06f};
    panel->latencyText = value->AddComponent<engine::Text>();
    panel->latencyText->raycastTarget = false;
    panel->latencyText->fitToRect = true;
    panel->leftTimerDot = Child(root, "Left Dot")->AddComponent<engine::Animator>();
    panel->centerTimerDot = Child(root, "Centre Dot")->AddComponent<engine::Animator>();
    panel->rightTimerDot = Child(root, "Right Dot")->AddComponent<engine::Animator>();
    panel->bop = Child(root, "Tick")->AddComponent<engine::AudioSource>();
    panel->bop->setPlayOnAwake(false);
    panel->bop->setClip(TickClip());
    panel->settingSlider->onValueChanged.AddListener([panel](float) { panel->UpdateLatency(); });
    // A click on the bar moves the dragged handle too, so it stays on the knob.
    panel->settingSlider->onValueChanged.AddListener([panel](float value) {
        engine::Slider3D* handle = panel->vrtkSlider;
        if (handle && handle->GetStepValue(handle->GetValue()) != value) handle->SetValue(value);
    });
    root->SetActive(true);
    return panel;
}

}  // namespace Util::Controller
