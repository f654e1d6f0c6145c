// The menu's two kinds of music: the menu music on the home, lobby, room and
// credits panels, and the fading preview of the selected song on the song
// panel. The spectrum analyser, which flashes the room's lights, listens to
// whichever plays.

#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "rig/AudioPeer.h"
#include "state/Game_InfoProvider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvex {

namespace {

using Panel = SongSelectionManager::HomePanelType;

float PreviewVolume()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings ? Game_InfoProvider::AudioPreviewVolume() : 0.0f;
}

bool MusicPanel(Panel panel)
{
    return panel == Panel::Home || panel == Panel::MultiplayerLobby || panel == Panel::MultiplayerRoom ||
           panel == Panel::Credits;
}

// Fades a playing source out and stops it; at a preview volume of 0 it stops at once.
void FadeOutAndStop(engine::AudioSource* source, float duration)
{
    if (!source || !source->isPlaying()) return;
    engine::Tweens::Kill(source);
    if (PreviewVolume() <= 0.0f) {
        source->Stop();
        return;
    }
    engine::Handle<engine::AudioSource> handle(source);
    engine::Tweens::Volume(*source, 0.0f, duration).OnComplete([handle] {
        if (engine::AudioSource* s = handle.get()) s->Stop();
    });
}

}  // namespace

void SongSelectionManager::PlayBgAudio()
{
    const bool musicPanel = MusicPanel(currentSelectedPanel);
    if (bgAudioSource && !bgAudioSource->isPlaying() && musicPanel) {
        const float music = Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->MusicVolume : 0.0f;
        const float target = std::min(PreviewVolume(), music);
        bgAudioSource->Play();
        engine::Tweens::Kill(bgAudioSource);
        engine::Handle<SongSelectionManager> self(this);
        engine::Tweens::Volume(*bgAudioSource, target, menuMusicFade).OnComplete([self] {
            SongSelectionManager* menu = self.get();
            if (!menu || !menu->audioPeer) return;
            menu->audioPeer->ClearBands();
            menu->audioPeer->spectrumAudioSource = menu->bgAudioSource;
        });
    }
    if (!musicPanel) StopBgAudio();
    StopPreviewAudio();
}

void SongSelectionManager::StopBgAudio() { FadeOutAndStop(bgAudioSource, menuMusicFade); }

// The menu music's fade, not the preview's own: a stop is the quicker one.
void SongSelectionManager::StopPreviewAudio() { FadeOutAndStop(previewAudioSource, menuMusicFade); }

void SongSelectionManager::PlayPreviewAudio(bool withFadeIn)
{
    if (audioPeer) audioPeer->spectrumAudioSource = previewAudioSource;
    try {
        if (!previewAudioSource) throw std::runtime_error("no preview source");
        if (!selectedGameTrack || !selectedGameTrack->m_clip) throw std::runtime_error("no clip to preview");
        engine::AudioSource& source = *previewAudioSource;
        const engine::AudioClipPtr clip = selectedGameTrack->m_clip;
        source.setClip(clip);
        // From a quarter in: past the intro, where a song shows what it is.
        source.Stop();
        source.setTime(clip->length() * 0.25f);
        engine::Tweens::Kill(&source);
        const float volume = PreviewVolume();
        if (volume <= 0.0f) {
            source.setVolume(volume);
        } else if (withFadeIn) {
            source.setVolume(0.0f);
            engine::Tweens::Volume(source, volume, previewFade);
        } else {
            source.setVolume(volume);
        }
        source.Play();
        engine::Handle<SongSelectionManager> self(this);
        engine::Tweens::Volume(source, 0.0f, previewFade).SetDelay(PREVIEW_LENGTH).OnComplete([self] {
            SongSelectionManager* menu = self.get();
            if (!menu || !menu->selectedGameTrack) return;
            const Game_Track_Kelvo& track = *menu->selectedGameTrack;
            if (track.SongDataIntilialized && track.DurationOnSeconds > 0) menu->PlayPreviewAudio(true);
        });
    } catch (const std::exception&) {
        StopPreviewAudio();
    }
    if (selectedGameTrack && selectedGameTrack->GetCurrentNotesTotal() < 1) DisplayCurrentSongInfo();
}

void SongSelectionManager::OnSongPreviewLoaded(const std::string& songName)
{
    // A clip of a song chosen before the current one arrives late: not ours to play.
    if (!selectedGameTrack || songName != selectedGameTrack->m_name) return;
    if (!songSelectionPanel || !songSelectionPanel->activeInHierarchy()) {
        engine::Log::Error("Selection panel is off");
        return;
    }
    DisplayCurrentSongInfo();
    PlayPreviewAudio(true);
    StartRandomButtonWait();
}

void SongSelectionManager::SetAudioPreviewVolume(bool increment)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    const float volume =
        std::clamp(Game_InfoProvider::AudioPreviewVolume() + (increment ? 0.05f : -0.05f), 0.0f, 1.0f);
    Game_InfoProvider::SetAudioPreviewVolume(volume);
    for (engine::AudioSource* source : {bgAudioSource, previewAudioSource})
        if (source) source->setVolume(volume);
    const std::string text = std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
    for (engine::Text* label : {previewVolumeLabel, audioPreviewMultiplayerLabel})
        if (label) label->setText(text);
}

void SongSelectionManager::KillTweensAndFadePreviewAudio()
{
    if (!previewAudioSource) return;
    engine::Tweens::Kill(previewAudioSource);
    if (PreviewVolume() > 0.0f) engine::Tweens::Volume(*previewAudioSource, 0.0f, previewFade);
}

void SongSelectionManager::SetSpectrumSource(engine::AudioSource* source)
{
    if (audioPeer) audioPeer->spectrumAudioSource = source;
}

}  // namespace orvex
