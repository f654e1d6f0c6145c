#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/practice/PracticePanelRules.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Slider;
class Slider3D;
class Text;
class Transform;
struct Slider3DEventArgs;
}  // namespace engine

namespace Util::Controller {

// The practice panel: the play speed, the start (in the song selection) or
// resume point (in a practice run's pause menu), the loop end and the loop
// switch, and a preview that plays the song from the chosen point. Its values
// live in the settings object, in memory, and the driver serves them when
// play starts or resumes.
//
// Each slider is a 2D slider (the time, on its own scale) kept in step with a
// grabbable 3D slider the hand moves. For the first 0.5 s after opening the
// panel only refreshes its texts and fills: slider moves write nothing.
class PracticePanelController : public engine::Behaviour {
public:
    // The scene gives no defaults for the speed bounds; ours go in steps of 5 %.
    float maxPlaySpeed = 1.5f, minPlaySpeed = 0.5f, playSpeedIncrement = 0.05f;
    engine::Slider* settingSlider = nullptr;
    engine::Slider* settingSliderLoop = nullptr;
    engine::Slider* settingSliderResume = nullptr;
    engine::Slider3D* settingSlider3D = nullptr;
    engine::Slider3D* settingSliderLoop3D = nullptr;
    engine::Slider3D* settingSliderResume3D = nullptr;
    engine::GameObject* settingSliderResumeResumeButton = nullptr;
    engine::Transform* currentPlayTimeMarker = nullptr;
    engine::Text* currentTimeText = nullptr;
    engine::Text* resumeTimeText = nullptr;
    engine::Text* loopTimeText = nullptr;
    engine::Text* playSpeedValueText = nullptr;
    engine::Text* loopZoneValueText = nullptr;
    engine::Transform* loopFillTotal = nullptr;
    engine::Transform* loopFillCurrent = nullptr;
    engine::Transform* loopFillTotalResume = nullptr;
    engine::Transform* loopFillCurrentResume = nullptr;
    engine::GameObject* previewPlayButton = nullptr;
    engine::AudioSource* previewSource = nullptr;
    bool isSongSelection = false;
    bool isPlaying = false;
    int minLoopTime = PracticePanelRules::MIN_LOOP_TIME;
    float maxSliderPosition = 10.291f;
    bool suppressingSliderChangeEffect = false;
    bool suppressingSliderToolkitChange = false;
    bool enabling = false;
    bool fadingPreviewOut = false;
    // The preview's play or pause icon is showing (true: play).
    bool showingPlayIcon = true;

    // Bound to the panel's controls.
    void UpdatePracticeTimeToStart();
    void UpdatePracticeTimeToResume();
    void UpdatePracticeTimeToLoop();
    void UpdatePlaySpeed(bool increment);
    void UpdateLoopZoneEnabled();
    void TogglePreviewPlay();
    void UpdateCurrentPlayTimeMarker();

    int ConstrainLoopSliderValues(int loopTime);
    void UpdateLoopFillSize();
    void UpdateLoopFillCurrentSize();
    int GetSongDuration() const;
    int GetPreviewDuration() const;
    void UpdatePreviewMusicTime(int samples);
    void DelayEnabled();
    void DelaySliderSettings();
    void PrepDisable();

    // The 3D sliders' handlers: they set their 2D slider.
    void OnValueChanged(engine::Slider3D& sender, const engine::Slider3DEventArgs& e);
    void OnValueChangedLoop(engine::Slider3D& sender, const engine::Slider3DEventArgs& e);
    void OnValueChangedResume(engine::Slider3D& sender, const engine::Slider3DEventArgs& e);

    // The active slider (start in the song selection, else resume) and its time.
    engine::Slider* ActiveSlider() const { return isSongSelection ? settingSlider : settingSliderResume; }
    int ActiveTime() const;
    int LoopSliderTime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetSliderToTime(engine::Slider* slider, int time);
    void SetTexts();
    void ApplyVisibility(bool loopOn);
    void AttachHandlers();
    void DetachHandlers();
    void MoveSlider3D(engine::Slider3D* slider3D, engine::Slider* slider);
    void SetWidth(engine::Transform* fill, float width);
    void StartPreviewFade(float to);
    engine::Routine PreviewMusicRoutine(float delay);
    engine::Routine DelayedEnable();

    engine::RoutineHandle m_previewMusicRoutine;
    engine::RoutineHandle m_delayedEnable;
    engine::Tween m_previewFade;
    bool m_handlersAttached = false;
    unsigned m_tokens[3] = {0, 0, 0};
};

}  // namespace Util::Controller
