// The score manager's part in special sections, and the light flashes.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"

namespace orvex {

// The showing is counted before the field is checked, so specialScoreTextShown also rises in a
// scene without the text.
void Game_ScoreManager::AnimateSpecialScoreText()
{
    ++specialScoreTextShown;
    if (!m_specialScoreTextField) return;
    engine::GameObject* text = m_specialScoreTextField->gameObject();
    // Switched off and on again so the activation happens afresh even if the last section's text
    // is still up.
    text->SetActive(false);
    // Rounds to the nearest whole number, halves away from zero: 149.5 shows as 150.
    m_specialScoreTextField->setText(std::to_string(static_cast<long long>(std::lround(shadowSpecialScore))));
    text->SetActive(true);
    specialScoreShown = true;
    if (m_specialScoreParticles) {
        if (!m_specialScoreParticles->isPlaying()) m_specialScoreParticles->Simulate(0, true, true);
        m_specialScoreParticles->Play();
    }
    if (m_specialScoreAnimation) m_specialScoreAnimation->SetActive(true);
}

// Only hides the display; the gathered points stay in shadowSpecialScore until
// ResetShadowSpecialScore.
void Game_ScoreManager::ResetSpecialScoreText()
{
    specialScoreShown = false;
    if (m_specialScoreTextField) m_specialScoreTextField->gameObject()->SetActive(false);
    if (m_specialScoreAnimation) m_specialScoreAnimation->SetActive(false);
}

// With the default durations the text holds for 0.5 s, is faded out at 0.75 s and has shrunk to
// nothing at 1 s, because the scale joins the fade but runs twice as long.
void Game_ScoreManager::AnimateSpecialScoreTextOut()
{
    if (!m_specialScoreTextField) return;
    engine::Text* text = m_specialScoreTextField;
    // The fade runs on the text and the scale on its transform, so both targets have to be killed.
    engine::Tweens::Kill(text);
    engine::Tweens::Kill(text->transform());
    engine::Sequence out = engine::Tweens::NewSequence();
    out.AppendInterval(m_specialScoreAniDurtionOut);
    out.Append(engine::Tweens::Fade(*text, 0, m_specialScoreAniDurtion / 2));
    out.Join(engine::Tweens::Scale(*text->transform(), 0.0f, m_specialScoreAniDurtion));
}

void Game_ScoreManager::DoColoShiftFromOutside()
{
    engine::ParticleSystem* particles = m_bonusParticles;
    if (!particles) return;
    // Read once, before the first ramp changes it. Read later, it could be 0 or a value halfway
    // through a ramp, and the bonus would never get back to its full count.
    if (m_bonusMaxParticles < 0) m_bonusMaxParticles = particles->main.maxParticles;
    particles->Simulate(0, true, true);
    particles->Play();
    particles->main.maxParticles = 0;
    // Ends a ramp still running on these particles, so that two tweens don't write maxParticles at
    // once.
    engine::Tweens::Kill(particles);
    engine::Handle<engine::ParticleSystem> handle(particles);
    // Both callbacks go through the handle, so a particle system destroyed during the ramp is read
    // as 0 and not written.
    engine::Tweens::To([handle] { return handle ? handle.get()->main.maxParticles : 0; },
                       [handle](const int& n) {
                           if (auto* p = handle.get()) p->main.maxParticles = n;
                       },
                       m_bonusMaxParticles, m_particlesInDuration)
        .SetTarget(particles)
        .SetLink(handle);
}

// Ramps down from the present count, not from the full one: stopped at 40 of 100, it falls from
// 40. The limit is left at 0, and the next start ramps to the remembered m_bonusMaxParticles.
void Game_ScoreManager::EndColorShiftFromOutside()
{
    engine::ParticleSystem* particles = m_bonusParticles;
    if (!particles) return;
    engine::Tweens::Kill(particles);
    engine::Handle<engine::ParticleSystem> handle(particles);
    engine::Tweens::To([handle] { return handle ? handle.get()->main.maxParticles : 0; },
                       [handle](const int& n) {
                           if (auto* p = handle.get()) p->main.maxParticles = n;
                       },
                       0, m_particlesOutDuration)
        .SetTarget(particles)
        .SetLink(handle)
        .OnComplete([handle] {
            // Stops only once the ramp has reached 0, so the particles thin out instead of being
            // cut off.
            if (auto* p = handle.get()) p->Stop();
        });
}

void Game_ScoreManager::FlashLight()
{
    if (!useLight || !m_light) return;
    m_light->intensity = 0;
    engine::Tweens::Kill(m_light);
    // Two yoyo loops make one flash: with the defaults, up from 0 to 2 in 0.1 s and back to 0 in
    // another 0.1 s.
    engine::Tweens::Intensity(*m_light, m_intensityTarget, m_intensityDuration).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace orvex
