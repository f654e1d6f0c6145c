/*
 * Switches the cabinet between title screen and run. StartGame picks a track, starts the other
 * managers, swaps the title objects for ship and stick and silences the menu music; GameOver
 * undoes this and fades the song out. The flag gameInProgress marks which state holds. The
 * coroutines share the song, so StartGame stops those of the last run before it starts its own.
 */
#include "powerups/cabinet/CabinetManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "powerups/cabinet/CabinetBatonManager.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "powerups/cabinet/CabinetEnemyManager.h"
#include "powerups/cabinet/CabinetPlayer.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "powerups/cabinet/CabinetSound.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ErrorLogWriter.h"
#include "state/MenuMusicHooks.h"

namespace orvex::Cabinet {

namespace {

void SetActive(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

}  // namespace

void CabinetManager::SetTrack()
{
    // Needs a track list that is not empty, which StartGame checks before it calls here.
    currentTrack = tracks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tracks.size())))];
    if (song) {
        song->setClip(currentTrack.clip);
        song->Stop();
    }
    if (beatBox) beatBox->SetBPM(currentTrack.bpm);
}

void CabinetManager::StartGame()
{
    if (tracks.empty()) {
        // Scene data without a playlist: say so once, and stay on the title screen.
        if (!m_reportedNoTracks) ErrorLogWriter::WriteToLogFile("The arcade cabinet has no tracks to play");
        // The play button calls again each frame while a hand stays on it, so the flag keeps the
        // log to one line.
        m_reportedNoTracks = true;
        return;
    }
    SetTrack();
    if (song) song->setLoop(true);
    PlayEffect(sfx, sfxStart);
    if (batonManager) batonManager->StartGame();
    if (enemyManager) enemyManager->StartGame();
    if (player) player->StartGame();
    gameInProgress = true;
    SetActive(joystick, true);
    if (scoreUI) scoreUI->StartGame();
    if (player) player->gameObject()->SetActive(true);
    SetActive(playButton, false);
    SetActive(splash, false);
    if (song) {
        // A fade may have left the volume anywhere down to 0, so it is set anew before the song
        // plays.
        song->setVolume(DisplayAndAudioOptions::ArcadeMusicVol());
        song->setTimeSamples(0);
        song->Play();
    }
    // A fade-out left from the run before ends here, so the new track keeps its volume.
    StopAllCoroutines();
    StartCoroutine(DelayedBeatBox());
    if (MenuMusic* music = MenuMusic::Current()) music->StopBgAudio();
}

void CabinetManager::GameOver()
{
    // Two hits in one physics step end one run.
    if (!gameInProgress) return;
    PlayEffect(sfx, sfxGameOver);
    if (batonManager) batonManager->GameOver();
    if (enemyManager) enemyManager->GameOver();
    if (player) player->GameOver();
    gameInProgress = false;
    SetActive(joystick, false);
    if (scoreUI) scoreUI->GameOver();
    if (player) player->gameObject()->SetActive(false);
    SetActive(playButton, true);
    SetActive(splash, true);
    StartCoroutine(FadeOutSong(true));
    if (beatBox) beatBox->active = false;
    if (MenuMusic* music = MenuMusic::Current()) music->PlayBgAudio();
}

engine::Routine CabinetManager::DelayedBeatBox()
{
    co_await engine::WaitForSeconds{0.5f};
    // The song or its clip may have changed during the wait, and a frequency of 0 would divide by
    // zero below.
    if (!beatBox || !song || !song->clip() || song->clip()->frequency() <= 0) co_return;
    // Samples over frequency give the position in seconds: 22050 samples at 44100 Hz are 0.5 s.
    // Reading the song itself ties the beat to what is playing rather than to the length of the
    // wait.
    beatBox->Activate(static_cast<float>(song->timeSamples()) / static_cast<float>(song->clip()->frequency()));
}

engine::Routine CabinetManager::FadeOutSong(bool stop)
{
    constexpr float FADE = 3.0f;
    const float startVolume = DisplayAndAudioOptions::ArcadeMusicVol();
    float remaining = FADE;
    for (;;) {
        remaining -= engine::Time::deltaTime();
        // The last frame may overshoot the 3 s, and the max keeps the volume from going negative.
        // With 1.5 s left the song plays at half its start volume.
        if (song) song->setVolume(startVolume * std::max(remaining, 0.0f) / FADE);
        if (remaining <= 0.0f) break;
        co_await engine::NextFrame{};
    }
    if (stop && song) {
        song->Stop();
        // The volume comes back only after the stop; the other way round the song could be heard
        // at full level again.
        song->setVolume(startVolume);
    }
}

// Disabling and destroying can both lead here in turn, so each step must bear being repeated.
void CabinetManager::Halt()
{
    StopAllCoroutines();
    gameInProgress = false;
    if (song) song->Stop();
}

void CabinetManager::OnDisable() { Halt(); }

void CabinetManager::OnDestroy() { Halt(); }

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetManager);
