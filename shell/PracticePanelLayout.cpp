/*
 * Puts together the practice panel's object tree and ties its controls to a
 * PracticePanelController. Small helpers create a named child with its component;
 * MakePracticePanel stores the results in the controller's fields and adds the slider listeners
 * after that. From then on a slider change or key press goes through a captured panel pointer into
 * the controller. The song-selection flag is handed to the controller and decides whether the
 * resume part is active.
 */
#include "shell/PracticePanelLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Slider3D.h"
#include "shell/SceneKit.h"
#include "ui/practice/PracticePanelController.h"

namespace Util::Controller {

namespace {

using orvex::kit::Child;
using orvex::kit::Label;

// Shared by the 2D and 3D sliders so that both of a pair end at the same value. With the 3D step
// of 1 this gives 101 stops, 0 to 100.
constexpr float SLIDER_MAX = 100;

engine::Slider* Slider2D(engine::GameObject* parent, const char* name)
{
    auto* slider = Child(parent, name)->AddComponent<engine::Slider>();
    slider->setMaxValue(SLIDER_MAX);
    return slider;
}

engine::Slider3D* Slider3D(engine::GameObject* parent, const char* name)
{
    auto* object = Child(parent, name);
    // As a trigger the collider reports overlaps without pushing other bodies away.
    object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* slider = object->AddComponent<engine::Slider3D>();
    slider->minimumValue = 0;
    slider->maximumValue = SLIDER_MAX;
    slider->stepSize = 1;
    return slider;
}

template <class F>
void Key(engine::GameObject* parent, const char* name, F action)
{
    Child(parent, name)->AddComponent<engine::Button>()->onClick.AddListener(action);
}

}  // namespace

PracticePanelController* MakePracticePanel(engine::GameObject* parent, bool isSongSelection)
{
    auto* root = Child(parent, "Practice Settings");
    auto* panel = root->AddComponent<PracticePanelController>();
    // The fields are filled after the component exists, so under a visible parent the controller
    // could open while they are still unset.
    panel->isSongSelection = isSongSelection;
    panel->settingSlider = Slider2D(root, "Start Slider");
    panel->settingSliderLoop = Slider2D(root, "Loop Slider");
    panel->settingSliderResume = Slider2D(root, "Resume Slider");
    panel->settingSlider3D = Slider3D(root, "Start Slider 3D");
    panel->settingSliderLoop3D = Slider3D(root, "Loop Slider 3D");
    panel->settingSliderResume3D = Slider3D(root, "Resume Slider 3D");
    panel->currentTimeText = Label(root, "Start Time");
    panel->resumeTimeText = Label(root, "Resume Time");
    panel->loopTimeText = Label(root, "Loop Time");
    panel->playSpeedValueText = Label(root, "Play Speed");
    panel->loopZoneValueText = Label(root, "Loop Zone");
    panel->loopFillTotal = Child(root, "Loop Fill Total")->transform();
    panel->loopFillCurrent = Child(root, "Loop Fill Current")->transform();
    panel->loopFillTotalResume = Child(root, "Loop Fill Total Resume")->transform();
    panel->loopFillCurrentResume = Child(root, "Loop Fill Current Resume")->transform();
    panel->currentPlayTimeMarker = Child(root, "Play Time Marker")->transform();
    // Not assigned in song selection, so code that uses this field must allow for a panel without
    // the button.
    if (!isSongSelection) panel->settingSliderResumeResumeButton = Child(root, "Resume Here");
    // Not made through Key, because the controller needs the object itself as well as the click.
    panel->previewPlayButton = Child(root, "Preview");
    panel->previewPlayButton->AddComponent<engine::Button>()->onClick.AddListener(
        [panel] { panel->TogglePreviewPlay(); });
    panel->previewSource = Child(root, "Preview Source")->AddComponent<engine::AudioSource>();
    panel->previewSource->setPlayOnAwake(false);

    // The slider's new value is dropped; the controller's method takes no argument. The bare panel
    // pointer relies on the sliders living under the panel's own object.
    panel->settingSlider->onValueChanged.AddListener([panel](float) { panel->UpdatePracticeTimeToStart(); });
    // The resume slider exists in song selection too, but there its changes are ignored. The flag
    // is read at each change, not when the listener is added.
    panel->settingSliderResume->onValueChanged.AddListener([panel](float) {
        if (!panel->isSongSelection) panel->UpdatePracticeTimeToResume();
    });
    panel->settingSliderLoop->onValueChanged.AddListener([panel](float) { panel->UpdatePracticeTimeToLoop(); });
    Key(root, "Faster", [panel] { panel->UpdatePlaySpeed(true); });
    Key(root, "Slower", [panel] { panel->UpdatePlaySpeed(false); });
    Key(root, "Loop Switch", [panel] { panel->UpdateLoopZoneEnabled(); });
    return panel;
}

}  // namespace Util::Controller
