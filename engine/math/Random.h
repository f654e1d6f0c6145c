#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

namespace engine {

// A seedable xorshift128 generator. The same seed gives the same sequence on
// every platform, so tests and replays can pin random choices.
class RandomGenerator {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    void InitState(int seed);
    State state() const { return m_state; }
    void setState(const State& state) { m_state = state; }

    // min <= result < max; min when max <= min.
    int Range(int min, int max);
    // min <= result <= max (both ends reachable).
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float value();
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    Quaternion rotation();
    uint32_t NextUInt();

private:
    State m_state;
};

// The engine-wide generator behind static calls. It starts from a fixed seed
// so a headless run is repeatable; InitState reseeds it (tests call it first).
struct Random {
    static RandomGenerator& global();
    static void InitState(int seed) { global().InitState(seed); }
    static RandomGenerator::State state() { return global().state(); }
    static void setState(const RandomGenerator::State& s) { global().setState(s); }
    static int Range(int min, int max) { return global().Range(min, max); }
    static float Range(float min, float max) { return global().Range(min, max); }
    static float value() { return global().value(); }
    static Vector3 insideUnitSphere() { return global().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return global().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return global().onUnitSphere(); }
    static Quaternion rotation() { return global().rotation(); }

    static constexpr int DEFAULT_SEED = 0;
};

}  // namespace engine
