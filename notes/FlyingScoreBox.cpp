/*
 * Fills and resets the score label and particles of a reusable hit effect. The hit-effect level
 * picks the particle amounts and is remembered across reuse, so it has to be set before the effect
 * is activated, because activation fires the bursts chosen by then. Deactivation restores the
 * objects' visibility, but not the level, texts or colours.
 */
#include "notes/FlyingScoreBox.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "state/InfoProviderRecords.h"

namespace orvex {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Tint(const std::vector<engine::Handle<engine::ParticleSystem>>& systems, const engine::Color& colour)
{
    for (const auto& handle : systems)
        if (engine::ParticleSystem* ps = handle.get()) ps->main.startColor = engine::MinMaxGradient(colour);
}

}  // namespace

int FlyingScoreBox::HitEffectLevel()
{
    // Both the records and their settings must exist; otherwise level 1 selects the normal
    // amounts.
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    return info && info->orvexSettings ? info->HitParticles() : 1;
}

void FlyingScoreBox::Awake()
{
    // Rates and bursts must be built before ApplyLevel copies from them. A level set earlier is
    // still in LastIntMode, so it is applied again here with the real amounts.
    electricityNormalRate = ElectricityNormalCount;
    electricityIntenseRate = ElectricityIntenseCount;
    sparkNormalBurst1 = {0, SparkNormalCount1, 1, 0.01f};
    sparkNormalBurst2 = {0, SparkNormalCount2, 1, 0.01f};
    sparkIntenseBurst = {0, SparkIntenseCount, 1, 0.01f};
    // The template is authored at level 1, so that is what a fresh box holds.
    ApplyLevel(LastIntMode >= 2);
    Show(PerfectContainer, false);
}

void FlyingScoreBox::ApplyLevel(bool intense)
{
    if (engine::ParticleSystem* electricity = ElectricityParticles.get())
        electricity->emission.rateOverTime = intense ? electricityIntenseRate : electricityNormalRate;
    sparkBursts = intense ? std::array<Burst, 2>{sparkIntenseBurst, sparkIntenseBurst}
                          : std::array<Burst, 2>{sparkNormalBurst1, sparkNormalBurst2};
}

void FlyingScoreBox::SetParticlesIntensity() { SetParticlesIntensity(HitEffectLevel()); }

void FlyingScoreBox::SetParticlesIntensity(int level)
{
    // Amounts change only between levels 1 and 2, but 2 to 3 must still be recorded, since
    // SetIntesityColor tests for exactly 3.
    if (level == LastIntMode) return;
    ApplyLevel(level >= 2);
    LastIntMode = level;
}

void FlyingScoreBox::SetScore(const std::string& score, const engine::Color& scoreColor, bool endOfLine)
{
    engine::Text* field = endOfLine ? scoreFieldEndLine.get() : scoreField.get();
    // The text field is optional: without it the label objects are still switched.
    if (field) {
        field->setText(score);
        field->setColor(scoreColor);
    }
    Show(endOfLine ? ScoreObjectEndLine : ScoreObject, true);
    Show(endOfLine ? ScoreObject : ScoreObjectEndLine, false);
}

void FlyingScoreBox::HideScore()
{
    Show(ScoreObject, false);
    Show(ScoreObjectEndLine, false);
}

void FlyingScoreBox::HideParticles() { Show(ParticlesContainer, false); }

void FlyingScoreBox::ShowPerfect(const engine::Color& indColor)
{
    Tint(PerfectParticles, indColor);
    Show(PerfectContainer, true);
}

// Call after SetParticlesIntensity, as the test uses the level last applied, not the player's
// current setting.
void FlyingScoreBox::SetIntesityColor(const engine::Color& indColor)
{
    if (LastIntMode != 3) return;
    Tint(IntenseParticles, indColor);
    Show(IntenseContainer, true);
}

void FlyingScoreBox::OnEnable()
{
    // The bursts sit at the start of the play, once: fire them as the effect
    // shows. A hidden particle container plays nothing.
    for (std::size_t i = 0; i < sparkBursts.size() && i < SparkParticles.size(); ++i) {
        engine::ParticleSystem* sparks = SparkParticles[i].get();
        // Skipping on activeInHierarchy also covers a container hidden by HideParticles before
        // activation.
        if (!sparks || !sparks->gameObject()->activeInHierarchy()) continue;
        sparks->Play(false);
        const Burst& burst = sparkBursts[i];
        // Cycles are emitted back to back in this call: a count of 30 with one cycle gives 30
        // particles at once.
        for (int cycle = 0; cycle < burst.cycleCount; ++cycle) sparks->Emit(static_cast<int>(std::lround(burst.count)));
    }
}

void FlyingScoreBox::OnDisable()
{
    // Ready for reuse: labels and particles shown, the extras hidden.
    Show(ScoreObject, true);
    // Both labels are now on, so each reuse needs SetScore to leave one showing, or HideScore for
    // none.
    Show(ScoreObjectEndLine, true);
    Show(PerfectContainer, false);
    Show(DirectionContainer, false);
    Show(ParticlesContainer, true);
    Show(IntenseContainer, false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::FlyingScoreBox);
