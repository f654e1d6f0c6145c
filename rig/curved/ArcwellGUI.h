#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "rig/curved/CurveTypes.h"

namespace orvex::ArcwellGUI {

// Bends a world-space canvas around the viewer. It holds the curve; every
// graphic under it carries a MeshEffect that re-bends its mesh whenever it
// rebuilds, so any change here goes through SetUIAngle, which rebuilds them.
class ArcwellGUI : public engine::Behaviour {
public:
    int uiAngle = 0;  // degrees the canvas width (Vertical: height) spans; negative bends the other way
    ShapeType shape = ShapeType::Horizontal;
    int qualityLevel = 0;  // 0..5, higher cuts more segments
    InputMethod inputMethod = InputMethod::Mouse;

    // Canvas width (Vertical: height) over the angle in radians, signed like the angle.
    float GetRadius() const;
    // The segments the curve is cut into at the current angle and quality.
    int SegmentCount() const;
    // The canvas rectangle's size in its own units.
    engine::Vector2 CanvasSize() const;

    int Quality() const { return qualityLevel; }
    void Quality(int value) { SetQualityLevel(value); }
    int Angle() const { return uiAngle; }
    // Rebuilds even when the angle is unchanged.
    void Angle(int value) { SetUIAngle(value); }
    ShapeType Shape() const { return shape; }
    void Shape(ShapeType value) { SetShape(value); }
    InputMethod Input() const { return inputMethod; }
    void Input(InputMethod value) { SetInputMethod(value); }

    // Each does nothing for the value it already has.
    void SetQualityLevel(int value);
    void SetShape(ShapeType value);
    void SetInputMethod(InputMethod value);
    // Stores the angle and rebuilds every graphic under the canvas, inactive ones too.
    void SetUIAngle(int newAngle);

    // Equips the canvas: a MeshEffect on every graphic that has no bend of its
    // own, and a caret of our own on every input field.
    void AddCustomMeshEffectToChildren();
    // Takes the bends and carets off again, then this component.
    void RemoveCustomMeshEffectToChildren();

    // Asks every graphic under the canvas, inactive ones too, to rebuild.
    void RebuildGraphics();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvex::ArcwellGUI
