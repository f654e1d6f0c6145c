/*
 * Keeps a list of the scene's reflection probes and, from a repeating routine, mixes the nearest
 * two into the affected materials. Start gathers the probes once, so one created later is not
 * considered. Each Blend sorts the list by distance, hands over the textures if the pair changed,
 * and then writes the blend weight.
 */
#include "stages/lighting/ProbeBlender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace orvex {

void ProbeBlender::Start()
{
    // A scene value of 0 or less would make the interval infinite; it blends each frame instead.
    blendInterval = blendPerSecond > 0 ? 1.0f / static_cast<float>(blendPerSecond) : 0.0f;
    reflections.clear();
    for (engine::ReflectionProbe* probe : engine::Object::FindObjectsOfType<engine::ReflectionProbe>())
        reflections.emplace_back(probe);
    if (AffectedMaterials.empty()) {
        engine::Log::Warning("PLEASE ADD OBJECTS FOR THE PROBE REFLECTION");
        return;
    }
    StartCoroutine([](ProbeBlender* self) -> engine::Routine {
        for (;;) {
            self->Blend();
            co_await engine::WaitForSeconds{self->blendInterval};
        }
    }(this));
}

void ProbeBlender::Blend()
{
    // Emptied handles must go before the sort, whose distance function dereferences each one.
    std::erase_if(reflections, [](const auto& probe) { return !probe; });
    if (reflections.size() < 2) return;
    myPos = transform()->position();
    auto distance = [&](const engine::Handle<engine::ReflectionProbe>& p) {
        return (p->transform()->position() - myPos).sqrMagnitude();
    };
    // Nearest first; a tie keeps the earlier one first.
    std::stable_sort(reflections.begin(), reflections.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    // Textures are set again only when the pair or its order changes; the weight below is written
    // on each call.
    if (reflections[0].get() != firstPrb.get() || reflections[1].get() != secondPrb.get()) {
        firstPrb = reflections[0];
        secondPrb = reflections[1];
        for (const auto& m : AffectedMaterials) {
            if (!m) continue;
            m->SetTexture("_Cube1", firstPrb->bakedTexture);
            m->SetTexture("_Cube2", secondPrb->bakedTexture);
        }
    }
    firsPrPos = firstPrb->transform()->position();
    goDist = firsPrPos - myPos;
    prDist = firsPrPos - secondPrb->transform()->position();
    mLen = prDist.magnitude();
    const float goLen = goDist.magnitude();
    cosDist = goLen > 0.0f && mLen > 0.0f ? engine::Vector3::Dot(goDist, prDist) / (goLen * mLen) : 0.0f;
    // This is the object's position projected on the line between the probes, as a share of its
    // length. With the first at x 0, the second at 10 and the object at 3, goLen 3, cosDist 1 and
    // mLen 10 give 0.3. The first probe is the nearer, so the share stays within about 0.5 before
    // the pair swaps.
    const float blend = mLen > 0.0f ? engine::Mathf::Clamp01(goLen * cosDist / mLen) : 0.0f;
    for (const auto& m : AffectedMaterials)
        if (m) m->SetFloat("_BlendCubemaps", blend);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ProbeBlender);
