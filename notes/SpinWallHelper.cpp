/*
 * Builds a wall's outline from fixed corner offsets and tests it against the play area.
 * GetWallVertices picks the offsets by wall kind and passes them through Outline, which turns and
 * moves each corner. AreRectanglesOverlapping then looks for an edge of either outline that has
 * the whole other outline beyond it.
 */
#include "notes/SpinWallHelper.h"

#include <cmath>

namespace SpinControl {

namespace {

using engine::Vector2;
using orvex::Note;

// A wall without a position is placed on the origin; of a given position only x and y count.
Vector2 Centre(const std::optional<orvex::Point3>& position)
{
    return position ? Vector2((*position)[0], (*position)[1]) : Vector2(0, 0);
}

// The outline of fixed offsets about `centre`, turned by `angle` degrees.
WallRect Outline(const WallRect& offsets, Vector2 centre, float angle)
{
    WallRect out;
    out.va = SpinWallHelper::RotateTranslateCorner(offsets.va, centre, angle);
    out.vb = SpinWallHelper::RotateTranslateCorner(offsets.vb, centre, angle);
    out.vc = SpinWallHelper::RotateTranslateCorner(offsets.vc, centre, angle);
    out.vd = SpinWallHelper::RotateTranslateCorner(offsets.vd, centre, angle);
    return out;
}

// Corners run top left, top right, bottom right, bottom left. The overlap test pairs them as
// edges, so a new outline must keep its corners in order around the shape.
const WallRect CROUCH(-1.12368f, 1.6f, 1.12368f, 1.6f, 1.12368f, 0.066f, -1.12368f, 0.066f);
const WallRect BLOCK(-0.75f, 0.75f, 0.75f, 0.75f, 0.75f, -0.75f, -0.75f, -0.75f);
const WallRect SLIDE_RIGHT(-0.01f, 0.91f, 1.102f, 0.91f, 1.102f, -1.324f, -0.01f, -1.324f);
const WallRect SLIDE_LEFT(-1.102f, 0.91f, 0.01f, 0.91f, 0.01f, -1.324f, -1.102f, -1.324f);
const WallRect SLIDE_DIAG_ONE_HAND(-1.29f, 0.94f, -0.63f, 1.4f, 1.09f, -1.06f, 0.43f, -1.52f);
const WallRect SLIDE_DIAG_SEPARATE(0.64f, 1.4f, 1.29f, 0.94f, -0.44f, -1.52f, -1.09f, -1.06f);
const WallRect SLIDE_CENTRE(-0.31f, 1.35f, 0.31f, 1.35f, 0.31f, -1.683f, -0.31f, -1.683f);

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

SpinWallHelper::SpinWallHelper()
{
    // Half the side of the square. The outline is built once here, so a later change of
    // playAreaSize does not move it.
    const float s = playAreaSize;
    playArea = WallRect(-s, s, s, s, s, -s, -s, -s);
}

WallRect SpinWallHelper::GetWallVertices(const orvex::Crouch& wall)
{
    return Outline(CROUCH, Centre(wall.position), 0);
}
WallRect SpinWallHelper::GetWallVertices(const orvex::Square& wall) { return Outline(BLOCK, Centre(wall.position), 0); }
WallRect SpinWallHelper::GetWallVertices(const orvex::Triangle& wall)
{
    return Outline(BLOCK, Centre(wall.position), 0);
}

WallRect SpinWallHelper::GetWallVertices(const orvex::Slide& wall)
{
    // Slide types without a case below keep the centre outline.
    const WallRect* offsets = &SLIDE_CENTRE;
    switch (wall.slideType) {
    case Note::NoteType::RightHanded: offsets = &SLIDE_RIGHT; break;
    case Note::NoteType::LeftHanded: offsets = &SLIDE_LEFT; break;
    case Note::NoteType::OneHandSpecial: offsets = &SLIDE_DIAG_ONE_HAND; break;
    case Note::NoteType::SeparateHandSpecial: offsets = &SLIDE_DIAG_SEPARATE; break;
    default: break;
    }
    // Positive angles turn counterclockwise with y up, so a zRotation of 90 takes the corner
    // (0.31, 1.35) to (1.35, -0.31) about the wall's centre.
    return Outline(*offsets, Centre(wall.position), -wall.zRotation);
}

Vector2 SpinWallHelper::RotateTranslateCorner(Vector2 v, Vector2 center, float angle)
{
    const float a = angle * 0.017453292f;
    const float c = std::cos(a), s = std::sin(a);
    // The offset is turned first and moved after, so a wall turns about its own centre and not
    // about the track axis.
    return Vector2(center.x + (v.x * c - v.y * s), center.y + (v.x * s + v.y * c));
}

bool SpinWallHelper::TestAxisSeparation(Vector2 va, Vector2 vb, Vector2 vc, const std::array<Vector2, 4>& points)
{
    const Vector2 e(vb.x - va.x, vb.y - va.y);
    const Vector2 n(-e.y, e.x);
    // The normal may point into or out of the outline depending on the edge's direction; the third
    // corner tells which sign means inside.
    const bool inner = Dot(Vector2(vc.x - va.x, vc.y - va.y), n) >= 0;
    for (const Vector2& p : points)
        if ((Dot(Vector2(p.x - va.x, p.y - va.y), n) >= 0) == inner) return false;
    return true;
}

bool SpinWallHelper::AreRectanglesOverlapping(const WallRect& a, const WallRect& b)
{
    // Tries the four edges of r, each with a corner off that edge as the inner reference. A block
    // centred at x = 2 starts at 1.25, beyond the play area's right edge at 0.75, so that edge
    // separates them.
    auto separated = [](const WallRect& r, const WallRect& other) {
        const std::array<Vector2, 4> points{other.va, other.vb, other.vc, other.vd};
        return TestAxisSeparation(r.va, r.vb, r.vc, points) || TestAxisSeparation(r.va, r.vd, r.vc, points) ||
               TestAxisSeparation(r.vd, r.vc, r.va, points) || TestAxisSeparation(r.vc, r.vb, r.va, points);
    };
    // Both directions are needed: with a turned slide, the separating edge may belong to only one
    // of the two outlines.
    return !separated(a, b) && !separated(b, a);
}

}  // namespace SpinControl
