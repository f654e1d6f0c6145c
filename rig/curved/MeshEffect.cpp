/*
 * Bends UI meshes onto a curved canvas at the moment a graphic rebuilds them. Both modifiers find
 * the canvas above their object, refresh the matrices in their CanvasSpace, then send vertex
 * positions through canvas space and back. MeshEffect first cuts wide or tall quads, because a
 * flat quad only follows a curve at its corners; IFTickMesh skips the cutting and edits the
 * vertices where they are.
 */
#include "rig/curved/MeshEffect.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "rig/curved/CurveBend.h"

namespace orvex::ArcwellGUI {

using engine::UIVertex;

void CanvasSpace::Compute(const engine::Component& graphic, const ArcwellGUI& canvas)
{
    myLocalToWorld = graphic.transform()->localToWorldMatrix();
    parentWorldToLocal = canvas.transform()->worldToLocalMatrix();
    // Applied right to left: graphic to world, then world to canvas. BendPosition needs this
    // product and its inverse, so Compute must run first, and again after either transform moves.
    myLocalToParent = parentWorldToLocal * myLocalToWorld;
    myParentToLocal = myLocalToParent.inverse();
}

engine::Vector3 CanvasSpace::BendPosition(const engine::Vector3& p, ShapeType shape, const ArcwellGUI& canvas) const
{
    const engine::Vector2 size = canvas.CanvasSize();
    const engine::Vector3 onCanvas = myLocalToParent.MultiplyPoint3x4(p);
    const engine::Vector3 bent = CurveBend::Bend(onCanvas, shape, size.x, size.y, canvas.uiAngle);
    return myParentToLocal.MultiplyPoint3x4(bent);
}

void MeshEffect::ModifyMesh(engine::VertexHelper& vh)
{
    ArcwellGUI* canvas = gameObject()->GetComponentInParent<ArcwellGUI>(true);
    myArcwellUI = canvas;
    if (!canvas) return;
    shapeType = canvas->shape;
    // Leaving before Clear keeps the flat mesh intact for the other shapes.
    if (shapeType != ShapeType::Horizontal && shapeType != ShapeType::Vertical && shapeType != ShapeType::Sphere)
        return;

    space.Compute(*this, *canvas);
    const engine::Rect own = engine::RectTransform::Of(gameObject())->rect();
    width = own.width;
    height = own.height;
    nbSlices = canvas->SegmentCount();
    // The limit is relative to this graphic, not to the canvas: 400 wide with 20 segments gives
    // 20, so a 12 wide glyph stays whole.
    xTesselationLimit = width / static_cast<float>(nbSlices);
    yTesselationLimit = height / static_cast<float>(nbSlices);

    // The vertices must be copied out before Clear empties the helper.
    vh.GetUIVertexStream(m_source);
    vh.Clear();
    // With 10 vertices, 2 are dropped and the first 8 go on as two quads.
    if (m_source.size() % 4 != 0) {
        // A stream is whole quads; a stray tail cannot be cut or drawn as one.
        if (!m_warnedPartialQuad)
            engine::Log::Warning("MeshEffect on '" + gameObject()->name() + "' dropped " +
                                 std::to_string(m_source.size() % 4) + " vertices that make no whole quad");
        m_warnedPartialQuad = true;
        m_source.resize(m_source.size() - m_source.size() % 4);
    }

    // The sphere is cut both ways: first into columns, then each column into rows.
    const std::vector<UIVertex>* quads = &m_source;
    m_cut.clear();
    const ShapeType first = shapeType == ShapeType::Vertical ? ShapeType::Vertical : ShapeType::Horizontal;
    const float firstLimit = first == ShapeType::Vertical ? yTesselationLimit : xTesselationLimit;
    // Input and output are separate vectors, since growing the one being read would invalidate the
    // pointer passed in.
    for (size_t i = 0; i < quads->size(); i += 4) CurveBend::TesselateQuad(&(*quads)[i], first, firstLimit, m_cut);
    quads = &m_cut;
    if (shapeType == ShapeType::Sphere) {
        m_cut2.clear();
        for (size_t i = 0; i < m_cut.size(); i += 4)
            CurveBend::TesselateQuad(&m_cut[i], ShapeType::Vertical, yTesselationLimit, m_cut2);
        quads = &m_cut2;
    }

    // Bending comes last because the cuts are made along the flat quad's own axes. Only the
    // position changes; the rest of each vertex is carried over.
    for (size_t i = 0; i < quads->size(); i += 4) {
        UIVertex quad[4];
        for (int k = 0; k < 4; ++k) {
            quad[k] = (*quads)[i + static_cast<size_t>(k)];
            quad[k].position = space.BendPosition(quad[k].position, shapeType, *canvas);
        }
        vh.AddUIVertexQuad(quad);
    }
}

void IFTickMesh::ModifyMesh(engine::VertexHelper& vh)
{
    // The search runs once and even an empty result is remembered, so the canvas has to be a
    // parent by the first rebuild.
    if (!m_lookedUp) {
        myArcwellGUI = gameObject()->GetComponentInParent<ArcwellGUI>(true);
        m_lookedUp = true;
    }
    ArcwellGUI* canvas = myArcwellGUI.get();
    if (!canvas) return;
    shapeType = canvas->shape;
    space.Compute(*this, *canvas);
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        UIVertex v;
        vh.PopulateUIVertex(v, i);
        v.position = space.BendPosition(v.position, shapeType, *canvas);
        vh.SetUIVertex(v, i);
    }
}

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(
    orvex::ArcwellGUI::IFTickMesh,
    "only the caret of an input field on a curved canvas carries it, and no canvas of the game is curved");
ENGINE_DORMANT_COMPONENT(
    orvex::ArcwellGUI::MeshEffect,
    "only a curved canvas's ArcwellGUI gives it to its graphics, and no canvas of the game is curved");
