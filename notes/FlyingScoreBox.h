#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace orvex {

// The score label and particles inside a pooled hit effect: the points of a
// note (or a rail's total at its end), the electricity and spark particles
// whose amounts follow the hit-effect level, the perfect-hit particles and,
// at the highest level, the intense ones.
//
// The spark bursts fire when the effect is activated: the first two spark
// systems take them (30 and 60 sparks normally, 100 each from level 2 on).
// When the effect is deactivated after it has played, the label objects and
// the containers go back to how a fresh effect shows them.
class FlyingScoreBox : public engine::Behaviour {
public:
    // One burst of a spark system: `count` particles at `time` into the play,
    // `cycleCount` times, `repeatInterval` apart.
    struct Burst {
        float time = 0;
        float count = 0;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };

    // --- scene values ---
    engine::Handle<engine::GameObject> ScoreObject;
    engine::Handle<engine::Text> scoreField;
    engine::Handle<engine::GameObject> ScoreObjectEndLine;
    engine::Handle<engine::Text> scoreFieldEndLine;
    engine::Handle<engine::GameObject> ParticlesContainer;
    engine::Handle<engine::ParticleSystem> ElectricityParticles;
    float ElectricityNormalCount = 10;
    float ElectricityIntenseCount = 50;
    std::vector<engine::Handle<engine::ParticleSystem>> SparkParticles;
    float SparkNormalCount1 = 30;
    float SparkNormalCount2 = 60;
    float SparkIntenseCount = 100;
    engine::Handle<engine::GameObject> PerfectContainer;
    std::vector<engine::Handle<engine::ParticleSystem>> PerfectParticles;
    engine::Handle<engine::GameObject> DirectionContainer;
    engine::Handle<engine::GameObject> IntenseContainer;
    std::vector<engine::Handle<engine::ParticleSystem>> IntenseParticles;

    // The hit-effect level last applied (the template is authored at level 1).
    int LastIntMode = 1;

    // Built from the counts when the component is created.
    float electricityNormalRate = 0, electricityIntenseRate = 0;
    Burst sparkNormalBurst1, sparkNormalBurst2, sparkIntenseBurst;
    // The bursts the first two spark systems fire on activation.
    std::array<Burst, 2> sparkBursts{};

    // The level from the player's hit-effect setting (1 without settings).
    static int HitEffectLevel();
    void SetParticlesIntensity();
    void SetParticlesIntensity(int level);
    // `endOfLine` writes the rail-end label, else the note label; the other is hidden.
    void SetScore(const std::string& score, const engine::Color& scoreColor, bool endOfLine);
    void HideScore();
    void HideParticles();
    void ShowPerfect(const engine::Color& indColor);
    // Only at level 3: the intense particles take the colour and show.
    void SetIntesityColor(const engine::Color& indColor);
    // Force-play and direction looks have no effect.
    void ShowBoxing(const engine::Color&, int) {}
    void HideBoxing() {}
    void ShowDirection(float, const engine::Color&) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLevel(bool intense);
};

}  // namespace orvex
