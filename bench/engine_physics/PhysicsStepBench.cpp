// One physics step over a track's worth of notes: the broad phase must keep
// the step far below a 90 Hz frame even with every note released.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Resets the engine first, so each benchmark size starts from an empty scene, and the fixed seed
// gives the same layout on every run. Notes lie 0.05 apart along z: 200 of them end at z = 9.95,
// 2000 at z = 99.95.
void BuildTrack(int notes)
{
    engine::ResetEngine();
    engine::RandomGenerator rng(5);
    for (int i = 0; i < notes; ++i) {
        auto* go = engine::GameObject::Create("note");
        go->transform()->SetPosition({rng.Range(-1.0f, 1.0f), rng.Range(0.5f, 2.0f), i * 0.05f});
        go->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    // The two trigger orbs sit at z = 1.0, level with note 20, so they have notes around them at
    // either size.
    for (float x : {-0.3f, 0.3f}) {
        auto* orb = engine::GameObject::Create("orb");
        orb->transform()->SetPosition({x, 1.2f, 1.0f});
        auto* s = orb->AddComponent<engine::SphereCollider>();
        s->SetRadius(0.1f);
        s->SetIsTrigger(true);
        orb->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
}

void BM_PhysicsStep(benchmark::State& state)
{
    BuildTrack(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Physics::Simulate();
    engine::ResetEngine();
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(2000);

void BM_RaycastAll(benchmark::State& state)
{
    BuildTrack(static_cast<int>(state.range(0)));
    // With the 50 unit limit below, the ray spans the whole track of 200 notes but only about the
    // first half of 2000.
    engine::Ray ray({0, 1.2f, 0}, engine::Vector3::forward);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::RaycastAll(ray, 50.0f));
    engine::ResetEngine();
}
BENCHMARK(BM_RaycastAll)->Arg(200)->Arg(2000);

}  // namespace
