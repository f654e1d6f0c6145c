#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Material;
}

namespace orvex {

// A sphere seen from inside that fades the view to and from its colour for
// loading: its mesh is turned inside out when it starts, and each fade takes
// one second.
class LoadingOverlay : public engine::Behaviour {
public:
    bool fading = false;
    float fade_timer = 0.0f;
    float in_alpha = 1.0f;
    float out_alpha = 0.0f;
    engine::Color from_color, to_color;
    std::shared_ptr<engine::Material> material;

    void FadeOut() { Fade(in_alpha, out_alpha); }
    void FadeIn() { Fade(out_alpha, in_alpha); }

protected:
    void Start() override;
    void Update() override;

private:
    void Fade(float from, float to);
};

}  // namespace orvex
