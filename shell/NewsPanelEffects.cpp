#include "shell/NewsPanelEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "online/ControlNewsUpdates.h"
#include "stages/effects/EffectGlitch.h"
#include "stages/effects/FadeEffect.h"

#include <memory>

namespace orvex {

namespace {

// How far the glitch throws the image sideways, by how much each swing
// shortens, and how fast it moves: a short, sharp jolt.
constexpr float GLITCH_SHAKE = 0.02f;
constexpr float GLITCH_SHAKE_REDUCTION = 0.005f;
constexpr float GLITCH_SHAKE_SPEED = 0.5f;

void FadeGroup(engine::GameObject* part)
{
    if (part && !part->GetComponent<Effect::FadeEffect>()) part->AddComponent<Effect::FadeEffect>();
}

}  // namespace

void DressNewsPanelEffects(ControlNewsUpdates& news)
{
    // What the loading sign and the retry key show, so their fades have
    // something to fade.
    for (engine::GameObject* part : {news.loadingSign, news.retryButton})
        if (part && !part->GetComponent<engine::Image>()) part->AddComponent<engine::Image>();
    FadeGroup(news.panel);
    FadeGroup(news.noticeImage ? news.noticeImage->gameObject() : nullptr);
    FadeGroup(news.loadingSign);
    FadeGroup(news.retryButton);

    // Beside the panel, not in it: the panel's fade would hold it visible.
    if (!news.noticeImage) return;
    engine::GameObject* glitchObject = engine::GameObject::CreateChild(news.gameObject(), "NoticeGlitch");
    glitchObject->transform()->SetLocalPosition(news.noticeImage->transform()->localPosition());
    auto* image = glitchObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* glitch = glitchObject->AddComponent<Effect::EffectGlitch>();
    glitch->myMaterial = std::make_shared<engine::Material>("Orvex/UI Glitch");
    glitch->myMaterial->SetFloat("_TimeX", 0.0f);
    image->material = glitch->myMaterial;
    glitch->shakeOffset = GLITCH_SHAKE;
    glitch->shakeRedu = GLITCH_SHAKE_REDUCTION;
    glitch->shakeSpeed = GLITCH_SHAKE_SPEED;
    news.noticeGlitch = glitch;
}

}  // namespace orvex
