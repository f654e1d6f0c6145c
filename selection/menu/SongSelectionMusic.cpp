// The menu's two kinds of music: the menu music on the home, lobby, room and
// credits panels, and the fading preview of the selected song on the song
// panel. The spectrum analyser, which flashes the room's lights, listens to
// whichever plays.

#include "selection/menu/SongSelectionMusic.h"
#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "rig/AudioPeer.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvex {

namespace {

using Panel = SongSelectionManager::HomePanelType;

// Reads as 0 when the records or their settings are missing, so callers treat that state like a
// muted preview: stops are immediate and starts are silent.
float PreviewVolume()
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    return info && info->orvexSettings ? InfoProviderSettings::AudioPreviewVolume() : 0.0f;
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
    // Earlier volume tweens go first; a fade-in or a delayed preview fade-out still on this source
    // would compete with the fade to 0.
    engine::Tweens::Kill(source);
    if (PreviewVolume() <= 0.0f) {
        source->Stop();
        return;
    }
    // The fade ends later than this call, so the callback holds a handle and looks the source up
    // again instead of keeping the raw pointer.
    engine::Handle<engine::AudioSource> handle(source);
    engine::Tweens::Volume(*source, 0.0f, duration).OnComplete([handle] {
        if (engine::AudioSource* s = handle.get()) s->Stop();
    });
}

}  // namespace

void SongSelectionMusic::PlayBgAudio()
{
    const bool musicPanel = MusicPanel(g.currentSelectedPanel);
    // Music that is already playing is not restarted, so a move from home to the lobby doesn't
    // send it back to its beginning.
    if (g.bgAudioSource && !g.bgAudioSource->isPlaying() && musicPanel) {
        const float music = InfoProviderStatics::s_instance ? InfoProviderLiveSettings::Current()->MusicVolume : 0.0f;
        // The lower of the two volumes wins: a preview volume of 0.6 with a music volume of 0.4
        // fades to 0.4. Without the statics instance the music volume counts as 0.
        const float target = std::min(PreviewVolume(), music);
        g.bgAudioSource->Play();
        engine::Tweens::Kill(g.bgAudioSource);
        engine::Handle<SongSelectionManager> self((&g));
        engine::Tweens::Volume(*g.bgAudioSource, target, g.menuMusicFade).OnComplete([self] {
            SongSelectionManager* menu = self.get();
            // The analyser moves to the menu music only when the fade-in has finished, and its
            // bands are cleared before the source changes.
            if (!menu || !menu->audioPeer) return;
            menu->audioPeer->ClearBands();
            menu->audioPeer->spectrumAudioSource = menu->bgAudioSource;
        });
    }
    if (!musicPanel) g.StopBgAudio();
    StopPreviewAudio();
}

void SongSelectionMusic::StopBgAudio() { FadeOutAndStop(g.bgAudioSource, g.menuMusicFade); }

// The menu music's fade, not the preview's own: a stop is the quicker one.
void SongSelectionMusic::StopPreviewAudio() { FadeOutAndStop(g.previewAudioSource, g.menuMusicFade); }

void SongSelectionMusic::PlayPreviewAudio(bool withFadeIn)
{
    // Set ahead of the checks below, so the analyser points at the preview source even when there
    // is no clip to play.
    if (g.audioPeer) g.audioPeer->spectrumAudioSource = g.previewAudioSource;
    // A missing source or clip is thrown to the catch below, which stops a preview that is still
    // playing.
    try {
        if (!g.previewAudioSource) throw std::runtime_error("no preview source");
        if (!g.selectedGameTrack || !g.selectedGameTrack->m_clip) throw std::runtime_error("no clip to preview");
        engine::AudioSource& source = *g.previewAudioSource;
        const engine::AudioClipPtr clip = g.selectedGameTrack->m_clip;
        source.setClip(clip);
        // From a quarter in: past the intro, where a song shows what it is.
        source.Stop();
        // A 200-second clip starts at 50 seconds. The clip is set before this because the position
        // is one within it.
        source.setTime(clip->length() * 0.25f);
        // Clears the previous round's tweens before new ones are added; its delayed fade-out would
        // otherwise turn down the song that starts now.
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
        engine::Handle<SongSelectionManager> self((&g));
        // Added alongside the fade-in, this tween waits PREVIEW_LENGTH and then fades over
        // previewFade, so one round lasts the sum of both before the callback starts the next.
        engine::Tweens::Volume(source, 0.0f, previewFade)
            .SetDelay(SongSelectionManager::PREVIEW_LENGTH)
            .OnComplete([self] {
                // By now the menu may be gone or another track selected; the next round plays
                // whichever track is selected at this moment. A track without its song data or
                // with a duration of 0 ends the loop.
                SongSelectionManager* menu = self.get();
                if (!menu || !menu->selectedGameTrack) return;
                const Game_Track_Kelvo& track = *menu->selectedGameTrack;
                if (track.SongDataIntilialized && track.DurationOnSeconds > 0) menu->PlayPreviewAudio(true);
            });
    } catch (const std::exception&) {
        StopPreviewAudio();
    }
    // Reached after a failed start too, since the catch above doesn't leave the method.
    if (g.selectedGameTrack && g.selectedGameTrack->GetCurrentNotesTotal() < 1) g.DisplayCurrentSongInfo();
}

void SongSelectionMusic::OnSongPreviewLoaded(const std::string& songName)
{
    // A clip of a song chosen before the current one arrives late: not ours to play.
    if (!g.selectedGameTrack || songName != g.selectedGameTrack->m_name) return;
    if (!g.songSelectionPanel || !g.songSelectionPanel->activeInHierarchy()) {
        engine::Log::Error("Selection panel is off");
        return;
    }
    g.DisplayCurrentSongInfo();
    PlayPreviewAudio(true);
    g.StartRandomButtonWait();
}

void SongSelectionMusic::SetAudioPreviewVolume(bool increment)
{
    InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return;
    // One step is 5 points, held between 0 and 1: 0.98 stepped up gives 1, and 0.03 stepped down
    // gives 0.
    const float volume =
        std::clamp(InfoProviderSettings::AudioPreviewVolume() + (increment ? 0.05f : -0.05f), 0.0f, 1.0f);
    InfoProviderSettings::SetAudioPreviewVolume(volume);
    for (engine::AudioSource* source : {g.bgAudioSource, g.previewAudioSource})
        if (source) source->setVolume(volume);
    // Rounded, not cut off: repeated float steps can leave 0.55 slightly low, which would
    // otherwise show as 54%.
    const std::string text = std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
    for (engine::Text* label : {g.previewVolumeLabel, g.audioPreviewMultiplayerLabel})
        if (label) label->setText(text);
}

void SongSelectionMusic::KillTweensAndFadePreviewAudio()
{
    if (!g.previewAudioSource) return;
    // This also removes the delayed fade-out whose callback replays the preview, so the loop ends
    // here. The source is then faded but not stopped.
    engine::Tweens::Kill(g.previewAudioSource);
    if (PreviewVolume() > 0.0f) engine::Tweens::Volume(*g.previewAudioSource, 0.0f, previewFade);
}

void SongSelectionMusic::SetSpectrumSource(engine::AudioSource* source)
{
    if (g.audioPeer) g.audioPeer->spectrumAudioSource = source;
}

// ---------------------------------------------------------------- the menu's names (SongSelectionMusic)

void SongSelectionManager::PlayBgAudio() { m_music->PlayBgAudio(); }
void SongSelectionManager::StopBgAudio() { m_music->StopBgAudio(); }
void SongSelectionManager::StopPreviewAudio() { m_music->StopPreviewAudio(); }
void SongSelectionManager::PlayPreviewAudio(bool withFadeIn) { m_music->PlayPreviewAudio(withFadeIn); }
void SongSelectionManager::OnSongPreviewLoaded(const std::string& songName) { m_music->OnSongPreviewLoaded(songName); }
void SongSelectionManager::SetAudioPreviewVolume(bool increment) { m_music->SetAudioPreviewVolume(increment); }
void SongSelectionManager::KillTweensAndFadePreviewAudio() { m_music->KillTweensAndFadePreviewAudio(); }
void SongSelectionManager::SetSpectrumSource(engine::AudioSource* source) { m_music->SetSpectrumSource(source); }

}  // namespace orvex
