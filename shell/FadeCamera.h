#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

#include <memory>

namespace orvex {

// A camera-level fade to a colour, on the headset camera. `opacity` 1 shows the
// camera image unchanged, 0 only `color`. Note the direction: FadeIn makes the
// image visible (towards 1), FadeOut hides it (towards 0).
//
// The headless engine draws no image every frame, so the fade also moves on
// in LateUpdate; as the camera's last image effect it draws each picture the
// camera takes through its material (the colour over the image by 1 - opacity).
class FadeCamera : public engine::Behaviour, public engine::ImageEffect {
public:
    static constexpr const char* SHADER_NAME = "Hidden/FadeCameraShader";

    float opacity = 1.0f;
    engine::Color color = engine::Color::black;
    std::shared_ptr<engine::Material> material;
    float startTime = 0.0f;  // game time, seconds
    float startOpacity = 1.0f;
    int endOpacity = 1;
    float duration = 0.0f;
    bool isFading = false;

    void FadeIn(float time) { Begin(time, 1); }
    void FadeOut(float time) { Begin(time, 0); }

    // Moves the opacity along and, below 1, sets the material up for the
    // full-screen pass ("_opacity" and the colour). Returns whether the pass
    // runs; at exactly 1 the image is copied through.
    bool OnRenderImage();
    int blendPassCount() const { return m_blendPasses; }
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;

protected:
    void Awake() override;
    void LateUpdate() override { OnRenderImage(); }

private:
    void Begin(float time, int end);
    int m_blendPasses = 0;
};

}  // namespace orvex
