// The score manager's part in special sections, and the light flashes.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"

namespace orvex {

void Game_ScoreManager::AnimateSpecialScoreText()
{
    ++specialScoreTextShown;
    if (!m_specialScoreTextField) return;
    engine::GameObject* text = m_specialScoreTextField->gameObject();
    text->SetActive(false);
    m_specialScoreTextField->setText(std::to_string(static_cast<long long>(std::lround(shadowSpecialScore))));
    text->SetActive(true);
    specialScoreShown = true;
}

void Game_ScoreManager::FlashLight()
{
    if (!useLight || !m_light) return;
    m_light->intensity = 0;
    engine::Tweens::Kill(m_light);
    engine::Tweens::Intensity(*m_light, m_intensityTarget, m_intensityDuration).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace orvex
