/*
 * Shows one of three objects by how far a shared target is from this one. HelperLod publishes its
 * transform through a static pointer in Awake, and ControlLod takes it in Start if no target was
 * set; its physics step then turns the distance into a percentage and picks the level.
 */
#include "stages/effects/ControlLod.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace orvex::Lod {

HelperLod* HelperLod::HELPER_LOD = nullptr;

void HelperLod::Awake()
{
    HELPER_LOD = this;
    thisTransform = transform();
}

void HelperLod::OnDestroy()
{
    // A later instance may have taken the pointer over, so only its present holder clears it.
    if (HELPER_LOD == this) HELPER_LOD = nullptr;
}

bool ControlLod::Complete() const { return lodData.target && lodData.low && lodData.medium && lodData.high; }

void ControlLod::Start()
{
    if (!lodData.target && HelperLod::HELPER_LOD) lodData.target = HelperLod::HELPER_LOD->thisTransform;
    if (Complete()) ShowLevel("Low");
}

void ControlLod::FixedUpdate()
{
    if (!Complete() || lodData.distance <= 0.0f) return;
    actualDistance = engine::Vector3::Distance(lodData.target->position(), transform()->position());
    if (actualDistance > lodData.distance) return;
    // A target 10 away with distance 50 gives 20. The tests run from the nearest level outwards,
    // so the limits must rise from higPercent to lowPercent.
    actualPercent = actualDistance * 100.0f / lodData.distance;
    if (actualPercent < lodData.higPercent)
        ShowLevel("High");
    else if (actualPercent < lodData.mediumPercent)
        ShowLevel("Medium");
    else if (actualPercent <= lodData.lowPercent)
        ShowLevel("Low");
}

void ControlLod::ShowLevel(const std::string& name)
{
    stateLow = name == "Low";
    stateMedium = name == "Medium";
    stateHigh = name == "High";
    if (lodData.low) lodData.low->SetActive(stateLow);
    if (lodData.medium) lodData.medium->SetActive(stateMedium);
    if (lodData.high) lodData.high->SetActive(stateHigh);
}

}  // namespace orvex::Lod

ENGINE_COMPONENT(orvex::Lod::ControlLod);
ENGINE_COMPONENT(orvex::Lod::HelperLod);
