#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The menu music and the selected song's preview, their volumes and fades, and
// what the spectrum analyser follows.
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionMusic {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionMusic(SongSelectionManager& menu) : g(menu) {}

    void PlayBgAudio();
    void StopBgAudio();
    void PlayPreviewAudio(bool withFadeIn);
    void StopPreviewAudio();
    void SetAudioPreviewVolume(bool increment);
    void KillTweensAndFadePreviewAudio();
    void SetSpectrumSource(engine::AudioSource* source);
    void OnSongPreviewLoaded(const std::string& songName);

private:
    SongSelectionManager& g;
    float previewFade = 3.0f;
};

}  // namespace orvex
