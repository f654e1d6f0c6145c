#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };

// A value that is a constant or a random pick between two constants.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    bool twoConstants = false;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float lo, float hi) : constantMin(lo), constantMax(hi), twoConstants(true) {}
    float constant() const { return constantMax; }
    // The value at the midpoint between the two constants (headless runs pick no random value).
    float Evaluate() const { return twoConstants ? (constantMin + constantMax) * 0.5f : constantMax; }
};

// A colour that is a constant, a pair of constants or a gradient (whose
// ends are then its two colours).
struct MinMaxGradient {
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    bool twoColors = false;
    bool isGradient = false;
    Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(const Color& lo, const Color& hi) : colorMin(lo), colorMax(hi), twoColors(true) {}
    MinMaxGradient(const Gradient& g) : colorMin(g.Evaluate(0)), colorMax(g.Evaluate(1)), isGradient(true), gradient(g)
    {
    }
    Color color() const { return colorMax; }
};

// A particle emitter as data. Particles are simulated only as far as the game
// can see: each one has an age and dies at the start lifetime; emission adds
// rateOverTime particles a second (fractions carry over) while emitting; a
// system that does not loop stops emitting after `duration` and stops playing
// once its last particle dies. Time advances by the scaled frame time times
// simulationSpeed, or by the unscaled one with useUnscaledTime.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;
        MinMaxGradient startColor;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float gravityModifier = 0.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
        MinMaxCurve rateOverDistance = 0.0f;
    };

    // The emitter's shape, kept as data (particles are counted, not placed).
    struct ShapeModule {
        bool enabled = true;
        Vector3 rotation;  // Euler degrees
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

    // Starts (or resumes) playing; with children, every particle system below too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds `count` particles at once (the cap still holds), playing or not.
    void Emit(int count);
    // Runs the simulation forward by `t` seconds at once.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isEmitting() const { return isPlaying() && m_emitting; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused; }
    bool IsAlive() const { return m_playing || !m_ages.empty(); }
    int particleCount() const { return static_cast<int>(m_ages.size()); }
    float time() const { return m_time; }
    int emittedCount() const { return m_emitted; }

    // One simulation step of `deltaTime` seconds (before simulationSpeed).
    void Step(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void AddParticles(int count);

    std::vector<float> m_ages;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;
    int m_emitted = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    bool m_controlled = false;  // Play/Stop/Pause/Simulate was called
};

}  // namespace engine
