/*
 * Runs the room's picker for songs and stages. Touchpad steps and menu calls change currentVinyl
 * or currentStageIndex; SetSelectedVinyl and SetSelectedStage then load and show the choice.
 * FixedUpdate runs the wait timers and calls PlayPreview, which gets a song's clip on one pass and
 * plays it on a later one. OnConfirm hands the track and the stage to m_manager and starts the
 * game, once the song's data is ready. Steps and confirmations need RoomInUse, and the first
 * SwitchSliders call only puts the picker into its hidden state.
 */
#include "ui/recordroom/Room_SleeveArranger.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/Game_TrackProvider.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/LocalisedText.h"
#include "state/OrvexSettings.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_TrackInfoController.h"
#include "ui/recordroom/Util_DifficultySelector.h"
#include "ui/recordroom/Util_SongFinder.h"

#include <cmath>

namespace orvex {

namespace {

// A wait of n fixed steps ends on its n-th step, whatever the float sums round to.
constexpr float STEP_SLACK = 1e-4f;

void Write(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

// A slider shows and hides through its parent (the display's frame).
void ShowSlider(engine::GameObject* slider, bool show)
{
    if (!slider) return;
    engine::Transform* parent = slider->transform()->parent();
    (parent ? parent->gameObject() : slider)->SetActive(show);
}

std::string OnOff(bool on) { return LocalisedText::GetString(on ? "valueON" : "valueOFF"); }

OrvexSettings* SettingsRecord()
{
    // Null while there is no info record or it has no settings, so callers test the result. The
    // record keeps ownership; callers look the pointer up anew instead of storing it.
    InfoProviderRecords* info = InfoProviderRecords::Current();
    return info && info->orvexSettings ? info->orvexSettings.get() : nullptr;
}

}  // namespace

void Room_SleeveArranger::Awake()
{
    // Previews need a source, so one is added when the scene gives none. m_sfxSource stays
    // optional; without it PlaySound does nothing.
    if (!m_tracksAudioSource) m_tracksAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    for (engine::AudioSource* source : {m_tracksAudioSource, m_sfxSource}) {
        if (!source) continue;
        // Without looping, a preview that ends leaves isPlaying false, which is what FixedUpdate
        // waits for before it counts again.
        source->setLoop(false);
        source->setPlayOnAwake(false);
    }
}

void Room_SleeveArranger::OnDestroy()
{
    // Only the references are dropped here; the objects themselves are not destroyed.
    m_SongNumberField = m_StageNumberField = nullptr;
    previewLabel = partyModeLabel = staticBackLabel = randomStageLabel = nullptr;
    staticVinils = {};
    staticTracks = {};
}

// With no manager the room counts as playing, and _isActive alone decides.
bool Room_SleeveArranger::RoomInUse() const { return (!m_manager || m_manager->RoomIsPlaying()) && _isActive; }

void Room_SleeveArranger::PlaySound(const engine::AudioClipPtr& clip)
{
    if (!m_sfxSource) return;
    // One source serves all the picker's sounds, so a new sound cuts off the one before instead of
    // mixing with it.
    m_sfxSource->Stop();
    m_sfxSource->setClip(clip);
    m_sfxSource->Play();
}

void Room_SleeveArranger::ShowPreviewVolume()
{
    OrvexSettings* settings = SettingsRecord();
    if (!settings) return;
    // Rounded, not cut off: after a few float steps the volume may be 0.6999999, which should read
    // 70%, not 69%.
    Write(previewLabel, std::to_string(static_cast<int>(std::lround(settings->AudioPreviewVolume * 100.0f))) + "%");
}

void Room_SleeveArranger::StoreStage()
{
    if (OrvexSettings* settings = SettingsRecord()) settings->CurrentStage = currentStageIndex;
}

void Room_SleeveArranger::OnEnable()
{
    // The finder's list comes first, as InitTrackData indexes that same list; the provider's count
    // only stands in when there is no list.
    if (const auto* list = Util_SongFinder::TrackList())
        totalVinyls = static_cast<int>(list->size());
    else if (m_tracksProvider)
        totalVinyls = m_tracksProvider->GetTotalTracks();
    if (m_stagesProvider) totalStages = m_stagesProvider->GetTotalStages();
    // The totals may have shrunk since the last time, so both indexes are brought back into range
    // before they are used for a selection.
    if (currentStageIndex >= totalStages) currentStageIndex = 0;
    if (currentVinyl >= totalVinyls) currentVinyl = 0;
    if (SettingsRecord()) {
        ShowPreviewVolume();
        Write(partyModeLabel, OnOff(SettingsRecord()->OnPartyMode));
    }
    if (m_manager) Write(staticBackLabel, OnOff(m_manager->RoomStaticBackground()));
    SetSelectedVinyl();
    // -1 says that no earlier stage is known; see SetSelectedStage for what is hidden then.
    SetSelectedStage(-1);
    _currentSlider = CurrentSlider::Vinyls;
    SwitchSliders();
}

// Restores the stored song and stage. Unlike OnEnable it takes the song count from the finder
// alone, and an index out of range, negative ones included, falls back to 0.
void Room_SleeveArranger::InitArranger()
{
    const auto* list = Util_SongFinder::TrackList();
    totalVinyls = list ? static_cast<int>(list->size()) : 0;
    totalStages = m_stagesProvider ? m_stagesProvider->GetTotalStages() : 0;
    OrvexSettings* settings = SettingsRecord();
    // Read before SetSelectedVinyl runs, because that writes currentVinyl back to CurrentSong.
    currentVinyl = settings ? settings->CurrentSong : 0;
    const int storedStage = settings ? settings->CurrentStage : 0;
    currentStageIndex = storedStage >= 0 && storedStage < totalStages ? storedStage : 0;
    if (currentVinyl >= totalVinyls || currentVinyl < 0) currentVinyl = 0;
    SetSelectedVinyl();
    SetSelectedStage(-1);
}

void Room_SleeveArranger::M_controllerEvents_TouchpadAxisChanged(engine::VRControllerEvents&,
                                                                 const engine::ControllerInteractionEventArgs& e)
{
    OnAxisChange(e.touchpadAxis.x);
}

void Room_SleeveArranger::M_controllerEvents_ButtonOnePressed(engine::VRControllerEvents&,
                                                              const engine::ControllerInteractionEventArgs&)
{
    OnConfirm();
}

void Room_SleeveArranger::BindController(engine::VRControllerEvents& events)
{
    events.TouchpadAxisChanged.Add(this, &Room_SleeveArranger::M_controllerEvents_TouchpadAxisChanged);
    events.ButtonOnePressed.Add(this, &Room_SleeveArranger::M_controllerEvents_ButtonOnePressed);
}

void Room_SleeveArranger::OnAxisChange(float axisValue)
{
    // One song cannot be stepped, and neither then can the stages.
    if (!RoomInUse() || totalVinyls < 2) return;
    if (axisValue > 0.0f) {
        if (_currentSlider == CurrentSlider::Stages) {
            const int old = currentStageIndex;
            // Steps wrap at both ends: with 5 stages, index 4 goes on to 0, and a step back from 0
            // gives 4. The songs wrap in the same way.
            currentStageIndex = old == totalStages - 1 ? 0 : old + 1;
            // The old index goes along so that SetSelectedStage knows which stage to switch off.
            SetSelectedStage(old);
        } else {
            currentVinyl = currentVinyl == totalVinyls - 1 ? 0 : currentVinyl + 1;
            SetSelectedVinyl();
        }
    } else if (axisValue < 0.0f) {
        if (_currentSlider == CurrentSlider::Stages) {
            const int old = currentStageIndex;
            currentStageIndex = old <= 0 ? totalStages - 1 : old - 1;
            SetSelectedStage(old);
        } else {
            currentVinyl = currentVinyl <= 0 ? totalVinyls - 1 : currentVinyl - 1;
            SetSelectedVinyl();
        }
    }
    StoreStage();
    PlaySound(m_onItemClip);
}

// Makes currentVinyl the shown song. The order matters: the record is filled first, then shown,
// and its text is displayed last because it is read from the filled record. With no songs it
// returns before touching anything.
void Room_SleeveArranger::SetSelectedVinyl()
{
    if (totalVinyls < 1) return;
    Write(m_SongNumberField, std::to_string(currentVinyl + 1) + "/" + std::to_string(totalVinyls));
    // Two record objects take turns by odd and even index: song 4 uses slot 0, song 5 uses slot 1.
    // Each selection refills the record it lands on, so a wrap from 6 to 0 in a list of 7 simply
    // reuses slot 0.
    const std::size_t slot = currentVinyl % 2 == 1 ? 1 : 0;
    currentTrack = staticTracks[slot];
    engine::GameObject* show = staticVinils[slot];
    engine::GameObject* hide = staticVinils[1 - slot];
    if (currentTrack) {
        InitTrackData();
        currentTrack->IntTrackData();
    }
    if (show) show->SetActive(true);
    if (hide) hide->SetActive(false);
    _previewWait = -1.0f;
    _showCoverWait = 0.0f;
    if (m_tracksAudioSource && m_tracksAudioSource->isPlaying()) m_tracksAudioSource->Stop();
    // Every selection starts the wait from zero, so stepping quickly through the list does not
    // start a preview for each song passed.
    _previewWait = 0.0f;
    if (currentTrack) currentTrack->PreloaderOn();
    Util_DifficultySelector::UpdateDifficultySettings();
    if (currentTrack) DisplayTrackData();
    if (OrvexSettings* settings = SettingsRecord()) settings->CurrentSong = currentVinyl;
}

// Fills the reused record object from the chart at currentVinyl. The caller makes sure
// currentTrack is set. If the list has no such entry the record is left as it was.
void Room_SleeveArranger::InitTrackData()
{
    const auto* list = Util_SongFinder::TrackList();
    if (!list || currentVinyl < 0 || currentVinyl >= static_cast<int>(list->size())) return;
    // A copy of the pointer: replacing it with the full chart below does not change the list,
    // which keeps its header.
    std::shared_ptr<Chart> chart = (*list)[static_cast<std::size_t>(currentVinyl)];
    if (!chart) return;
    // A header from the song cache has no notes yet: the record needs the whole chart.
    if (!chart->IsInit) {
        // Asked before the load. If the reader was not ready or was busy, a failed load says
        // nothing about the file, so no error is written for it.
        const bool readerBusy = !Serializer::Initialized() || Serializer::IsBusy();
        if (auto full = DirectPlay::LoadNotInitChart(*chart)) {
            chart = full;
        } else if (!readerBusy) {
            // The header stays on the sleeve; the player learns why the song has no notes.
            const std::string line =
                "The song '" + chart->Name + "' can't be read: its file " + chart->FilePath + " is damaged or gone";
            engine::Log::Error(line);
            ErrorLogWriter::WriteToLogFile(line);
        }
    }
    Game_Track& track = *currentTrack;
    track.FillFromChart(*chart);
    track.isArtworkSet = false;
    // The cover under the key the room's song finder cached it by.
    track.TextureKey.clear();
    if (const auto* pointers = Util_SongFinder::TracksVaultPointers()) {
        if (auto it = pointers->find(chart->Name); it != pointers->end()) {
            track.TextureKey = it->second;
            track.m_cover = OrvexsFinder::GetTextureFromCache(it->second);
        }
    }
    // Data of the song shown before is thrown away. With SongDataIntilialized false, PlayPreview
    // has to get the new clip first, and OnConfirm refuses to start until it has.
    track.m_clip = nullptr;
    track.SongData.clear();
    track.SongDataIntilialized = false;
    track.SongIsLoading = false;
    track.extractedFromZip = false;
    track.LeaderBoardRoot = Util_SongFinder::UseWhere(track.m_name);
    track.SearchIndex = currentVinyl;
    if (chart->IsAdminOnly) track.Beatmapper = "zzzz";
    // RefreshBestScoreFromLeaderboard compares against this name to tell whether a score belongs
    // to the shown song.
    track.m_LeaderboardName = track.LeaderBoardRoot;
    track.CanUpdateLeaderboard = true;
    // An admin-only chart counts as built in only up to LAST_BUILT_IN_INDEX; further down the list
    // it is custom like the others.
    track.IsCustomSong = !chart->IsAdminOnly || currentVinyl > LAST_BUILT_IN_INDEX;
    track.WasPlayed = InfoProviderRecords::IsOnPlayedList(track.m_name);
    if (track.Beatmapper.empty()) track.Beatmapper = "N/A";
}

// Needs currentTrack to be set and already filled; SetSelectedVinyl sees to both.
void Room_SleeveArranger::DisplayTrackData()
{
    Game_Track& track = *currentTrack;
    // Stands as the best score when there is no song state to ask.
    std::string best = "0";
    if (CurrentSongState* info = CurrentSongState::Current())
        best = info->GetHighScoreByTrackNameString(track.m_name, track.m_author, false);
    if (m_infoTracksController) {
        m_infoTracksController->AnimateTextFields(track.m_author, track.m_name, track.m_BPM, best, "", track.Beatmapper,
                                                  track.GetCurrentNotesTotal(), track.GetCurrentObstaclesTotal(),
                                                  track.IsCustomSong);
        m_infoTracksController->ToggleFavorite(track.OnFavorites);
    }
}

// Switches the stage objects over to currentStageIndex. lastIndex is the stage to switch off, or
// -1 when none is known.
void Room_SleeveArranger::SetSelectedStage(int lastIndex)
{
    if (totalStages < 1 || !m_stagesProvider) return;
    Game_Stage* previous = nullptr;
    if (lastIndex >= 0)
        previous = m_stagesProvider->GetStageByIndex(lastIndex);
    else if (currentStageIndex >= 1)
        previous = m_stagesProvider->GetStageByIndex(0);
    currentStage = m_stagesProvider->GetStageByIndex(currentStageIndex);
    if (!currentStage) return;
    if (currentStage->IsRandom) {
        Write(m_StageNumberField, "");
        Write(randomStageLabel, OnOff(true));
    } else {
        // The random stage is left out of the count, so with 5 entries the one at index 2 reads
        // "3/4".
        Write(m_StageNumberField, std::to_string(currentStageIndex + 1) + "/" + std::to_string(totalStages - 1));
        Write(randomStageLabel, OnOff(false));
    }
    currentStage->gameObject()->SetActive(true);
    // The two can be the same when a step wraps in a list of one; switching off would then hide
    // the stage just shown.
    if (previous && previous != currentStage) previous->gameObject()->SetActive(false);
    if (m_infoStageController) m_infoStageController->AnimateTextFields(currentStage->m_stageName);
}

// Runs two timers in fixed steps. A value of 0 or more means a timer is counting, a negative one
// that it is off. Neither moves while the picker is inactive.
void Room_SleeveArranger::FixedUpdate()
{
    const float step = engine::Time::fixedDeltaTime();
    // The wait stands still while a preview plays, so a playing song is not started again.
    if (_previewWait >= 0.0f && _isActive && m_tracksAudioSource && !m_tracksAudioSource->isPlaying()) {
        _previewWait += step;
        if (_previewWait + STEP_SLACK >= PREVIEW_WAIT) PlayPreview();
    }
    if (_showCoverWait >= 0.0f && _isActive) {
        _showCoverWait += step;
        if (_showCoverWait + STEP_SLACK >= COVER_WAIT) {
            if (currentTrack) currentTrack->EnableCoverRenderer();
            // The cover is shown once per selection; SetSelectedVinyl starts this timer again for
            // the next song.
            _showCoverWait = -1.0f;
        }
    }
}

// Takes one step towards a playing preview on each call. Either the data is ready and the clip
// plays, or the clip is fetched or requested and the timer restarts, so that a later call finds it
// ready.
void Room_SleeveArranger::PlayPreview()
{
    if (!_initialated || !_isActive || !currentTrack) return;
    Game_Track& track = *currentTrack;
    if (track.SongDataIntilialized && track.DurationOnSeconds != 0) {
        if (m_infoTracksController) m_infoTracksController->UpdateTime(track.m_Duration);
        if (SettingsRecord() && m_tracksAudioSource && track.m_clip) {
            m_tracksAudioSource->setClip(track.m_clip);
            // PREVIEW_START is a share of the clip's length, not a time in seconds, so the
            // starting point moves with the length of the song.
            m_tracksAudioSource->setTime(track.m_clip->length() * PREVIEW_START);
            m_tracksAudioSource->Play();
            // EnableArranger may have turned this source down to 0, so the stored volume is set
            // again on each start.
            m_tracksAudioSource->setVolume(SettingsRecord()->AudioPreviewVolume);
        }
        track.PreloaderOff();
        // The timer starts again, so a preview that ends plays again 0.2 s later.
        _previewWait = 0.0f;
        return;
    }
    // A song shipped with the game has its clip in the library's cache already.
    if (engine::AudioClipPtr clip =
            track.TextureKey.empty() ? nullptr : OrvexsFinder::GetAudioFromCache(track.TextureKey)) {
        track.m_clip = clip;
        // Fractions of a second are dropped: a clip of 183.7 s counts as 183. Playback waits for
        // the next pass, which finds the data marked ready.
        track.DurationOnSeconds = static_cast<int>(clip->length());
        track.m_Duration = Game_Track::GetDurationFormated(track.DurationOnSeconds);
        track.SongDataIntilialized = true;
    } else {
        // This path does not mark the data ready itself; the timer below brings PlayPreview back
        // to look again.
        track.InitAudioClip();
    }
    _previewWait = 0.0f;
}

void Room_SleeveArranger::OnSelectionFromRoomMenu() { OnConfirm(); }

// On the stage slider this confirms the stage. On the song slider it confirms the song together
// with the stage currently chosen and starts at once, without a stop at the stage slider.
void Room_SleeveArranger::OnConfirm()
{
    if (!RoomInUse()) return;
    if (_currentSlider == CurrentSlider::Stages) {
        if (!currentStage || !currentStage->m_stageIsActive) {
            PlaySound(m_inactiveItemSelected);
            return;
        }
        // A song whose data is still loading is refused without a sound, unlike an inactive item,
        // which plays m_inactiveItemSelected. The player can confirm again later.
        if (!currentTrack || !currentTrack->SongDataIntilialized) return;
        if (m_manager) m_manager->SetSelectedStage(currentStage);
    } else {
        if (!currentTrack || !currentTrack->m_trackIsActive) {
            PlaySound(m_inactiveItemSelected);
            return;
        }
        if (!currentTrack->SongDataIntilialized) return;
        // The manager gets the track before the stage, and both before StartRoomGame.
        if (m_manager) m_manager->SetSelectedTrack(currentTrack);
        _currentSlider = CurrentSlider::Stages;
        if (m_manager) m_manager->SetSelectedStage(currentStage);
    }
    if (m_manager) m_manager->StartRoomGame();
    PlaySound(m_onSoundSelectedClip);
}

// The longer way: it fixes the song and moves on to the stage slider without starting the game. It
// acts only from the song slider and has the same conditions on the track as OnConfirm.
void Room_SleeveArranger::ShowStagesSelection()
{
    if (_currentSlider != CurrentSlider::Vinyls) return;
    if (!currentTrack || !currentTrack->m_trackIsActive) {
        PlaySound(m_inactiveItemSelected);
        return;
    }
    if (!currentTrack->SongDataIntilialized) return;
    if (m_manager) m_manager->SetSelectedTrack(currentTrack);
    _currentSlider = CurrentSlider::Stages;
    SwitchSliders();
    PlaySound(m_onSoundSelectedClip);
}

void Room_SleeveArranger::OnBackButtonFromRoomMenu()
{
    // From the song slider there is nothing to go back to, so not even the sound plays.
    if (_currentSlider != CurrentSlider::Stages) return;
    _currentSlider = CurrentSlider::Vinyls;
    SwitchSliders();
    PlaySound(m_onBackClip);
}

void Room_SleeveArranger::SwitchSliders()
{
    // The first call, normally from OnEnable, hides both sliders through DisableArranger, which
    // sets _initialated. Later calls get past this point and show the slider that _currentSlider
    // names.
    if (!_initialated) {
        DisableArranger(false);
        return;
    }
    if (_currentSlider == CurrentSlider::Stages) {
        ShowSlider(m_sliderStages, true);
        ShowSlider(m_sliderVinyls, false);
    } else {
        if (currentTrack) Util_DifficultySelector::UpdateDifficultySettings();
        ShowSlider(m_sliderVinyls, true);
        ShowSlider(m_sliderStages, false);
    }
}

// Opens the picker. _isActive has to be true for the timers to run, and SwitchSliders must have
// been through its first call already, since that one ends by setting _isActive back to false.
void Room_SleeveArranger::EnableArranger()
{
    _isActive = true;
    SwitchSliders();
    const float roomVolume = m_manager ? m_manager->RoomMusicVolume() : 0.2f;
    // A source that is silent or quieter than the room's music is turned down to 0 and the wait
    // starts over; PlayPreview brings the volume back.
    if (m_tracksAudioSource && (!m_tracksAudioSource->isPlaying() || m_tracksAudioSource->volume() < roomVolume)) {
        m_tracksAudioSource->setVolume(0.0f);
        _previewWait = 0.0f;
    }
    if (m_manager) m_manager->ResetRoomToolTips();
    // The background music is muted, not stopped; DisableArranger gives it its volume back.
    if (_backgroundAudioSource) _backgroundAudioSource->setVolume(0.0f);
}

// Closes the picker and returns it to the song slider, so the next opening starts there. Previews
// stop and the background music returns to the room's volume, or to 0.2 when there is no manager.
void Room_SleeveArranger::DisableArranger(bool /*withBgAudio*/)
{
    _isActive = false;
    _currentSlider = CurrentSlider::Vinyls;
    FadeAudioAndStop(false);
    ShowSlider(m_sliderVinyls, false);
    ShowSlider(m_sliderStages, false);
    // Set only here: until this has run once, PlayPreview returns early and SwitchSliders leads
    // back to this method.
    _initialated = true;
    if (m_manager) m_manager->ResetRoomToolTips();
    if (_backgroundAudioSource) _backgroundAudioSource->setVolume(m_manager ? m_manager->RoomMusicVolume() : 0.2f);
}

// The preview stops at once. stayActive decides whether the picker goes on taking input and
// running its timers.
void Room_SleeveArranger::FadeAudioAndStop(bool stayActive)
{
    if (!stayActive) _isActive = false;
    if (m_tracksAudioSource && m_tracksAudioSource->isPlaying()) m_tracksAudioSource->Stop();
}

void Room_SleeveArranger::RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName)
{
    // A score for a song other than the one shown is dropped, so it cannot overwrite the wrong
    // line.
    if (!currentTrack || LeaderboardName != currentTrack->m_LeaderboardName) return;
    if (m_infoTracksController)
        m_infoTracksController->UpdateBestScore(engine::text::formatNumber(static_cast<std::int64_t>(netScore), 0));
}

void Room_SleeveArranger::SetAudioPreviewVolume(bool increment)
{
    OrvexSettings* settings = SettingsRecord();
    if (!settings) return;
    const float volume = settings->AudioPreviewVolume + (increment ? VOLUME_STEP : -VOLUME_STEP);
    // Held between 0 and 1, so further steps at either end change nothing.
    settings->AudioPreviewVolume = engine::Mathf::Clamp01(volume);
    if (m_tracksAudioSource) m_tracksAudioSource->setVolume(settings->AudioPreviewVolume);
    ShowPreviewVolume();
}

void Room_SleeveArranger::ToggleAudioPreview()
{
    OrvexSettings* settings = SettingsRecord();
    if (!settings) return;
    settings->AudioPreview = !settings->AudioPreview;
    // The same label also carries the volume, so this text stays until ShowPreviewVolume next
    // writes a percentage there.
    Write(previewLabel, OnOff(settings->AudioPreview));
    if (settings->AudioPreview)
        PlayPreview();
    else
        FadeAudioAndStop(true);
}

void Room_SleeveArranger::TogglePartyMode()
{
    OrvexSettings* settings = SettingsRecord();
    if (!settings) return;
    settings->OnPartyMode = !settings->OnPartyMode;
    Write(partyModeLabel, OnOff(settings->OnPartyMode));
    Util_DifficultySelector::UpdateDifficultySettings();
}

void Room_SleeveArranger::ToggleStaticBackground()
{
    if (!SettingsRecord() || !m_manager) return;
    m_manager->SetRoomStaticBackground(!m_manager->RoomStaticBackground());
    // The label is written from the manager's value after the change, so it shows what the manager
    // really holds.
    Write(staticBackLabel, OnOff(m_manager->RoomStaticBackground()));
}

void Room_SleeveArranger::SetRamdomSong()
{
    if (totalVinyls < 1) return;
    // Relies on Range leaving totalVinyls itself out. If the draw hits the current song, the call
    // below returns and nothing changes.
    SetSelectedSongSimple(engine::Random::Range(0, totalVinyls));
}

void Room_SleeveArranger::SetRamdomStage()
{
    // The random entry is taken to be the last one in the list. When it is already chosen there is
    // nothing to switch.
    if (totalStages < 1 || currentStageIndex == totalStages - 1) return;
    const int old = currentStageIndex;
    currentStageIndex = totalStages - 1;
    StoreStage();
    SetSelectedStage(old);
}

// Selects a song without the RoomInUse check and without a sound, which SetSelectedSong adds
// around it.
void Room_SleeveArranger::SetSelectedSongSimple(int index)
{
    if (index == currentVinyl) return;
    // Checked after the comparison with the current song: with 10 songs and song 0 showing, index
    // 12 becomes 0 and selects song 0 afresh.
    if (index < 0 || index >= totalVinyls) index = 0;
    currentVinyl = index;
    SetSelectedVinyl();
    // SetSelectedVinyl stores the index too, but returns early when there are no songs; this line
    // covers that case.
    if (OrvexSettings* settings = SettingsRecord()) settings->CurrentSong = currentVinyl;
}

void Room_SleeveArranger::SetSelectedSong(int index)
{
    if (!RoomInUse()) return;
    SetSelectedSongSimple(index);
    PlaySound(m_onItemClip);
}

void Room_SleeveArranger::UpdateFavorite(bool favStatus)
{
    if (m_infoTracksController) m_infoTracksController->ToggleFavorite(favStatus);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_SleeveArranger);
