/*
 * Declares the state machine behind the preview's waves, steered by three flags: isPlaying,
 * inWaveChangeRest and bossIsInScene. Enemies reach it through static methods and one shared
 * instance, while the spawner is driven through a handle.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

namespace orvex::Vostrel::Preview::Zorbits {

class ZorbitsSpawner;

// The shooter preview's own scene flow: waves, rests, bosses, lives. Kept in
// its namespace, apart from the engine's scene loader.
class SceneManager : public engine::Behaviour {
public:
    // Set in Awake and cleared in OnDestroy; null outside that span, which the static methods test
    // for.
    static inline SceneManager* s_instace = nullptr;

    engine::Handle<ZorbitsSpawner> Spawner;
    engine::Handle<engine::Text> WaveCounterField;
    engine::Color WaveChangeColor = engine::Color::red;
    float WaveChangeColorTime = 0.3f;
    int StartingWave = 1;
    int WaveChangeKillCount = 15;
    // A wave whose number divides evenly by this brings bosses.
    int WaveCountBoss = 10;
    float BetweenWavesRest = 5;
    int InitLives = 5;
    engine::Handle<engine::GameObject> Shield;
    int Lives = 5;
    int currentWave = 0;
    int currentKillCount = 0;
    // Seconds of the current rest so far; SpawnBoss resets it when the rest ends.
    float waveRestCheck = 0;
    bool isPlaying = false;
    bool inWaveChangeRest = false;
    bool bossIsInScene = false;
    // Compared with waveBossCount to find the end of a boss wave.
    int waveBossDestroyed = 0;
    // How many bosses the running boss wave brought.
    int waveBossCount = 0;

    static void AddKillCount();
    static void RemoveLives();
    static void AddLives();
    static void OnBossDestroyed();
    static bool IsPlaying();
    static void PrintToLog(const std::string& msg);

    void InitScene();
    void StartInvasion();
    void SpawnBoss();
    void UpdateWaveCounter();
    void GameOver();
    int GetSpawnLevel() const { return currentWave; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CheckLives();
};

}  // namespace orvex::Vostrel::Preview::Zorbits
