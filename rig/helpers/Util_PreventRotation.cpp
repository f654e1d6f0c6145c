/*
 * Captures a world rotation once in Start and writes it back every LateUpdate. Disabling and
 * enabling again does not capture a new one.
 */
#include "rig/helpers/Util_PreventRotation.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"

namespace orvex {

void Util_PreventRotation::Start() { defaultRotation = transform()->rotation(); }

void Util_PreventRotation::LateUpdate() { transform()->SetRotation(defaultRotation); }

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::Util_PreventRotation,
    "the object whose rotation it holds is a scene's own data, which we don't have; nothing in the game uses it");
