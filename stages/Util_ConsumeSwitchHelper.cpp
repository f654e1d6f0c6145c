/*
 * Picks one colour from the play driver's state and gives it, with a darkened version, to the
 * particle systems as start colours. InitConsumer takes a snapshot, so it has to run again after
 * the driver's mode or colours change. Null systems are skipped, and without a driver the colour
 * is white.
 */
#include "stages/Util_ConsumeSwitchHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/render/ParticleSystem.h"
#include "notes/PlayDriverView.h"

namespace orvex {

engine::Color Util_ConsumeSwitchHelper::ConsumeColor(bool left, bool special, bool twoHandSpecial,
                                                     const engine::Color& leftColor, const engine::Color& rightColor,
                                                     const engine::Color& oneHandColor,
                                                     const engine::Color& twoHandColor)
{
    // Special mode overrides the hand, so `left` counts only outside it.
    if (special) return twoHandSpecial ? twoHandColor : oneHandColor;
    return left ? leftColor : rightColor;
}

engine::Color Util_ConsumeSwitchHelper::Dark(const engine::Color& colour)
{
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(colour, h, s, v);
    // Scaling only the HSV value keeps hue and saturation: white becomes a grey of 0.35.
    return engine::Color::HSVToRGB(h, s, v * 0.35f);
}

void Util_ConsumeSwitchHelper::InitConsumer()
{
    const PlayDriverView* d = PlayDriverView::Current();
    const engine::Color colour = d ? ConsumeColor(isLeft, d->isOnSpecialMode, d->isType2Special,
                                                  d->m_defaultIndicatorColorLeft, d->m_defaultIndicatorColorRight,
                                                  d->m_OneHandSpecialIndicatorColor, d->m_TwoHandSpecialIndicatorColor)
                                   : engine::Color::white;
    const engine::Color dark = Dark(colour);
    engine::Gradient gradient;
    // The plain colour holds up to 0.35, blends to the dark one by 0.66 and stays there; alpha is
    // 1 throughout.
    gradient.SetKeys({{colour, 0.35f}, {dark, 0.66f}}, {{1, 0}, {1, 1}});
    m_colorR1 = m_colorR2 = gradient;
    m_colorR3 = m_colorR4 = dark;
    for (engine::ParticleSystem* system : {m_system1, m_system1Q2, m_system2, m_system2Q2})
        if (system) system->main.startColor = engine::MinMaxGradient(gradient);
    for (engine::ParticleSystem* system : {m_system4, m_system3Q2})
        if (system) system->main.startColor = engine::MinMaxGradient(dark);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_ConsumeSwitchHelper);
