/*
 * Drives the practice panel, where a start point, a loop end and a play speed are chosen and
 * previewed, in the song selection or a paused song. A 3D slider passes its value to a plain
 * slider; the update methods turn slider positions into seconds, store them and redraw texts and
 * fills. Two suppressing flags and detachable handlers keep the code's own slider moves from
 * counting as input. OnEnable sets up under those flags, and DelayEnabled repeats the work half a
 * second later before connecting the handlers. While the preview plays, Update fades it out near
 * the loop end and restarts it.
 */
#include "ui/practice/PracticePanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Slider3D.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PauseMenuView.h"

namespace Util::Controller {

namespace {

using orvex::CurrentSongState;
using orvex::InfoProviderSettings;
using orvex::InfoProviderStatics;
using orvex::LocalisedText;
using Rules = PracticePanelRules;

bool Alive() { return InfoProviderStatics::ImAlive(); }

void SetText(engine::Text* text, const std::string& value)
{
    if (text) text->setText(value);
}

// Takes a component but switches the whole game object it sits on, so whatever else is on that
// object goes with it.
void Show(engine::Component* c, bool on)
{
    if (c) c->gameObject()->SetActive(on);
}

// Switches just the box collider and leaves the slider's object active; a slider without a box
// collider is left alone.
void EnableCollider(engine::Slider3D* slider, bool on)
{
    if (!slider) return;
    if (auto* box = slider->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- scale and times

int PracticePanelController::GetSongDuration() const
{
    // The song selection's record carries no length of its own yet: both
    // places read the settings object's, which the chosen song fills.
    if (!Alive()) return 0;
    return CurrentSongState::Current()->DurationOnSeconds;
}

// Gives the position of the slider that ActiveSlider picks as whole seconds; without a slider it
// is 0, the start of the song.
int PracticePanelController::ActiveTime() const
{
    const engine::Slider* s = ActiveSlider();
    return s ? Rules::SliderValueToTime(s->value(), GetSongDuration(), s->maxValue()) : 0;
}

int PracticePanelController::LoopSliderTime() const
{
    if (!settingSliderLoop) return 0;
    const engine::Slider* active = ActiveSlider();
    // Every slider shares the active one's scale.
    return Rules::SliderValueToTime(settingSliderLoop->value(), GetSongDuration(),
                                    active ? active->maxValue() : settingSliderLoop->maxValue());
}

void PracticePanelController::SetSliderToTime(engine::Slider* slider, int time)
{
    if (!slider) return;
    const engine::Slider* active = ActiveSlider();
    // Scales by the active slider's maximum just as LoopSliderTime does, so a time written here
    // reads back on the same scale.
    slider->setValue(
        Rules::TimeToSliderValue(time, GetSongDuration(), active ? active->maxValue() : slider->maxValue()));
}

int PracticePanelController::GetPreviewDuration() const
{
    const bool loopOn = Alive() && InfoProviderSettings::PracticeLoopEnabled();
    // Missing sliders stand for the whole song: the loop end falls back to 1, the far end, and the
    // start to 0.
    return Rules::PreviewDuration(loopOn, settingSliderLoop ? settingSliderLoop->normalizedValue() : 1,
                                  ActiveSlider() ? ActiveSlider()->normalizedValue() : 0, GetSongDuration());
}

// ---------------------------------------------------------------- the sliders

void PracticePanelController::UpdatePracticeTimeToStart()
{
    // Acts only in the song selection and then takes the path shared with the paused song, which
    // picks the text to write by isSongSelection.
    if (!isSongSelection) return;
    UpdatePracticeTimeToResume();
}

void PracticePanelController::UpdatePracticeTimeToResume()
{
    const int duration = GetSongDuration();
    const int a = Rules::ClampStart(ActiveTime(), duration, minLoopTime);
    const bool remaining = Alive() && InfoProviderSettings::ShowTimeRemainingPractice();
    SetText(isSongSelection ? currentTimeText : resumeTimeText, Rules::TimeText(a, duration, remaining));
    if (Alive()) {
        // The start is stored and the jump flagged only when effects are not suppressed, so the
        // slider moves made while the panel opens leave the settings alone.
        if (!suppressingSliderChangeEffect) {
            InfoProviderSettings::SetPracticeTimeToStart(a);
            InfoProviderSettings::SetPracticeFlagForJump(true);
        }
        // A new start can come too close to the loop end or pass it, so the loop slider is checked
        // again, unless a constraint is already under way.
        if (!suppressingSliderToolkitChange) ConstrainLoopSliderValues(LoopSliderTime());
    }
    // The playback position is counted in samples: 30 seconds at 44100 samples per second is
    // sample 1323000.
    if (previewSource && previewSource->clip())
        UpdatePreviewMusicTime(ActiveTime() * previewSource->clip()->frequency());
    // The order matters: UpdateLoopFillSize sets the progress fill to width 0, and
    // UpdateLoopFillCurrentSize then gives it its real width.
    UpdateLoopFillSize();
    UpdateLoopFillCurrentSize();
}

void PracticePanelController::UpdatePracticeTimeToLoop()
{
    // With looping off the loop end is neither stored nor shown.
    if (!Alive() || !InfoProviderSettings::PracticeLoopEnabled()) return;
    int loopTime = LoopSliderTime();
    // The constrained time replaces the raw one, so the text and the setting below agree with the
    // corrected slider.
    if (!suppressingSliderToolkitChange) loopTime = ConstrainLoopSliderValues(loopTime);
    SetText(loopTimeText,
            Rules::TimeText(loopTime, GetSongDuration(), InfoProviderSettings::ShowTimeRemainingPractice()));
    if (!suppressingSliderChangeEffect) {
        InfoProviderSettings::SetPracticeTimeToLoop(loopTime);
        InfoProviderSettings::SetPracticeFlagForLoop(true);
    }
    UpdateLoopFillSize();
    UpdateLoopFillCurrentSize();
}

int PracticePanelController::ConstrainLoopSliderValues(int loopTime)
{
    // If moving the slider leads back into UpdatePracticeTimeToLoop, this flag keeps that call
    // from constraining a second time.
    suppressingSliderToolkitChange = true;
    loopTime = Rules::ConstrainLoop(loopTime, ActiveTime(), GetSongDuration(), minLoopTime);
    // The handlers come off while the 3D slider is moved, or its ValueChanged could write the
    // position back to the plain slider. They go back on only if they were on before.
    const bool attached = m_handlersAttached;
    if (attached) DetachHandlers();
    SetSliderToTime(settingSliderLoop, loopTime);
    MoveSlider3D(settingSliderLoop3D, settingSliderLoop);
    // While the panel opens they stay off; DelaySliderSettings attaches them once the sliders are
    // in place.
    if (attached && !enabling) AttachHandlers();
    suppressingSliderToolkitChange = false;
    return loopTime;
}

void PracticePanelController::UpdateLoopZoneEnabled()
{
    if (!Alive()) return;
    const bool on = !InfoProviderSettings::PracticeLoopEnabled();
    InfoProviderSettings::SetPracticeLoopEnabled(on);
    ApplyVisibility(on);
    // Turning the loop on checks the loop end at once, since the start may have moved past it
    // meanwhile; turning it off raises a flag of its own instead.
    if (on) {
        const int loopTime = ConstrainLoopSliderValues(LoopSliderTime());
        SetText(loopTimeText,
                Rules::TimeText(loopTime, GetSongDuration(), InfoProviderSettings::ShowTimeRemainingPractice()));
    } else {
        InfoProviderSettings::SetPracticeFlagLoopDisabled(true);
    }
    UpdateLoopFillSize();
    UpdateLoopFillCurrentSize();
}

void PracticePanelController::UpdatePlaySpeed(bool increment)
{
    if (!Alive()) {
        engine::Log::Info("Game_InfoProvider not found!");
        return;
    }
    const float speed = Rules::StepSpeed(InfoProviderSettings::PracticePlaySpeed(), increment, playSpeedIncrement,
                                         minPlaySpeed, maxPlaySpeed);
    InfoProviderSettings::SetPracticePlaySpeed(speed);
    SetText(playSpeedValueText, Rules::SpeedText(speed));
    // The preview takes the speed as its pitch, so the change is heard at once.
    if (previewSource) previewSource->setPitch(speed);
}

// ---------------------------------------------------------------- 3D sliders

void PracticePanelController::OnValueChanged(engine::Slider3D& sender, const engine::Slider3DEventArgs& e)
{
    // Times are read from the plain slider, so the 3D slider just passes its stepped value on and
    // nothing is stored here.
    if (settingSlider) settingSlider->setValue(sender.GetStepValue(e.value));
}

void PracticePanelController::OnValueChangedLoop(engine::Slider3D& sender, const engine::Slider3DEventArgs& e)
{
    if (settingSliderLoop) settingSliderLoop->setValue(sender.GetStepValue(e.value));
}

void PracticePanelController::OnValueChangedResume(engine::Slider3D& sender, const engine::Slider3DEventArgs& e)
{
    if (settingSliderResume) settingSliderResume->setValue(sender.GetStepValue(e.value));
}

void PracticePanelController::AttachHandlers()
{
    // Keeps the handlers from being added twice, which would run them twice for one change and
    // overwrite the first tokens, so those could no longer be removed.
    if (m_handlersAttached) return;
    m_handlersAttached = true;
    if (settingSlider3D)
        m_tokens[0] = settingSlider3D->ValueChanged.Add(this, &PracticePanelController::OnValueChanged);
    if (settingSliderLoop3D)
        m_tokens[1] = settingSliderLoop3D->ValueChanged.Add(this, &PracticePanelController::OnValueChangedLoop);
    if (settingSliderResume3D)
        m_tokens[2] = settingSliderResume3D->ValueChanged.Add(this, &PracticePanelController::OnValueChangedResume);
}

void PracticePanelController::DetachHandlers()
{
    m_handlersAttached = false;
    // The order must match the token slots filled in AttachHandlers: 0 for the start, 1 for the
    // loop, 2 for resume.
    engine::Slider3D* sliders[] = {settingSlider3D, settingSliderLoop3D, settingSliderResume3D};
    for (int i = 0; i < 3; ++i) {
        if (sliders[i] && m_tokens[i]) sliders[i]->ValueChanged.Remove(m_tokens[i]);
        // 0 marks an empty slot, so a second call in a row removes nothing.
        m_tokens[i] = 0;
    }
}

void PracticePanelController::MoveSlider3D(engine::Slider3D* slider3D, engine::Slider* slider)
{
    if (!slider3D || !slider) return;
    // Carries the position over as a fraction, since the two sliders can have different ranges:
    // 0.25 on a range of 0 to 8 gives 2.
    slider3D->SetValue(slider3D->minimumValue +
                       slider->normalizedValue() * (slider3D->maximumValue - slider3D->minimumValue));
}

// ---------------------------------------------------------------- fills and marker

void PracticePanelController::SetWidth(engine::Transform* fill, float width)
{
    if (!fill) return;
    // Only x is replaced, so the fill keeps its scale in the other two directions.
    engine::Vector3 scale = fill->localScale();
    scale.x = width;
    fill->SetLocalScale(scale);
}

void PracticePanelController::UpdateLoopFillSize()
{
    const bool loopOn = Alive() && InfoProviderSettings::PracticeLoopEnabled();
    const float w = Rules::SpanWidth(loopOn, settingSliderLoop ? settingSliderLoop->normalizedValue() : 1,
                                     ActiveSlider() ? ActiveSlider()->normalizedValue() : 0, maxSliderPosition);
    SetWidth(isSongSelection ? loopFillTotal : loopFillTotalResume, w);
    SetWidth(isSongSelection ? loopFillCurrent : loopFillCurrentResume, 0);
}

void PracticePanelController::UpdateLoopFillCurrentSize()
{
    const bool loopOn = Alive() && InfoProviderSettings::PracticeLoopEnabled();
    const float w = Rules::SpanWidth(loopOn, settingSliderLoop ? settingSliderLoop->normalizedValue() : 1,
                                     ActiveSlider() ? ActiveSlider()->normalizedValue() : 0, maxSliderPosition);
    const float p = previewSource ? previewSource->time() : 0;
    SetWidth(isSongSelection ? loopFillCurrent : loopFillCurrentResume,
             Rules::ProgressWidth(w, p, ActiveTime(), GetPreviewDuration()));
}

void PracticePanelController::UpdateCurrentPlayTimeMarker()
{
    if (!currentPlayTimeMarker) return;
    orvex::PausedSong* song = orvex::PausedSong::Current();
    // The marker shows how far a paused song has got, so it is hidden where there is no such song.
    if (isSongSelection || !song) {
        currentPlayTimeMarker->gameObject()->SetActive(false);
        return;
    }
    currentPlayTimeMarker->gameObject()->SetActive(true);
    engine::Vector3 p = currentPlayTimeMarker->localPosition();
    // The marker starts at the resume slider's place and then glides to the song's position within
    // a second. With the song at 45 of 180 seconds it ends at a quarter of maxSliderPosition.
    p.x = (settingSliderResume ? settingSliderResume->normalizedValue() : 0) * maxSliderPosition;
    currentPlayTimeMarker->SetLocalPosition(p);
    const int duration = GetSongDuration();
    // The test on duration avoids dividing by a length of 0, which is what GetSongDuration gives
    // without live settings.
    const float target = duration > 0 ? maxSliderPosition * song->PlayTimeSeconds() / static_cast<float>(duration) : 0;
    engine::Tweens::LocalMoveX(*currentPlayTimeMarker, target, 1).SetEase(engine::Ease::OutQuad);
}

// ---------------------------------------------------------------- opening and closing

void PracticePanelController::ApplyVisibility(bool loopOn)
{
    EnableCollider(settingSliderLoop3D, loopOn);
    Show(loopTimeText, loopOn);
    Show(currentTimeText, isSongSelection);
    Show(resumeTimeText, !isSongSelection);
    if (settingSliderResumeResumeButton) settingSliderResumeResumeButton->SetActive(!isSongSelection);
    if (loopZoneValueText) loopZoneValueText->setText(LocalisedText::GetString(loopOn ? "valueON" : "valueOFF"));
}

void PracticePanelController::SetTexts()
{
    const int duration = GetSongDuration();
    const int start = Alive() ? InfoProviderSettings::PracticeTimeToStart() : 0;
    SetSliderToTime(settingSlider, start);
    const int loop = Alive() ? InfoProviderSettings::PracticeTimeToLoop() : duration;
    // The stored loop end is kept only if it lies at least minLoopTime after the start. With a
    // minimum of 5, a start of 30 and a loop end of 33, the test 33 >= 35 fails and the slider
    // goes to the song's end.
    SetSliderToTime(settingSliderLoop, Alive() && loop >= start + minLoopTime ? loop : duration);
    orvex::PausedSong* song = orvex::PausedSong::Current();
    // The && asks JustFailedPractice only when there is a song.
    SetSliderToTime(settingSliderResume, Rules::OpeningResumeTime(song != nullptr, song && song->JustFailedPractice(),
                                                                  start, song ? song->PlayTimeSeconds() : 0));
}

void PracticePanelController::OnEnable()
{
    // Raised first, because the set-up below moves sliders and calls the update methods; with the
    // flags down, those values would be stored as if they had been chosen.
    enabling = suppressingSliderChangeEffect = suppressingSliderToolkitChange = true;
    if (isSongSelection) {
        if (Alive()) InfoProviderSettings::SetPracticeMode(true);
        if (auto* selection = orvex::SongSelectionManager::s_instance) {
            if (previewSource) previewSource->setClip(selection->GetSelectedGameTrack());
            selection->KillTweensAndFadePreviewAudio();
            selection->SetSpectrumSource(previewSource);
        }
    } else if (orvex::PausedSong* song = orvex::PausedSong::Current(); song && previewSource) {
        previewSource->setClip(song->TrackClip());
    }
    Show(loopFillCurrent, isSongSelection);
    Show(loopFillTotal, isSongSelection);
    Show(loopFillCurrentResume, !isSongSelection);
    Show(loopFillTotalResume, !isSongSelection);
    const int duration = GetSongDuration();
    // Corrected before SetTexts, which reads this stored loop end to place the slider.
    if (Alive())
        InfoProviderSettings::SetPracticeTimeToLoop(
            Rules::OpeningLoopEnd(InfoProviderSettings::PracticeTimeToLoop(), duration));
    ApplyVisibility(Alive() && InfoProviderSettings::PracticeLoopEnabled());
    DetachHandlers();
    // Flagged by hand, because UpdatePracticeTimeToResume below runs suppressed and does not raise
    // it for a start that is already stored.
    if (Alive() && InfoProviderSettings::PracticeTimeToStart() != 0 && isSongSelection)
        InfoProviderSettings::SetPracticeFlagForJump(true);
    SetTexts();
    if (previewPlayButton) previewPlayButton->SetActive(true);
    UpdatePracticeTimeToResume();
    UpdatePracticeTimeToLoop();
    showingPlayIcon = true;
    enabling = suppressingSliderChangeEffect = suppressingSliderToolkitChange = false;
    if (currentPlayTimeMarker) currentPlayTimeMarker->gameObject()->SetActive(false);
    // The second half of the opening runs after a wait; until then the 3D sliders have no handlers
    // and moving them changes no plain slider.
    m_delayedEnable = StartCoroutine(DelayedEnable());
}

engine::Routine PracticePanelController::DelayedEnable()
{
    co_await engine::WaitForSeconds{0.5f};
    DelayEnabled();
}

void PracticePanelController::DelayEnabled()
{
    // OnEnable lowered the flags when it ended, so they are raised again for this second pass over
    // sliders and texts.
    enabling = suppressingSliderChangeEffect = suppressingSliderToolkitChange = true;
    EnableCollider(settingSlider3D, isSongSelection);
    EnableCollider(settingSliderLoop3D, true);
    EnableCollider(settingSliderResume3D, !isSongSelection);
    Show(loopTimeText, true);
    if (previewSource && Alive()) previewSource->setVolume(InfoProviderSettings::AudioPreviewVolume());
    SetTexts();
    if (Alive()) SetText(playSpeedValueText, Rules::SpeedText(InfoProviderSettings::PracticePlaySpeed()));
    // Comes after the loop collider and the loop text were switched on above, so it decides their
    // state and turns both off when looping is off.
    ApplyVisibility(Alive() && InfoProviderSettings::PracticeLoopEnabled());
    UpdatePracticeTimeToResume();
    UpdatePracticeTimeToLoop();
    if (previewSource && Alive()) previewSource->setPitch(InfoProviderSettings::PracticePlaySpeed());
    // Comes after SetTexts and the update calls, since it copies the plain sliders' positions to
    // the 3D ones.
    DelaySliderSettings();
    enabling = suppressingSliderChangeEffect = suppressingSliderToolkitChange = false;
}

void PracticePanelController::DelaySliderSettings()
{
    // The handlers are off while the 3D sliders are placed and on again afterwards, so placing
    // them is not taken for input.
    DetachHandlers();
    MoveSlider3D(settingSlider3D, settingSlider);
    MoveSlider3D(settingSliderLoop3D, settingSliderLoop);
    MoveSlider3D(settingSliderResume3D, settingSliderResume);
    suppressingSliderChangeEffect = false;
    AttachHandlers();
    UpdateLoopFillSize();
    UpdateLoopFillCurrentSize();
}

void PracticePanelController::OnDisable() { PrepDisable(); }

void PracticePanelController::PrepDisable()
{
    DetachHandlers();
    if (!previewSource) return;
    if (previewSource->clip()) previewSource->setTimeSamples(ActiveTime() * previewSource->clip()->frequency());
    // The fade is ended before the source stops, so it does not go on changing the volume of a
    // closed panel.
    m_previewFade.Kill();
    previewSource->Stop();
    showingPlayIcon = true;
}

// ---------------------------------------------------------------- the preview

void PracticePanelController::StartPreviewFade(float to)
{
    // The fade takes one second, which is why Update starts it a second before the loop's end.
    if (previewSource) m_previewFade = engine::Tweens::Volume(*previewSource, to, 1);
}

void PracticePanelController::TogglePreviewPlay()
{
    fadingPreviewOut = false;
    m_previewFade.Kill();
    if (!previewSource) return;
    const float volume = Alive() ? InfoProviderSettings::AudioPreviewVolume() : 0;
    // The source's own state decides, not isPlaying, which stays true through the pause between
    // two rounds of the preview.
    if (previewSource->isPlaying()) {
        isPlaying = false;
        previewSource->Stop();
        if (volume > 0) StartPreviewFade(0);
        showingPlayIcon = true;
        return;
    }
    isPlaying = true;
    if (isSongSelection)
        if (auto* selection = orvex::SongSelectionManager::s_instance) selection->SetSpectrumSource(previewSource);
    // Begins silent and fades up; with a preview volume of 0 it plays on without sound and no fade
    // is started.
    previewSource->setVolume(0);
    if (volume > 0) StartPreviewFade(volume);
    previewSource->Play();
    showingPlayIcon = false;
}

void PracticePanelController::UpdatePreviewMusicTime(int samples)
{
    // A restart waiting in PreviewMusicRoutine would set the volume to 0 and play a moment later,
    // on top of playback resumed here, so it is stopped first.
    if (m_previewMusicRoutine.running()) StopCoroutine(m_previewMusicRoutine);
    if (!previewSource) return;
    previewSource->setTimeSamples(samples);
    // If the move fell into the pause between two rounds, the source is not playing but isPlaying
    // is still true, and TogglePreviewPlay then takes its starting branch.
    if (isPlaying && !previewSource->isPlaying()) TogglePreviewPlay();
}

void PracticePanelController::Update()
{
    if (!previewSource || !previewSource->isPlaying()) return;
    if (!fadingPreviewOut && previewSource->clip()) {
        // Integer division gives whole seconds: sample 100000 at 44100 per second is second 2.
        const int second = previewSource->timeSamples() / previewSource->clip()->frequency();
        // Near the loop's end the preview fades out, then starts again from the start point.
        if (second >= LoopSliderTime() - 1) {
            // Keeps the following frames from starting the same fade again.
            fadingPreviewOut = true;
            m_previewFade.Kill();
            StartPreviewFade(0);
            m_previewFade.OnComplete([this] {
                m_previewMusicRoutine = StartCoroutine(PreviewMusicRoutine(1));
                fadingPreviewOut = false;
            });
            // A fade cut short, for example by TogglePreviewPlay, has to lower the flag too, or
            // Update would not start another fade-out.
            m_previewFade.OnKill([this] { fadingPreviewOut = false; });
        }
    }
    UpdateLoopFillCurrentSize();
}

engine::Routine PracticePanelController::PreviewMusicRoutine(float delay)
{
    previewSource->Pause();
    if (previewSource->clip()) {
        // Not through UpdatePreviewMusicTime: that would stop this routine.
        previewSource->setTimeSamples(ActiveTime() * previewSource->clip()->frequency());
    }
    // The source stays paused at the start point during this gap between two rounds.
    co_await engine::WaitForSeconds{delay};
    previewSource->setVolume(0);
    previewSource->Play();
    // The volume is read after the wait, so a change made in the meantime counts.
    if (Alive() && InfoProviderSettings::AudioPreviewVolume() > 0)
        StartPreviewFade(InfoProviderSettings::AudioPreviewVolume());
}

}  // namespace Util::Controller

// Stands outside the namespace, so the class is named in full.
ENGINE_COMPONENT(Util::Controller::PracticePanelController);
