#pragma once

#include <array>

#include "chartdata/ChartCollections.h"
#include "engine/math/Vector2.h"

namespace SpinControl {

// The outline of a wall across the track: four corners in order around it
// (x across, y up, chart units about the standing height).
struct WallRect {
    engine::Vector2 va, vb, vc, vd;
    WallRect() = default;
    WallRect(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy)
        : va(ax, ay),
          vb(bx, by),
          vc(cx, cy),
          vd(dx, dy)
    {
    }
};

// Whether a wall of a chart crosses the space in front of the body. A wall
// whose outline misses the play area (a 1.5 m square about the track axis
// at the standing height) is cosmetic: it never touches a player who keeps
// to that square, so it may be left off the track.
class SpinWallHelper {
public:
    float playAreaSize = 0.75f;
    WallRect playArea;

    SpinWallHelper();

    bool IsCosmetic(const orvex::Crouch& wall) const { return IsCosmetic(GetWallVertices(wall)); }
    bool IsCosmetic(const orvex::Slide& wall) const { return IsCosmetic(GetWallVertices(wall)); }
    bool IsCosmetic(const orvex::Square& wall) const { return IsCosmetic(GetWallVertices(wall)); }
    bool IsCosmetic(const orvex::Triangle& wall) const { return IsCosmetic(GetWallVertices(wall)); }
    bool IsCosmetic(const WallRect& outline) const { return !AreRectanglesOverlapping(outline, playArea); }

    // The outlines are fixed corner offsets about the wall's chart x and y;
    // slides turn by their zRotation the other way round (−zRotation).
    static WallRect GetWallVertices(const orvex::Crouch& wall);
    static WallRect GetWallVertices(const orvex::Slide& wall);
    static WallRect GetWallVertices(const orvex::Square& wall);
    static WallRect GetWallVertices(const orvex::Triangle& wall);

    static engine::Vector2 RotateTranslateCorner(engine::Vector2 v, engine::Vector2 center, float angle);
    static bool AreRectanglesOverlapping(const WallRect& a, const WallRect& b);
    // True when the edge va→vb has every point on the far side from vc (its
    // own outline's inner side). A point on the edge line counts as inner.
    static bool TestAxisSeparation(engine::Vector2 va, engine::Vector2 vb, engine::Vector2 vc,
                                   const std::array<engine::Vector2, 4>& points);
};

}  // namespace SpinControl
