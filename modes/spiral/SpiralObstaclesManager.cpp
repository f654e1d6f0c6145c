/*
 * Decides when and where guide obstacles appear, drawing them from per-type queues that are
 * cycled, not emptied. Awake sets up the type lists and empty queues, Init stores the scene
 * references and the base interval, and PoolObstacles fills the queues from the templates, so it
 * has to follow both. The end of an event flips generatingHallway, which starts or stops a looping
 * coroutine and makes the next event skip its single obstacles. The coroutines count time down
 * only while the driver is not paused, and check MaySpawn at the moment of each spawn.
 */
#include "modes/spiral/SpiralObstaclesManager.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "modes/spiral/SpiralDriver.h"
#include "modes/spiral/SpiralModeManager.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/SpiralConfig.h"

namespace orvex::Spiral {

using Type = SpiralObstacleType;

void SpiralObstaclesManager::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<SpiralObstaclesManager>(&s_instance);
    // Link is left out here, so a random draw cannot yield it; it comes up only when
    // EndSpiralEvent picks it.
    typesToUseForRandom = {Type::Arrowhead, Type::Tie, Type::TallHook, Type::ShortHook, Type::Hurdle, Type::HalfLink};
    typesToUse = {Type::Arrowhead, Type::Tie,  Type::TallHook, Type::ShortHook,
                  Type::Hurdle,    Type::Link, Type::HalfLink};
    obstaclePool.clear();
    for (Type type : typesToUse) obstaclePool[type];
}

void SpiralObstaclesManager::OnDestroy()
{
    // A newer manager may have taken over the pointer already; it must not be cleared then.
    if (s_instance == this) s_instance = nullptr;
}

void SpiralObstaclesManager::Init(SpiralModeManager* spiralModeManager, engine::Transform* obSpawnReference,
                                  engine::Transform* obstacleHolder, std::vector<engine::GameObject*> obTemplates)
{
    spiralManager = spiralModeManager;
    obstacleSpawnReference = obSpawnReference;
    spiralObstacleHolder = obstacleHolder;
    obstacleTemplates = std::move(obTemplates);
    // Despite its name this is a time in seconds: at 120 BPM and 2 beats per spike it is 1 s, and
    // the three lower difficulties double it to 2 s.
    hallwaySpikeFrequency = (1.0f / SpiralSongBpm()) * 60.0f * SpiralConfig::BeatsPerSpike();
    const TrackDifficulty d =
        InfoProviderStatics::s_instance ? InfoProviderSession::Current()->CurrentDifficulty : TrackDifficulty::Expert;
    if (d == TrackDifficulty::Easy || d == TrackDifficulty::Normal || d == TrackDifficulty::Hard)
        hallwaySpikeFrequency *= 2;
    generateHallways = SpiralConfig::GenerateHallways();
    generatingHallway = false;
}

float SpiralObstaclesManager::DrawInterval()
{
    const int bound = static_cast<int>(std::trunc(SpiralConfig::BeatsPerSpikeMaxMultiplier()));
    // With a bound of 4, k is 0 to 3, so a base of 1 s gives 1, 0.5, 0.33 or 0.25 s. A bound of 1
    // or less keeps the base.
    const int k = bound > 1 ? engine::Random::Range(0, bound) : 0;
    return hallwaySpikeFrequency / static_cast<float>(1 + k);
}

SpiralObstacle* SpiralObstaclesManager::Next(Type type)
{
    // Null means the type has no pooled copies, so callers check for it. The queue keeps its size:
    // once every copy has been drawn, the oldest one comes round again, even if its countdown is
    // still running.
    auto found = obstaclePool.find(type);
    if (found == obstaclePool.end() || found->second.empty()) return nullptr;
    SpiralObstacle* obstacle = found->second.front();
    found->second.pop_front();
    found->second.push_back(obstacle);
    return obstacle;
}

bool SpiralObstaclesManager::MaySpawn() const
{
    SpiralDriver* driver = SpiralDriver::Current();
    // songEndTime starts at 0, so a play time of 0 or more fails this test until SetEndTime has
    // been called with a later time.
    return driver && !driver->SpiralGameOver() && driver->SpiralPlayTime() < songEndTime && obstacleSpawnReference;
}

engine::Routine SpiralObstaclesManager::UnpausedWait(float seconds)
{
    while (seconds > 0) {
        co_await engine::NextFrame{};
        SpiralDriver* driver = SpiralDriver::Current();
        // Without a driver, time counts as unpaused.
        if (!driver || !driver->SpiralPaused()) seconds -= engine::Time::deltaTime();
    }
    // This extra frame makes even a wait of 0 give up control, which keeps the endless spawn loops
    // from spinning within one frame.
    co_await engine::NextFrame{};
}

void SpiralObstaclesManager::StartSpiralEvent(float duration, float magnitude)
{
    if (generateHallways && generatingHallway) return;
    const float interval = DrawInterval();
    // An event of 4 s at an interval of 0.5 s gives 8 obstacles, at 0, 0.5 and so on up to 3.5 s.
    // One shorter than the interval gives none. The type is drawn once, so an event's obstacles
    // all match.
    const int n = static_cast<int>(std::floor(duration / interval));
    if (n < 1) return;
    const Type type = typesToUseForRandom[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(typesToUseForRandom.size())))];
    singlesStarted += n;
    for (int i = 0; i < n; ++i)
        StartCoroutine(SpawnObstacle(static_cast<float>(i) * interval, duration, magnitude, type));
}

engine::Routine SpiralObstaclesManager::SpawnObstacle(float delay, float duration, float magnitude, Type type)
{
    while (delay > 0) {
        co_await engine::NextFrame{};
        SpiralDriver* driver = SpiralDriver::Current();
        if (!driver || !driver->SpiralPaused()) delay -= engine::Time::deltaTime();
    }
    // Drawn and checked after the delay, so an obstacle whose turn comes after game over or the
    // song's end is dropped, and the position is where the reference stands now. The draw moves
    // the queue on even if nothing spawns.
    SpiralObstacle* obstacle = Next(type);
    if (obstacle && MaySpawn() && spiralManager) {
        obstacle->Spawn(obstacleSpawnReference->position(), obstacleSpawnReference->rotation(), duration, magnitude,
                        spiralManager->NotesAnchor(), spiralManager->SpinAxis());
        ++spawned;
    }
}

void SpiralObstaclesManager::EndSpiralEvent()
{
    if (!generateHallways) return;
    // Events alternate: the first ends and turns the hallway on, the second runs without singles
    // and turns it off as it ends. The old routine is stopped first so that two loops never run
    // together.
    generatingHallway = !generatingHallway;
    if (hallwayRoutine) StopCoroutine(hallwayRoutine);
    hallwayRoutine = {};
    if (!generatingHallway) return;
    // Of the eight values 0 to 7, two give full links, two give half links and the other four give
    // pairs of a random type.
    const int r = engine::Random::Range(0, 8);
    if (r == 1 || r == 2)
        hallwayRoutine = StartCoroutine(GenerateLinks(Type::Link));
    else if (r == 3 || r == 4)
        hallwayRoutine = StartCoroutine(GenerateLinks(Type::HalfLink));
    else
        hallwayRoutine = StartCoroutine(GenerateHallway(Type::Random));
}

engine::Routine SpiralObstaclesManager::GenerateHallway(Type type)
{
    // Settles on one concrete type, kept with one interval for the whole phase. The list holds no
    // Link, so one draw is enough.
    while (type == Type::Random || type == Type::Link)
        type = typesToUseForRandom[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(typesToUseForRandom.size())))];
    const float interval = DrawInterval();
    while (generatingHallway) {
        SpawnObstaclePair(type, 0);
        co_await UnpausedWait(interval);
    }
}

engine::Routine SpiralObstaclesManager::GenerateLinks(Type type)
{
    const float interval = DrawInterval();
    while (generatingHallway) {
        SpiralObstacle* first = Next(type);
        // A half link needs a flipped partner from the same queue; a full link spans the track
        // alone.
        SpiralObstacle* second = type == Type::HalfLink ? Next(type) : nullptr;
        if (MaySpawn() && spiralManager) {
            const engine::Vector3 pos = obstacleSpawnReference->position();
            const engine::Quaternion rot = obstacleSpawnReference->rotation();
            if (first) {
                first->SpawnCenter(pos, rot, spiralManager->NotesAnchor(), spiralManager->SpinAxis(), false);
                ++spawned;
            }
            if (second) {
                second->SpawnCenter(pos, rot, spiralManager->NotesAnchor(), spiralManager->SpinAxis(), true);
                ++spawned;
            }
        }
        co_await UnpausedWait(interval);
    }
}

void SpiralObstaclesManager::SpawnObstaclePair(Type type, float spreadAdjustment)
{
    SpiralObstacle* first = Next(type);
    SpiralObstacle* second = Next(type);
    if (!MaySpawn() || !spiralManager) return;
    const engine::Vector3 pos = obstacleSpawnReference->position();
    const engine::Quaternion rot = obstacleSpawnReference->rotation();
    bool flip = false;
    for (SpiralObstacle* obstacle : {first, second}) {
        if (obstacle) {
            obstacle->Spawn(pos, rot, spiralManager->NotesAnchor(), spiralManager->SpinAxis(), flip, spreadAdjustment);
            ++spawned;
        }
        // Set even when the first obstacle is null, so the second keeps its own side.
        flip = true;
    }
}

void SpiralObstaclesManager::PoolObstacles()
{
    for (Type type : typesToUse) {
        const auto index = static_cast<std::size_t>(type);
        // The enum value is the template's index: Arrowhead reads entry 5. A missing template
        // leaves that type's queue empty, and its spawns are skipped.
        engine::GameObject* original = index < obstacleTemplates.size() ? obstacleTemplates[index] : nullptr;
        if (!original) continue;
        for (int i = 0; i < POOL_PER_TYPE; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(original, spiralObstacleHolder);
            if (auto* obstacle = copy->GetComponent<SpiralObstacle>()) obstaclePool[type].push_back(obstacle);
        }
    }
}

void SpiralObstaclesManager::SpawnStartingPen()
{
    startingPenRoutine = StartCoroutine(GenerateStartingPen(Type::HalfLink));
}

engine::Routine SpiralObstaclesManager::GenerateStartingPen(Type type)
{
    if (InfoProviderStatics::s_instance && InfoProviderSettings::PracticeMode()) co_return;
    // A quarter of a beat: 0.125 s at 120 BPM.
    const float interval = (1.0f / (SpiralSongBpm() / 60.0f)) * 0.25f;
    float a = 135;
    const float s = 11.25f;
    for (;;) {
        SpiralDriver* driver = SpiralDriver::Current();
        if (driver && driver->SpiralSongPlaying()) break;
        co_await engine::NextFrame{};
    }
    // Closes from 135 down to -22.5 in steps of 11.25, which makes 15 pairs.
    while (a >= -2 * s) {
        SpawnObstaclePair(type, a);
        a -= s;
        co_await UnpausedWait(interval);
    }
    // Steps back to -22.5, then opens in half steps of 5.625 up to 67.5, another 17 pairs.
    // Together that is 64 draws against 50 pooled copies, so the last 14 reuse the pen's earliest
    // ones.
    a += s;
    while (a <= 67.5f) {
        SpawnObstaclePair(type, a);
        a += s / 2;
        co_await UnpausedWait(interval);
    }
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralObstaclesManager);
