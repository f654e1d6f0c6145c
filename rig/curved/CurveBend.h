#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "rig/curved/CurveTypes.h"

namespace orvex::ArcwellGUI {

// The geometry of a curved canvas, apart from any scene: the segment count,
// the radius, the bend of a canvas-space point and its inverse, and the cut
// of a quad into strips. All of it in single precision, as the meshes are.
namespace CurveBend {

// Degrees to radians as the bends have always used it (not Mathf::Deg2Rad,
// whose last bit differs).
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float TWO_PI = 6.2831855f;
constexpr int MAX_QUALITY = 5;
constexpr int MAX_STRIPS = 4096;

// Quality 6 would divide by zero and higher ones count backwards, so the
// quality is held to 0..5.
int ClampQuality(int quality);
// max(4, |trunc(angle / ((6 - quality) * 5))|) with the quality clamped.
int SegmentCount(int angle, int quality);

// The canvas width (height for Vertical) over the angle in radians, with the
// angle's sign; 1 for an unknown shape. Not finite at angle 0: callers test it.
float Radius(ShapeType shape, float width, float height, int angle);

// Moves a canvas-space point of the flat plane z = 0 onto the curve; the
// point's own z is dropped. Angle 0 or an unknown shape returns it unchanged.
engine::Vector3 Bend(const engine::Vector3& p, ShapeType shape, float width, float height, int angle);

// The flat canvas point (x, y) whose bend is the canvas-space point q, for a
// curve centred on `center` = (0, 0, -radius). False for an unknown shape.
bool Unbend(const engine::Vector3& q, ShapeType shape, float width, float height, int angle,
            const engine::Vector3& center, engine::Vector2& flat);

float Sign(float v);

// Cuts one quad (bottom-left, top-left, top-right, bottom-right) into equal
// strips no wider (Horizontal: along x) or taller (Vertical: along y) than
// `limit`, appending the result to `out`; a quad within the limit, or any
// other shape, is appended unchanged. New vertices lie at z 0 with the
// interface normal, no tangent and only the first texture coordinates; the
// bottom edge takes the bottom-left colour, the top edge the top-left one.
void TesselateQuad(const engine::UIVertex quad[4], ShapeType along, float limit, std::vector<engine::UIVertex>& out);

}  // namespace CurveBend
}  // namespace orvex::ArcwellGUI
