#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the minimum corner, width and height
// grow right and up. Used for sprite rects, texture coordinates, viewports
// and widget rectangles.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return width < 0 ? x + width : x; }
    float yMin() const { return height < 0 ? y + height : y; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMax() const { return height < 0 ? y : y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones, as the engine's.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    bool Overlaps(const Rect& o) const
    {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    static constexpr Rect zero() { return {}; }
};

inline bool operator==(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
