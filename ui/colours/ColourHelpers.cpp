/*
 * Paints menu sprites with a live note colour and pauses a key's collider after use. A sprite is
 * painted on enable and when Start finds its renderer, so a later colour change shows only at the
 * next enable. The pause is a timer that DisableOnUse starts and FixedUpdate runs.
 */
#include "ui/colours/ColourHelpers.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "ui/colours/ColourCopies.h"

namespace orvex::Utils {

void SpriteColorHelper::Start()
{
    if (!spriteRenderer) {
        spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
        Paint();
    }
}

void SpriteColorHelper::OnEnable() { Paint(); }

void SpriteColorHelper::Paint()
{
    if (!spriteRenderer || colorIndex < 0 || colorIndex > 3) return;
    const ColourCopies copies = ColourCopies::Running();
    // The menu controller comes last, so its colour wins when both have one; null entries leave
    // the sprite as it is.
    for (const ColourCopy* copy : {&copies.olderRoom, &copies.menu})
        if (engine::Color* c = (*copy)[static_cast<std::size_t>(colorIndex)]) spriteRenderer->color = *c;
}

void ButtonDisabler::DisableOnUse()
{
    if (ColliderObject) ColliderObject->SetActive(false);
    // Another use during the pause starts the full second again.
    disabledInterval = 0;
    checkInterval = true;
}

void ButtonDisabler::FixedUpdate()
{
    if (!checkInterval) return;
    disabledInterval += engine::Time::deltaTime();
    if (disabledInterval >= 1.0f) {
        checkInterval = false;
        if (ColliderObject) ColliderObject->SetActive(true);
    }
}

}  // namespace orvex::Utils

ENGINE_DORMANT_COMPONENT(orvex::Utils::ButtonDisabler,
                         "which keys pause their collider after use is scene data we do not have");
ENGINE_DORMANT_COMPONENT(
    orvex::Utils::SpriteColorHelper,
    "which menu sprites show a note colour is scene data we do not have; the colours page paints its own swatches");
