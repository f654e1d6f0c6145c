/*
 * Runs the game's flow from the first key press to game over: rest, wave, and a boss wave at set
 * intervals. Enemies report through the static methods, which do nothing while no instance is set.
 * Enough kills, or the last boss of a wave, lead to UpdateWaveCounter, which opens a rest;
 * LateUpdate times that rest with the spawner off, and SpawnBoss closes it. Losing the last life
 * clears the spawner and returns to the state InitScene sets, where the game waits for Space
 * again.
 */
#include "powerups/preview/ZorbitsSceneManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "powerups/preview/ZorbitsSpawner.h"

namespace orvex::Vostrel::Preview::Zorbits {

void SceneManager::Awake()
{
    s_instace = this;
    InitScene();
}

void SceneManager::OnDestroy()
{
    // Cleared only by its own holder, so a late destroy of an old manager doesn't unset a newer
    // one.
    if (s_instace == this) s_instace = nullptr;
}

void SceneManager::InitScene()
{
    bossIsInScene = false;
    isPlaying = false;
    inWaveChangeRest = false;
    Lives = InitLives;
    currentWave = StartingWave;
    currentKillCount = 0;
    waveRestCheck = 0;
    // Each boss wave counts its own bosses: a count kept from an earlier
    // wave would end the next one before its bosses are gone.
    waveBossDestroyed = 0;
    waveBossCount = 0;
    if (ZorbitsSpawner* spawner = Spawner.get()) {
        spawner->spawnLevel = StartingWave;
        // Bosses grow in number from one again, since the spawner raises this level with each boss
        // wave.
        spawner->spawnBossLevel = 1;
        spawner->SpawnerEnabled = false;
    }
    if (engine::GameObject* shield = Shield.get()) shield->SetActive(false);
}

void SceneManager::StartInvasion()
{
    // Opens a rest as well, so an invasion begins with a pause of BetweenWavesRest seconds before
    // drones appear.
    UpdateWaveCounter();
    isPlaying = true;
    if (ZorbitsSpawner* spawner = Spawner.get()) spawner->SpawnerEnabled = true;
}

void SceneManager::LateUpdate()
{
    if (!isPlaying && engine::Input::GetKeyDown(engine::KeyCode::Space)) StartInvasion();
    if (!isPlaying || !inWaveChangeRest) return;
    ZorbitsSpawner* spawner = Spawner.get();
    // Switched off each frame of the rest, which also overrides the switch-on in StartInvasion.
    if (spawner) spawner->SpawnerEnabled = false;
    waveRestCheck += engine::Time::deltaTime();
    if (waveRestCheck >= BetweenWavesRest) SpawnBoss();
}

void SceneManager::SpawnBoss()
{
    if (!isPlaying) return;
    ZorbitsSpawner* spawner = Spawner.get();
    // Despite the name, this ends the rest for ordinary waves too. With WaveCountBoss 10, waves
    // 10, 20 and 30 go on to the bosses and the others just restart the spawner; zero or less
    // means no boss waves and avoids a modulo by zero.
    if (WaveCountBoss <= 0 || currentWave % WaveCountBoss != 0) {
        if (spawner) spawner->SpawnerEnabled = true;
        inWaveChangeRest = false;
        waveRestCheck = 0;
        return;
    }
    waveBossDestroyed = 0;
    waveBossCount = 0;
    // The spawner calls this before its SpawnBoss returns, so bossIsInScene is set while
    // waveBossCount is still 0; the check on the count has to come after both. Drones keep
    // spawning beside the bosses.
    auto done = [this] {
        if (ZorbitsSpawner* s = Spawner.get()) s->SpawnerEnabled = true;
        inWaveChangeRest = false;
        bossIsInScene = true;
        waveRestCheck = 0;
    };
    if (spawner) {
        waveBossCount = spawner->SpawnBoss(done);
    } else {
        done();
    }
    // A wave that brought no boss has none to wait for.
    if (waveBossCount == 0) bossIsInScene = false;
}

void SceneManager::UpdateWaveCounter()
{
    ++currentWave;
    if (engine::Text* text = WaveCounterField.get()) {
        text->setText(std::to_string(currentWave));
        // The tween outlives this call, so its lambdas hold a handle and test it each time in case
        // the text is gone.
        engine::Handle<engine::Text> handle = text;
        engine::Tweens::To([handle] { return handle.get() ? handle->color() : engine::Color::white; },
                           [handle](const engine::Color& c) {
                               if (engine::Text* t = handle.get()) t->setColor(c);
                           },
                           WaveChangeColor, WaveChangeColorTime)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    inWaveChangeRest = true;
    if (ZorbitsSpawner* spawner = Spawner.get()) spawner->spawnLevel = currentWave;
}

void SceneManager::GameOver()
{
    isPlaying = false;
    // Destroys the drones and bosses still in play before the counters are reset for a new game.
    if (ZorbitsSpawner* spawner = Spawner.get()) spawner->ClearZorbitsAndQueues();
    InitScene();
    PrintToLog("Game Over");
}

void SceneManager::CheckLives()
{
    if (Lives < 1) GameOver();
}

void SceneManager::AddKillCount()
{
    SceneManager* s = s_instace;
    // Kills made during a boss wave don't count, since that wave ends with its bosses.
    if (!s || s->bossIsInScene) return;
    ++s->currentKillCount;
    // The count runs on over the waves: with WaveChangeKillCount 15, kills 15, 30 and 45 each
    // start a new wave.
    if (s->WaveChangeKillCount > 0 && s->currentKillCount % s->WaveChangeKillCount == 0) s->UpdateWaveCounter();
}

void SceneManager::RemoveLives()
{
    if (SceneManager* s = s_instace) {
        --s->Lives;
        s->CheckLives();
    }
}

void SceneManager::AddLives()
{
    if (SceneManager* s = s_instace) {
        ++s->Lives;
        s->CheckLives();
    }
}

void SceneManager::OnBossDestroyed()
{
    SceneManager* s = s_instace;
    if (!s) return;
    ++s->waveBossDestroyed;
    // The wave ends when the bosses it brought are gone: comparing with the
    // next wave's size minus one never ends a wave that reached the cap.
    if (s->bossIsInScene && s->waveBossDestroyed >= s->waveBossCount) {
        s->bossIsInScene = false;
        s->UpdateWaveCounter();
        PrintToLog("All boss where destroyed");
    }
}

bool SceneManager::IsPlaying() { return s_instace && s_instace->isPlaying; }

void SceneManager::PrintToLog(const std::string& msg) { engine::Log::Info(msg); }

}  // namespace orvex::Vostrel::Preview::Zorbits

ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::SceneManager);
