#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/vr/VRControllerEvents.h"

#include <array>
#include <string>

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

class Game_StagesProvider;
class Game_Stage;
class Game_Track;
class Game_TrackProvider;
class RecordRoomHost;
class Room_StageInfoController;
class Room_TrackInfoController;

// The record-player room's two sliders on one touchpad: songs (a vinyl with
// its sleeve and song panel) and stages (a cartridge with its name). Each
// touchpad event steps one song or stage, wrapping at both ends; button one
// confirms and leaves for play with the stage shown. The song shown is
// previewed from a quarter of its clip, asked for again every 0.2 s of
// physics time while its audio loads and replayed 0.2 s after it ends.
//
// Two records serve the songs by turns (even and odd indices), so the one
// going out keeps its look while the next one fills. Timers add the fixed
// physics step: the preview timing does not drift with the frame rate.
class Room_SleeveArranger : public engine::Behaviour {
public:
    enum class CurrentSlider { Vinyls = 0, Stages = 1 };

    static constexpr float PREVIEW_WAIT = 0.2f;
    static constexpr float COVER_WAIT = 0.8f;
    static constexpr float PREVIEW_START = 0.25f;  // of the clip's length
    static constexpr float VOLUME_STEP = 0.05f;
    // The song list puts the built-in songs first; past this index a song is a user's.
    static constexpr int LAST_BUILT_IN_INDEX = 30;

    // --- scene values ---
    engine::GameObject* m_sliderVinyls = nullptr;  // shown and hidden through its parent
    engine::GameObject* m_sliderStages = nullptr;
    Game_TrackProvider* m_tracksProvider = nullptr;  // its count when the finder has no list
    Game_StagesProvider* m_stagesProvider = nullptr;
    int totalVinyls = 8;
    int totalStages = 3;
    RecordRoomHost* m_manager = nullptr;
    Room_TrackInfoController* m_infoTracksController = nullptr;
    Room_StageInfoController* m_infoStageController = nullptr;
    engine::Text* m_SongNumberField = nullptr;
    engine::Text* m_StageNumberField = nullptr;
    engine::AudioSource* m_tracksAudioSource = nullptr;  // the preview; made when the scene gives none
    engine::AudioSource* m_sfxSource = nullptr;
    engine::AudioClipPtr m_onItemClip, m_onSoundSelectedClip, m_onBackClip, m_inactiveItemSelected;
    engine::AudioSource* _backgroundAudioSource = nullptr;
    std::array<engine::GameObject*, 2> staticVinils{};
    std::array<Game_Track*, 2> staticTracks{};
    engine::Text* previewLabel = nullptr;
    engine::Text* partyModeLabel = nullptr;
    engine::Text* staticBackLabel = nullptr;
    engine::Text* randomStageLabel = nullptr;

    // --- state ---
    int currentVinyl = 0;
    int currentStageIndex = 0;
    Game_Track* currentTrack = nullptr;
    Game_Stage* currentStage = nullptr;

    engine::AudioSource* BackgroundAudioSource() const { return _backgroundAudioSource; }
    Game_Track* CurrentTrack() const { return currentTrack; }
    CurrentSlider CurrentSlider1() const { return _currentSlider; }
    bool IsActive() const { return _isActive; }
    bool Initialized() const { return _initialated; }
    float PreviewWait() const { return _previewWait; }

    // --- the room controller ---
    void EnableArranger();
    void DisableArranger(bool withBgAudio);
    void FadeAudioAndStop(bool stayActive);
    void RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName);

    // --- the song finder ---
    void InitArranger();
    void SetSelectedSongSimple(int index);
    void SetSelectedSong(int index);

    // --- the room's controls ---
    void M_controllerEvents_TouchpadAxisChanged(engine::VRControllerEvents& sender,
                                                const engine::ControllerInteractionEventArgs& e);
    void M_controllerEvents_ButtonOnePressed(engine::VRControllerEvents& sender,
                                             const engine::ControllerInteractionEventArgs& e);
    void OnAxisChange(float axisValue);
    void OnSelectionFromRoomMenu();
    void ShowStagesSelection();
    void OnBackButtonFromRoomMenu();
    void SetAudioPreviewVolume(bool increment);
    void ToggleAudioPreview();
    void TogglePartyMode();
    void ToggleStaticBackground();
    void SetRamdomSong();
    void SetRamdomStage();
    void UpdateFavorite(bool favStatus);
    void DoInitialization() { _initialated = true; }
    void ReciclePreview() {}
    // Wires the touchpad and button one of a controller to the sliders.
    void BindController(engine::VRControllerEvents& events);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SetSelectedVinyl();
    void InitTrackData();
    void DisplayTrackData();
    void SetSelectedStage(int lastIndex);
    void SwitchSliders();
    void PlayPreview();
    void OnConfirm();
    void PlaySound(const engine::AudioClipPtr& clip);
    void ShowPreviewVolume();
    bool RoomInUse() const;
    void StoreStage();

    CurrentSlider _currentSlider = CurrentSlider::Vinyls;
    bool _isActive = false;
    bool _initialated = false;
    float _previewWait = -1.0f;
    float _showCoverWait = -1.0f;
};

}  // namespace orvex
