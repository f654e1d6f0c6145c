/*
 * Recolours the parent line when an orb first touches the segment, then retires the segment once
 * maxTimeOffset has passed since an orb's last exit.
 */
#include "notes/Game_SegmentCollision.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "notes/Game_LineWaveCustom.h"

namespace orvex {

namespace {
bool IsOrb(const engine::Collider& other) { return other.gameObject()->CompareTag("ControllIndicator"); }
}  // namespace

void Game_SegmentCollision::OnTriggerEnter(engine::Collider& other)
{
    if (!IsOrb(other) || !segmentIsActive || wasTriggered) return;
    wasTriggered = true;
    // The touch is already recorded, so a segment without a gradient still expires.
    if (m_lineColorOnContact.colorKeys.empty()) return;
    if (auto* line = GetComponentInParent<Game_LineWaveCustom>()) line->SetGradient(m_lineColorOnContact);
}

void Game_SegmentCollision::OnTriggerExit(engine::Collider& other)
{
    if (IsOrb(other) && segmentIsActive) lastTriggerExit = engine::Time::time();
}

void Game_SegmentCollision::Update()
{
    // Zero means no exit yet. With an exit at 10.0 and an offset of 0.5, the first update from
    // 10.5 on ends it.
    if (wasTriggered && segmentIsActive && lastTriggerExit != 0 &&
        engine::Time::time() - lastTriggerExit >= maxTimeOffset)
        segmentIsActive = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_SegmentCollision);
