#include "rig/helpers/Util_PreventRotation.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"

namespace orvex {

void Util_PreventRotation::Start() { defaultRotation = transform()->rotation(); }

void Util_PreventRotation::LateUpdate() { transform()->SetRotation(defaultRotation); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_PreventRotation);
