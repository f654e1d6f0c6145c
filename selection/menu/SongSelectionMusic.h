#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The menu music and the selected song's preview, their volumes and fades, and
// what the spectrum analyser follows.
//
// Menu music on the home, lobby, room and credits panels; a preview of
// the selected song on the song panel: from a quarter of the clip, 30 s
// with a fade-in and a fade-out, then again. Both at the preview volume
// (the music capped by the music volume), and the spectrum analyser
// follows whichever plays. Every stop fades over `menuMusicFade`, or
// stops at once at a preview volume of 0.
//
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
