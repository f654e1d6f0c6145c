/*
 * Declares a panel of sliders, labels and one shared material. Start does all the wiring: it binds
 * each assigned slider to its material value and label and applies the current value at once, so
 * sliders must be assigned before then.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
class Slider;
class Text;
}  // namespace engine

namespace orvex {

// The mandala shader's demo panel: each slider drives one material value and shows it.
class ShaderDemoControl : public engine::Behaviour {
public:
    engine::Slider* LayersSlider = nullptr;
    engine::Slider* TilingXSlider = nullptr;
    engine::Slider* TilingYSlider = nullptr;
    engine::Slider* OffsetXSlider = nullptr;
    engine::Slider* OffsetYSlider = nullptr;
    engine::Slider* RotShiftSlider = nullptr;
    engine::Slider* ScaleShiftSlider = nullptr;
    engine::Slider* DarkenSlider = nullptr;
    engine::Slider* GammaSlider = nullptr;
    engine::Slider* LightenSlider = nullptr;
    engine::Slider* DesaturationSlider = nullptr;
    // Labels are optional; a slider without one still drives the material.
    engine::Text* LayersLabel = nullptr;
    engine::Text* TilingXLabel = nullptr;
    engine::Text* TilingYLabel = nullptr;
    engine::Text* OffsetXLabel = nullptr;
    engine::Text* OffsetYLabel = nullptr;
    engine::Text* RotShiftLabel = nullptr;
    engine::Text* ScaleShiftLabel = nullptr;
    engine::Text* DarkenLabel = nullptr;
    engine::Text* GammaLabel = nullptr;
    engine::Text* LightenLabel = nullptr;
    engine::Text* DesaturationLabel = nullptr;
    std::shared_ptr<engine::Material> DemoMandala;
    // Keeps both axes, since each slider changes one while the material receives the pair.
    engine::Vector2 tiling{1.0f, 1.0f};
    engine::Vector2 offset{0.0f, 0.0f};

protected:
    void Start() override;
};

}  // namespace orvex
