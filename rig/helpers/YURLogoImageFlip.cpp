/*
 * Swaps a logo's sprite whenever the fitness watch reports a hand change. The watch is looked up
 * once in Awake, and the image keeps its existing sprite until the first event.
 */
#include "rig/helpers/YURLogoImageFlip.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/FitnessWatch.h"
#include "engine/ui/Graphic.h"

namespace orvex {

void YURLogoImageFlip::Awake()
{
    m_watch = engine::Handle<engine::FitnessWatch>(engine::Object::FindObjectOfType<engine::FitnessWatch>());
    if (engine::FitnessWatch* watch = m_watch.get()) m_token = watch->HandChanged.Add([this] { Flip(); });
    m_image = GetComponent<engine::Image>();
}

void YURLogoImageFlip::OnDestroy()
{
    // The callback captures this object, so it has to be removed before the object goes; the
    // handle covers a watch that was destroyed earlier.
    if (engine::FitnessWatch* watch = m_watch.get()) watch->HandChanged.Remove(m_token);
}

void YURLogoImageFlip::Flip()
{
    if (!m_image) return;
    const engine::FitnessWatch* watch = m_watch.get();
    const bool flipped = watch && watch->handInUse() == FLIPPED_HAND_STATE;
    m_image->setSprite(flipped ? m_sprite_flipped : m_sprite);
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::YURLogoImageFlip,
                         "the fitness-tracker overlay's watch brings it; the game has no fitness windows of its own");
