/*
 * Measures a panel's labels in picture pixels and returns one sentence for each reading problem.
 * LabelFaults sets up the mapping from the panel's local space to pixels, then Collect walks the
 * object tree depth first, reports what concerns a single label, and gathers labels and keys.
 * Overlaps are tested only after the walk, because a label can collide with something that comes
 * later in the tree. All boxes share one pixel space with y pointing down, so objects under
 * different parents compare directly.
 */
#include "engine/ui/LabelCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr int MAX_SIDE = 4096;     // as the pictures: a bigger panel is drawn coarser
constexpr float TOLERANCE = 0.5f;  // pixels: rounding, not spilling

struct Box {
    float x0, y0, x1, y1;  // pixels, y down
    bool Overlaps(const Box& o) const
    {
        // The shared area must exceed the tolerance on both axes: x ranges 0 to 10 and 9.6 to 20
        // share 0.4 pixels and do not count as overlapping.
        return std::min(x1, o.x1) - std::max(x0, o.x0) > TOLERANCE &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > TOLERANCE;
    }
};

struct Plane {
    const Transform* plane = nullptr;
    Rect area;
    float scale = 1.0f;

    Vector2 ToPixel(const Transform& from, const Vector3& local) const
    {
        // Goes through world space into the panel's local space, then moves the origin to the top
        // left and flips y. With area (-1, -0.6, 2, 1.2) and scale 100, the panel point (0, 0.6)
        // lands on pixel (100, 0).
        const Vector3 p = plane->InverseTransformPoint(from.TransformPoint(local));
        return {(p.x - area.x) * scale, (area.y + area.height - p.y) * scale};
    }
    Box Of(const Transform& from, const Rect& r) const
    {
        const Vector2 a = ToPixel(from, Vector3(r.xMin(), r.yMax(), 0.0f)),
                      b = ToPixel(from, Vector3(r.xMax(), r.yMin(), 0.0f));
        // Sorted again because a mirrored or half-turned object swaps its corners, and Overlaps
        // relies on x0 <= x1 and y0 <= y1.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
};

struct Label {
    const Text* text = nullptr;
    std::string shown;       // the text as drawn
    // Kept per line, so the empty space beside a short line does not count as covered.
    std::vector<Box> lines;  // the ink of each line
};

struct Key {
    const GameObject* object = nullptr;
    Box box;
};

bool Shown(const Text& text)
{
    return text.enabled() && text.color().a > 0.0f && CanvasGroup::EffectiveAlpha(text.gameObject()) > 0.0f;
}

struct Walk {
    const Plane& plane;
    const SnapshotStyle& style;
    float minHeight;
    const std::function<bool(const GameObject*)>& leaveOut;
};

// `board`: the canvas the object stands on (the panel, or a board of its own
// beside it), in pixels.
void Collect(const GameObject* object, const Walk& walk, Box board, std::vector<Label>& labels, std::vector<Key>& keys,
             std::vector<std::string>& faults)
{
    // Returning here skips the whole subtree. `leaveOut` is tested first because calling an empty
    // std::function throws.
    if (!object->activeInHierarchy() || (walk.leaveOut && walk.leaveOut(object))) return;
    const Plane& plane = walk.plane;
    const SnapshotStyle& style = walk.style;
    const float minHeight = walk.minHeight;
    const Transform& t = *object->transform();
    const auto* rect = object->GetComponent<RectTransform>();
    // A nested canvas becomes the board for itself and its descendants only: `board` is passed by
    // value, so siblings keep the outer one. The panel itself keeps the full picture area.
    if (rect && object->GetComponent<Canvas>() && t.parent() && object != plane.plane->gameObject())
        board = plane.Of(t, rect->rect());
    if (rect && object->GetComponent<Collider>()) keys.push_back({object, plane.Of(t, rect->rect())});
    for (const Text* text : object->GetComponents<Text>()) {
        if (!Shown(*text) || text->layout().glyphs.empty()) continue;
        Label label{text, {}, {}};
        const RichText::Layout& layout = text->layout();
        std::u32string drawn;
        // Built from the laid-out glyphs, so the fault messages quote what is drawn rather than
        // the source string.
        for (const RichText::Glyph& g : layout.glyphs) drawn += g.character;
        label.shown = RichText::EncodeUtf8(drawn);
        const std::vector<Rect> boxes = text->GlyphBoxes(style.fontUnit);
        float smallest = 1e30f;
        // Each box starts inside out, so the first glyph's minimum and maximum replace all four
        // sides.
        label.lines.assign(layout.lineWidths.size(), Box{1e30f, 1e30f, -1e30f, -1e30f});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const char32_t c = layout.glyphs[i].character;
            // Blanks leave no ink; counting them would widen a line and could report overlaps
            // nobody sees.
            if (c == U' ' || c == U'\u00A0') continue;
            const Box b = plane.Of(t, boxes[i]);
            smallest = std::min(smallest, b.y1 - b.y0);
            Box& line = label.lines[static_cast<std::size_t>(layout.glyphs[i].line)];
            line = {std::min(line.x0, b.x0), std::min(line.y0, b.y0), std::max(line.x1, b.x1), std::max(line.y1, b.y1)};
        }
        // A line of blanks only is still inside out and must go before the edge checks. This
        // shifts the indices, so it has to follow the loop that addresses lines by number.
        std::erase_if(label.lines, [](const Box& b) { return b.x1 < b.x0; });
        if (label.lines.empty()) continue;
        const std::string name = "'" + label.shown + "'";
        if (!rect) {
            // The label stays in the walk: the board, height and overlap checks do not need its
            // own rect.
            faults.push_back(name + " has no rect");
        } else {
            const Box r = plane.Of(t, rect->rect());
            for (const Box& line : label.lines) {
                if (line.x0 < r.x0 - TOLERANCE || line.x1 > r.x1 + TOLERANCE || line.y0 < r.y0 - TOLERANCE ||
                    line.y1 > r.y1 + TOLERANCE) {
                    faults.push_back(name + " leaves its rect");
                    // One fault per label is enough, however many of its lines stick out.
                    break;
                }
            }
        }
        // Past the edge of its board (a hint below the panel's foot) the
        // picture, and the player, sees nothing of it, whatever its own rect says.
        for (const Box& line : label.lines) {
            if (line.x0 < board.x0 - TOLERANCE || line.x1 > board.x1 + TOLERANCE || line.y0 < board.y0 - TOLERANCE ||
                line.y1 > board.y1 + TOLERANCE) {
                faults.push_back(name + " leaves the panel");
                break;
            }
        }
        // The lowest glyph decides, so a single small character is enough to report the label;
        // 9.34 pixels reads as "is 9.3 px high".
        if (smallest < minHeight) {
            char px[32];
            std::snprintf(px, sizeof px, "%.1f", smallest);
            faults.push_back(name + " is " + px + " px high");
        }
        labels.push_back(std::move(label));
    }
    for (std::size_t i = 0; i < t.childCount(); ++i)
        Collect(t.GetChild(i)->gameObject(), walk, board, labels, keys, faults);
}

bool IsBelow(const GameObject* object, const GameObject* ancestor)
{
    // Starts at the object itself, so a label sitting directly on the key's object counts as part
    // of the key.
    for (const Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

std::vector<std::string> LabelFaults(const GameObject* panel, const SnapshotStyle& style, float minHeightPixels,
                                     const std::function<bool(const GameObject*)>& leaveOut)
{
    std::vector<std::string> faults;
    if (!panel) return faults;
    Plane plane;
    plane.plane = panel->transform();
    if (const auto* rect = panel->GetComponent<RectTransform>()) {
        plane.area = rect->rect();
    } else {
        // Used when the panel has no rect: the nearest ancestor with both a rect and a canvas
        // lends its size, centred on the panel's origin. If there is none, this default area
        // stays.
        plane.area = Rect(-1.0f, -0.6f, 2.0f, 1.2f);
        for (const Transform* t = panel->transform(); t; t = t->parent())
            if (const auto* r = t->gameObject()->GetComponent<RectTransform>();
                r && t->gameObject()->GetComponent<Canvas>()) {
                const Vector2 size = r->rect().size();
                plane.area = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
                break;
            }
    }
    // Must come before the scale, which divides by both sides.
    if (plane.area.width <= 0 || plane.area.height <= 0) return faults;
    // The smallest of the three wins: at 1000 pixels per unit, a panel 8 units wide and 2 high
    // gets 4096 / 8 = 512.
    plane.scale = std::min({style.pixelsPerUnit, MAX_SIDE / plane.area.width, MAX_SIDE / plane.area.height});
    std::vector<Label> labels;
    std::vector<Key> keys;
    const Box whole{0.0f, 0.0f, plane.area.width * plane.scale, plane.area.height * plane.scale};
    Collect(panel, Walk{plane, style, minHeightPixels, leaveOut}, whole, labels, keys, faults);
    for (std::size_t a = 0; a < labels.size(); ++a) {
        const std::string name = "'" + labels[a].shown + "'";
        // Starting after `a` tests each pair once and never a label against itself.
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            bool overlap = false;
            for (const Box& p : labels[a].lines)
                for (const Box& q : labels[b].lines) overlap = overlap || p.Overlaps(q);
            if (overlap) faults.push_back(name + " overlaps '" + labels[b].shown + "'");
        }
        for (const Key& key : keys) {
            // A key's own caption is meant to lie on it.
            if (IsBelow(labels[a].text->gameObject(), key.object)) continue;
            bool overlap = false;
            for (const Box& p : labels[a].lines) overlap = overlap || p.Overlaps(key.box);
            if (overlap) faults.push_back(name + " lies over the key '" + key.object->name() + "'");
        }
    }
    return faults;
}

}  // namespace engine
