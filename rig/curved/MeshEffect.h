#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Graphic.h"
#include "rig/curved/ArcwellGUI.h"

namespace orvex::ArcwellGUI {

// The matrices between a graphic and its curved canvas, and the bend of one
// vertex through them: into canvas space, onto the curve, back.
struct CanvasSpace {
    engine::Matrix4x4 myLocalToWorld;
    engine::Matrix4x4 parentWorldToLocal;
    engine::Matrix4x4 myLocalToParent;
    engine::Matrix4x4 myParentToLocal;

    void Compute(const engine::Component& graphic, const ArcwellGUI& canvas);
    engine::Vector3 BendPosition(const engine::Vector3& p, ShapeType shape, const ArcwellGUI& canvas) const;
};

// Cuts a graphic's quads into strips and bends them onto its canvas's curve
// when the graphic rebuilds its mesh. Text keeps its four vertices a glyph:
// only quads wider (taller) than a segment of the graphic are cut.
class MeshEffect : public engine::Behaviour, public engine::IMeshModifier {
public:
    int nbSlices = 0;
    float xTesselationLimit = 0.0f;
    float yTesselationLimit = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    ShapeType shapeType = ShapeType::Horizontal;
    CanvasSpace space;
    engine::Handle<ArcwellGUI> myArcwellUI;

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    std::vector<engine::UIVertex> m_source;
    std::vector<engine::UIVertex> m_cut;
    std::vector<engine::UIVertex> m_cut2;
    bool m_warnedPartialQuad = false;
};

// Bends the caret image's vertices in place, without cutting them.
class IFTickMesh : public engine::Behaviour, public engine::IMeshModifier {
public:
    ShapeType shapeType = ShapeType::Horizontal;
    CanvasSpace space;
    engine::Handle<ArcwellGUI> myArcwellGUI;

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    bool m_lookedUp = false;
};

}  // namespace orvex::ArcwellGUI
