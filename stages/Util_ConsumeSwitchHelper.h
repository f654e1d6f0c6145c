#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace engine {
class ParticleSystem;
}

namespace orvex {

// The rail-consume effect on one controller: its particle systems take the
// hand's colour, or the running special section's, fading to a darker shade
// of it (the same hue and saturation at 35 % of the value). The driver calls
// InitConsumer when the stage has loaded and when a special section starts
// or ends.
class Util_ConsumeSwitchHelper : public engine::Behaviour {
public:
    // --- scene values (each system optional) ---
    bool isLeft = false;
    engine::ParticleSystem* m_system1 = nullptr;
    engine::ParticleSystem* m_system2 = nullptr;
    engine::ParticleSystem* m_system4 = nullptr;
    engine::ParticleSystem* m_system1Q2 = nullptr;
    engine::ParticleSystem* m_system2Q2 = nullptr;
    engine::ParticleSystem* m_system3Q2 = nullptr;

    engine::Gradient m_colorR1, m_colorR2;
    engine::Color m_colorR3, m_colorR4;

    void InitConsumer();

    // The consume colour of a hand, or of the special section that runs.
    static engine::Color ConsumeColor(bool left, bool special, bool twoHandSpecial, const engine::Color& leftColor,
                                      const engine::Color& rightColor, const engine::Color& oneHandColor,
                                      const engine::Color& twoHandColor);
    // The same hue and saturation at 35 % of the value.
    static engine::Color Dark(const engine::Color& colour);
};

}  // namespace orvex
