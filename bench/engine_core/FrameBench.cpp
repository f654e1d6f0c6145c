#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

// A note-like mover: the per-frame work a track full of notes asks of the core.
class Mover : public engine::Behaviour {
protected:
    void Update() override
    {
        engine::Vector3 p = transform()->localPosition();
        p.z -= 10.0f * engine::Time::deltaTime();
        transform()->SetLocalPosition(p);
    }
};

void BM_FrameWithMovers(benchmark::State& state)
{
    engine::ResetEngine();
    engine::GameObject* track = engine::GameObject::Create("Track");
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* note = engine::GameObject::Create("Note");
        note->transform()->SetParent(track->transform(), false);
        note->AddComponent<Mover>();
    }
    for (auto _ : state) engine::Runtime::Step(1.0 / 72.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWithMovers)->Arg(500)->Arg(3000);

void BM_InstantiateAndDestroy(benchmark::State& state)
{
    engine::ResetEngine();
    engine::GameObject* prefab = engine::GameObject::CreateTemplate("Note");
    prefab->AddComponent<Mover>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(prefab->transform(), false);
    }
    // The copy and its whole tear-down, timed; no frame runs in between. The
    // torn-down memory is let go at a frame's end: that frame runs untimed,
    // once for a batch, so the copies do not pile up.
    constexpr int kBatch = 64;
    int pending = 0;
    for (auto _ : state) {
        engine::GameObject* copy = engine::Object::Instantiate(prefab);
        engine::Object::DestroyImmediate(copy);
        if (++pending == kBatch) {
            state.PauseTiming();
            engine::Runtime::Step(1.0 / 72.0);
            pending = 0;
            state.ResumeTiming();
        }
    }
    engine::ResetEngine();
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
