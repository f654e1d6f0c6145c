// The arcade cabinet runs in the menu room at the headset's rate: with a full
// house (250 enemies, each asking the physics world for its neighbours every
// frame, 25 drifting batons and 250 bonuses) the logic of one frame should
// stay under 2 ms. Ten seconds of a run at 72 Hz: the enemies start spread
// over the arena and close in on the ship, the worst case for their queries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/ThreadCpu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/vr/XRRig.h"
#include "powerups/cabinet/CabinetBaton.h"
#include "powerups/cabinet/CabinetBatonManager.h"
#include "powerups/cabinet/CabinetBonus.h"
#include "powerups/cabinet/CabinetEnemy.h"
#include "powerups/cabinet/CabinetEnemyManager.h"
#include "powerups/cabinet/CabinetEnemyPool.h"
#include "powerups/cabinet/CabinetManager.h"
#include "powerups/cabinet/CabinetPlayer.h"
#include "shell/CabinetScene.h"

namespace {

using namespace orvex::Cabinet;
using engine::Vector3;
constexpr double FRAME = 1.0 / 72.0;

void BM_CabinetFullHouseFrame(benchmark::State& state)
{
    engine::ResetEngine();
    engine::Random::InitState(7);
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    CabinetParts parts =
        BuildArcadeCabinet(nullptr, rig->controller(engine::HandSide::Left), rig->controller(engine::HandSide::Right));
    engine::Runtime::StepFrames(260, FRAME);  // the pools fill, one object a frame
    parts.manager->StartGame();
    // Nothing ends the run: the ship touches nothing.
    parts.player->GetComponent<engine::Collider>()->SetEnabled(false);
    for (int i = 0; i < 250; ++i) {
        CabinetEnemy* enemy = parts.enemyPool->GetNext();
        enemy->Spawn(Vector3(engine::Random::Range(-11.0f, 11.0f), engine::Random::Range(-12.0f, 11.0f), 0), 0.0f);
        enemy->SetManagers(parts.manager, parts.enemyManager);
        parts.enemyManager->enemies.push_back(enemy);
    }
    for (int i = 0; i < 25; ++i) {
        CabinetBaton* baton = parts.batonPool->GetNext();
        baton->Spawn(parts.manager, parts.enemyManager);
        parts.batonManager->batons.push_back(baton);
    }
    for (int i = 0; i < 250; ++i) {
        const Vector3 at(engine::Random::Range(-11.0f, 11.0f), engine::Random::Range(-12.0f, 11.0f), 0);
        parts.bonusManager->SpawnBonus(parts.arena->TransformPoint(at));
        parts.bonusManager->boni.back()->despawnTime = 1e6f;  // they stay for the whole measure
    }

    // Per frame: the thread's CPU (the goals) and the wall (preemption too).
    std::vector<double> frames, walls;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    walls.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const double cpuStart = benchsupport::ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        engine::Runtime::Step(FRAME);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back((benchsupport::ThreadCpuMs() - cpuStart) / 1e3);
        state.SetIterationTime(seconds);
        walls.push_back(seconds);
    }
    double total = 0;
    for (double f : frames) total += f;
    const auto worst = std::max_element(frames.begin(), frames.end());
    state.counters["mean_ms"] = total / static_cast<double>(frames.size()) * 1e3;
    state.counters["worst_ms"] = *worst * 1e3;
    state.counters["worst_wall_ms"] = *std::max_element(walls.begin(), walls.end()) * 1e3;
    // Which frame: a load spike on a busy machine lands anywhere, a cost of the game at one place.
    state.counters["worst_at_frame"] = static_cast<double>(worst - frames.begin());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100] * 1e3;
    state.counters["enemies"] = static_cast<double>(parts.enemyManager->enemies.size());
    state.counters["batons"] = static_cast<double>(parts.batonManager->batons.size());
    state.counters["bonuses"] = static_cast<double>(parts.bonusManager->boni.size());
    engine::ResetEngine();
}
BENCHMARK(BM_CabinetFullHouseFrame)->Iterations(720)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
