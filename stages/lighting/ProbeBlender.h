#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionProbe.h"

namespace orvex {

// Blends the two reflection probes nearest the object into its materials,
// about blendPerSecond times a second: "_Cube1" and "_Cube2" are their baked
// cube maps, "_BlendCubemaps" how far the object is from the first towards the second.
class ProbeBlender : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> AffectedMaterials;
    int blendPerSecond = 60;
    float blendInterval = 0.0f;
    float mLen = 0.0f;
    std::vector<engine::Handle<engine::ReflectionProbe>> reflections;
    engine::Handle<engine::ReflectionProbe> firstPrb, secondPrb;
    engine::Vector3 myPos, firsPrPos, goDist, prDist;
    float cosDist = 0.0f;

    // One blend step (the routine runs it every blendInterval).
    void Blend();

protected:
    void Start() override;
};

}  // namespace orvex
