/*
 * Fades the texts, images and sprites gathered in Awake as one group. The triggers set flags, and
 * LateUpdate runs a fade while exactly one of fadeOn and fadeOff is set: it prepares the group on
 * the first frame, moves each alpha through Step and closes the fade in Finish. A fade-in started
 * by TriggerFadeOnToOff continues from Finish into a coroutine, which waits and then raises the
 * flags for the fade-out.
 */
#include "stages/effects/FadeEffect.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace orvex::Effect {

namespace {
void SetGraphicAlpha(engine::Graphic* graphic, float alpha)
{
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->setColor(c);
}
}  // namespace

void FadeEffect::Awake()
{
    // The group is what is active now: children switched off at creation stay out of it.
    allTmp = gameObject()->GetComponentsInChildren<engine::Text>(false);
    // This list is filled by appending from two component types, so it is emptied first; the
    // others are assigned whole.
    allImage.clear();
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(false)) allImage.push_back(image);
    for (engine::RawImage* image : gameObject()->GetComponentsInChildren<engine::RawImage>(false))
        allImage.push_back(image);
    allSprite = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false);
    allAnimator = gameObject()->GetComponentsInChildren<engine::Animator>(false);
    // With dissappear set the group starts at alpha 0, otherwise at 1.
    SetAllAlpha(!dissappear);
}

void FadeEffect::OnDestroy()
{
    allTmp.clear();
    allTmp.shrink_to_fit();
}

void FadeEffect::SetEach(float alpha)
{
    for (engine::Text* text : allTmp) SetGraphicAlpha(text, alpha);
    for (engine::Graphic* image : allImage) SetGraphicAlpha(image, alpha);
    for (engine::SpriteRenderer* sprite : allSprite) sprite->color.a = alpha;
}

void FadeEffect::SetAllAlpha(bool target) { SetEach(target ? 1.0f : 0.0f); }

bool FadeEffect::GetAlpha(bool limit) const
{
    const float want = limit ? 1.0f : 0.0f;
    for (const engine::Text* text : allTmp)
        if (text->color().a != want) return false;
    for (const engine::Graphic* image : allImage)
        if (image->color().a != want) return false;
    for (const engine::SpriteRenderer* sprite : allSprite)
        if (sprite->color.a != want) return false;
    return true;
}

bool FadeEffect::Showing() const
{
    // During a fade the direction decides, so a group fading out counts as hidden from its trigger
    // on, even while it can still be seen.
    if (Fading()) return fadeOn;
    // At rest: shown while on and not wholly transparent (a group with
    // nothing to fade is shown while its object is on).
    if (!gameObject()->activeSelf()) return false;
    // GetAlpha is true for an empty group, which would otherwise read as transparent here.
    const bool empty = allTmp.empty() && allImage.empty() && allSprite.empty();
    return empty || !GetAlpha(false);
}

void FadeEffect::SetAnimators(bool on)
{
    for (engine::Animator* animator : allAnimator) animator->SetEnabled(on);
}

void FadeEffect::TriggerFadeON(bool fast)
{
    fadeOn = true;
    fadeOff = false;
    init = true;
    fastOrSlow = fast;
    // Undoes the deactivation with which Finish ends a fade-out.
    gameObject()->SetActive(true);
}

void FadeEffect::TriggerFadeOff(bool fast)
{
    fadeOn = false;
    fadeOff = true;
    init = true;
    fastOrSlow = fast;
}

void FadeEffect::TriggerFadeOnToOff(bool /*fast*/, const std::string& text)
{
    fadeOn = true;
    fadeOnToOff = true;
    init = true;
    fadeOff = false;
    if (!text.empty() && Text_Object) Text_Object->setText(text);
}

void FadeEffect::SetActivehover(bool band)
{
    if (band)
        TriggerFadeON(true);
    else
        TriggerFadeOff(true);
}

bool FadeEffect::Step(float target)
{
    velocityInterpolate = fastOrSlow ? FAST_SPEED : SLOW_SPEED;
    // At the fast speed of 4 a frame of 0.05 s moves alpha by 0.2, so a whole fade takes about
    // five frames.
    const float delta = velocityInterpolate * engine::Time::deltaTime();
    bool done = true;
    auto move = [&](float alpha) {
        float next = engine::Mathf::MoveTowards(alpha, target, delta);
        // One element short of the target keeps the fade running. An empty group leaves done true,
        // so its fade finishes on the first frame.
        done = done && next == target;
        return next;
    };
    for (engine::Text* text : allTmp) SetGraphicAlpha(text, move(text->color().a));
    for (engine::Graphic* image : allImage) SetGraphicAlpha(image, move(image->color().a));
    for (engine::SpriteRenderer* sprite : allSprite) sprite->color.a = move(sprite->color.a);
    return done;
}

void FadeEffect::LateUpdate()
{
    if (fadeOn == fadeOff) return;
    const bool fadingOut = fadeOff;
    if (init) {
        // Animators would fight the fade over the same colours.
        SetAnimators(false);
        // Each fade starts from the opposite end whatever the present alpha is: a fade-out
        // triggered halfway through a fade-in begins at 1.
        SetEach(fadingOut ? 1.0f : 0.0f);
        init = false;
    }
    if (Step(fadingOut ? 0.0f : 1.0f)) Finish(fadingOut);
}

void FadeEffect::Finish(bool fadedOut)
{
    if (fadedOut) gameObject()->SetActive(false);
    fadeOn = fadeOff = false;
    init = true;
    SetAnimators(true);
    if (!fadedOut && fadeOnToOff) {
        fadeOnToOff = false;
        // Drops a hold that is still waiting, so that two of them cannot each start a fade-out.
        StopAllCoroutines();
        StartCoroutine(FadeOffAfterHold());
    }
}

engine::Routine FadeEffect::FadeOffAfterHold()
{
    co_await engine::WaitForSeconds{ON_TO_OFF_HOLD};
    fadeOff = true;
    init = true;
    fadeOn = false;
}

}  // namespace orvex::Effect

ENGINE_COMPONENT(orvex::Effect::FadeEffect);
