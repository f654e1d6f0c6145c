/*
 * Draws an object and its children, as they stand on a world-space canvas, into a texture on the
 * CPU, and can save it as a PNG. SnapshotCanvas fixes plane, area and scale in a View, then
 * DrawTree sends images through ImageSampler and texts through stb_truetype, all blended into one
 * Canvas2D. Group alpha and key tints are multiplied in on the way. Rows run top down while
 * drawing and are flipped at the end for the texture. Loaded fonts stay in a static map between
 * snapshots; glyph bitmaps and tints last for one snapshot.
 */
#include "engine/ui/CanvasSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

constexpr int MAX_SIDE = 4096;  // pixels: a bigger rectangle is drawn at a coarser scale

// A loaded font file, kept for the process: snapshots come one after another.
struct Font {
    // info points into these bytes, so they must stay unchanged and in place for as long as info
    // is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
};

// Reads and parses a file at the first request for its path. A failure is remembered too: the
// entry stays with ok false and the file is not tried again in this process.
const Font& LoadFont(const std::string& path)
{
    static std::mutex mutex;
    // A std::map keeps its nodes in place when others are added, so the returned reference and the
    // pointers inside info stay valid after the lock is released.
    static std::map<std::string, Font> fonts;
    std::lock_guard lock(mutex);
    auto [it, added] = fonts.try_emplace(path);
    Font& font = it->second;
    if (added) {
        std::ifstream in(path, std::ios::binary);
        font.data.assign(std::istreambuf_iterator<char>(in), {});
        // The empty check comes first because stb_truetype reads the header from the data without
        // knowing its length. Index 0 picks the first font of a collection.
        font.ok = !font.data.empty() &&
                  stbtt_InitFont(&font.info, font.data.data(), stbtt_GetFontOffsetForIndex(font.data.data(), 0)) != 0;
    }
    return font;
}

// The picture being drawn: straight colours, row 0 at the top.
struct Canvas2D {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    // Source-over blending, clipped to the picture, so callers may pass coordinates outside it. A
    // red of 1.0 at alpha 0.5 over an opaque 0.2 gives 0.6, and the alpha stays 1.
    void Blend(int x, int y, const Color& c)
    {
        if (x < 0 || y < 0 || x >= width || y >= height || c.a <= 0.0f) return;
        Color& d = pixels[static_cast<std::size_t>(y) * width + x];
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        d.r = c.r * a + d.r * (1.0f - a);
        d.g = c.g * a + d.g * (1.0f - a);
        d.b = c.b * a + d.b * (1.0f - a);
        d.a = a + d.a * (1.0f - a);
    }
};

// Where the drawn object's plane maps to pixels.
struct View {
    const Transform* plane = nullptr;
    Rect area;           // in the plane's units
    float scale = 1.0f;  // pixels per plane unit

    // Flips y, since the plane's y runs up and pixel rows run down; depth off the plane is
    // dropped. With an area from (-50, -25) of size 100 by 50 at scale 2, the local origin lands
    // on pixel position (100, 50).
    Vector2 ToPixel(const Vector3& world) const
    {
        const Vector3 local = plane->InverseTransformPoint(world);
        return {(local.x - area.x) * scale, (area.y + area.height - local.y) * scale};
    }
};

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The colour of an image at (u, v) of its rectangle, v upwards. What the
// image draws with is looked up once; each pixel then only samples it.
class ImageSampler {
public:
    ImageSampler(const Graphic& graphic, const Color& tint) : m_colour(Times(graphic.color(), tint))
    {
        const Material* material = graphic.material.get();
        // Both properties must be there; a material with just one of them is drawn without a
        // gradient.
        m_gradient = material && material->HasProperty("_TopColor") && material->HasProperty("_BottomColor");
        if (m_gradient) {
            m_bottom = material->GetColor("_BottomColor");
            m_top = material->GetColor("_TopColor");
        }
        if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
            m_texture = std::dynamic_pointer_cast<Texture2D>(raw->texture());
            m_uv = raw->uvRect;
            m_raw = true;
        } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            // The width check keeps At from dividing by zero for an empty texture; such a sprite
            // is drawn as a plain colour.
            if (const auto sprite = image->sprite(); sprite && sprite->texture() && sprite->texture()->width() > 0) {
                m_texture = sprite->texture();
                m_uv = sprite->textureRect();
            }
        }
    }

    Color At(float u, float v) const
    {
        Color c = m_colour;
        if (m_gradient) c = Times(c, Color::Lerp(m_bottom, m_top, v));
        if (!m_texture) return c;
        const Texture2D& t = *m_texture;
        // A raw image's uvRect is already in texture fractions, while a sprite's textureRect is in
        // pixels and has to be divided by the texture size. A sprite starting at pixel 64 of a
        // texture 256 wide starts at 0.25.
        if (m_raw) return Times(c, t.GetPixelBilinear(m_uv.x + u * m_uv.width, m_uv.y + v * m_uv.height));
        return Times(c, t.GetPixelBilinear((m_uv.x + u * m_uv.width) / static_cast<float>(t.width()),
                                           (m_uv.y + v * m_uv.height) / static_cast<float>(t.height())));
    }

private:
    Color m_colour, m_bottom, m_top;
    bool m_gradient = false, m_raw = false;
    std::shared_ptr<const Texture2D> m_texture;
    Rect m_uv;
};

void DrawImage(Canvas2D& out, const View& view, const Graphic& graphic, const Color& tint, float alpha)
{
    const auto* rect = graphic.gameObject()->GetComponent<RectTransform>();
    if (!rect) return;  // an image without a rectangle covers nothing
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Starts inside out so that the first corner sets both bounds. The result is the box around
    // the four corners in pixels, and that box is what gets filled, also for a turned rectangle.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const Vector3& corner : corners) {
        const Vector2 p = view.ToPixel(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const ImageSampler sample(graphic, tint);
    // Clipped to the picture before the loops, so a huge rectangle costs no more than the
    // picture's own pixels.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              x1 = std::min(out.width, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
              y1 = std::min(out.height, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y < y1; ++y) {
        const float cy = y + 0.5f;
        // A pixel belongs to the box when its centre does, with the far edge left out, so two
        // boxes sharing an edge never both paint the same pixel. A box from x 0.6 to 2.5 visits
        // pixels 0 to 2 and paints just pixel 1, whose centre is 1.5.
        if (cy < lo.y || cy >= hi.y) continue;
        // Measured from the bottom edge, since v runs up while y runs down.
        const float v = (hi.y - cy) / (hi.y - lo.y);
        for (int x = x0; x < x1; ++x) {
            const float cx = x + 0.5f;
            if (cx < lo.x || cx >= hi.x) continue;
            Color c = sample.At((cx - lo.x) / (hi.x - lo.x), v);
            c.a *= alpha;
            out.Blend(x, y, c);
        }
    }
}

// The colour in force at each byte of a rich text, from its <color=…>,
// <#…> and </color> tags (the layout drops the tags, the glyphs keep their
// byte offsets).
std::vector<Color> ColoursOfBytes(const std::string& text, const Color& base, bool richText)
{
    // One entry per byte, not per character, because glyphs look their colour up by byte offset.
    std::vector<Color> out(text.size(), base);
    if (!richText) return out;
    // The base colour stays at the bottom and is never popped, so back() is valid even after a
    // surplus closing tag.
    std::vector<Color> stack{base};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                std::string inner = text.substr(i + 1, close - i - 1);
                std::string lower = inner;
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                std::string value;
                if (lower.rfind("color=", 0) == 0 || lower.rfind("colour=", 0) == 0)
                    value = inner.substr(inner.find('=') + 1);
                else if (!inner.empty() && inner[0] == '#')
                    value = inner;
                if (!value.empty()) {
                    // Drops the first and last character of a quoted value: a quoted red is 5
                    // characters long and becomes the 3 between the quotes.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                        value = value.substr(1, value.size() - 2);
                    Color c;
                    if (ColorUtility::TryParseHtmlString(value, c)) {
                        // Carries the text's own fade into the tag's colour: with a base alpha of
                        // 0.5, an opaque tag colour is drawn at 0.5.
                        c.a *= base.a;
                        stack.push_back(c);
                    }
                } else if (lower == "/color" || lower == "/colour") {
                    if (stack.size() > 1) stack.pop_back();
                }
            }
        }
        // Written after the tag is handled, so the bytes of an opening tag already carry the new
        // colour. They don't show, as the layout makes no glyphs from them.
        out[i] = stack.back();
    }
    return out;
}

// The glyph bitmaps one snapshot has rasterised, by code point and scales:
// a panel's texts repeat the same letters at the same sizes.
class GlyphCache {
public:
    struct Bitmap {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        bool ok = false;
    };

    // The returned reference stays valid while more glyphs are added, because map nodes do not
    // move. The font is not part of the key, so one cache must serve one font only.
    const Bitmap& Get(const Font& font, int codepoint, float scaleX, float scaleY)
    {
        // The scales are compared by their bits, so a bitmap is reused only for exactly equal
        // scales.
        const auto key =
            std::make_tuple(codepoint, std::bit_cast<std::uint32_t>(scaleX), std::bit_cast<std::uint32_t>(scaleY));
        auto [it, added] = m_bitmaps.try_emplace(key);
        Bitmap& b = it->second;
        if (added) {
            unsigned char* bitmap =
                stbtt_GetCodepointBitmap(&font.info, scaleX, scaleY, codepoint, &b.w, &b.h, &b.xoff, &b.yoff);
            // A glyph without a bitmap keeps ok false and is not rasterised again. The pixels are
            // copied so that stb's own buffer can be freed at once.
            if (bitmap) {
                b.ok = true;
                b.pixels.assign(bitmap, bitmap + static_cast<std::size_t>(std::max(b.w, 0)) * std::max(b.h, 0));
                stbtt_FreeBitmap(bitmap, nullptr);
            }
        }
        return b;
    }

private:
    std::map<std::tuple<int, std::uint32_t, std::uint32_t>, Bitmap> m_bitmaps;
};

void DrawText(Canvas2D& out, const View& view, const Text& text, const Color& tint, float alpha, const Font& font,
              const SnapshotStyle& style, GlyphCache& glyphs)
{
    if (!font.ok || text.text().empty()) return;
    const RichText::Layout& layout = text.layout();
    if (layout.glyphs.empty()) return;
    // Every glyph in the box the text's layout gives it, so the picture shows what the layout measures.
    const std::vector<Rect> boxes = text.GlyphBoxes(style.fontUnit);
    // Group alpha goes in here once; coloured tags pick it up through the base alpha they are
    // multiplied with.
    const Color base = Times(Times(text.color(), tint), Color(1, 1, 1, alpha));
    const std::vector<Color> colours = ColoursOfBytes(text.text(), base, text.richText);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const RichText::Glyph& glyph = layout.glyphs[i];
        // Spaces and the object replacement character have a place in the layout but no letter to
        // draw.
        if (glyph.character == U' ' || glyph.character == U'\uFFFC') continue;
        const Rect& box = boxes[i];
        // Two opposite corners are enough to place a letter; it is drawn upright between them,
        // whatever the text's own rotation. Taking absolute sizes here and the smaller x below
        // keeps a mirrored text in its box, though its letters are not mirrored.
        const Vector2 topLeft = view.ToPixel(text.transform()->TransformPoint(Vector3(box.xMin(), box.yMax(), 0.0f)));
        const Vector2 bottomRight =
            view.ToPixel(text.transform()->TransformPoint(Vector3(box.xMax(), box.yMin(), 0.0f)));
        const float heightPx = std::fabs(bottomRight.y - topLeft.y);
        const float slot = std::fabs(bottomRight.x - topLeft.x);
        // Less than a pixel high: nothing readable would come out, and the scales below would be
        // close to zero.
        if (heightPx < 1.0f) continue;
        const float fontScale = stbtt_ScaleForPixelHeight(&font.info, heightPx);
        // Descent is negative in font units, so the baseline ends up above the box's bottom. For a
        // box 20 pixels high with ascent 1500 and descent -500, the scale is 0.01 and the baseline
        // lies 5 pixels above the bottom.
        const float baseline = std::max(topLeft.y, bottomRight.y) + descent * fontScale;
        // The layout's advances are even and narrower than most letters: a
        // letter wider than its advance is narrowed to it, so none runs into the next.
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, static_cast<int>(glyph.character), &advance, &bearing);
        // An advance of 1000 at scale 0.02 needs 20 pixels; in a slot of 15 the width scale drops
        // to 0.015 while the height keeps 0.02. The test for a positive advance avoids dividing by
        // zero.
        const float scaleX = advance > 0 ? std::min(fontScale, slot / static_cast<float>(advance)) : fontScale;
        const GlyphCache::Bitmap& rasterised = glyphs.Get(font, static_cast<int>(glyph.character), scaleX, fontScale);
        if (!rasterised.ok) continue;
        const unsigned char* bitmap = rasterised.pixels.data();
        const int w = rasterised.w, h = rasterised.h, xoff = rasterised.xoff, yoff = rasterised.yoff;
        // Centres a letter narrower than its slot: 20 pixels in a slot of 30 start 5 pixels in. A
        // narrowed letter fills its slot and gets no offset.
        const float penX = std::min(topLeft.x, bottomRight.x) + (slot - advance * scaleX) * 0.5f;
        const Color colour = glyph.sourceIndex < colours.size() ? colours[glyph.sourceIndex] : base;
        // The pen is rounded to whole pixels, so one cached bitmap fits every place the letter
        // appears. The bitmap's offsets lead from the pen on the baseline to its top left corner,
        // y downwards.
        const int ox = static_cast<int>(std::lround(penX)) + xoff, oy = static_cast<int>(std::lround(baseline)) + yoff;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Color c = colour;
                // The bitmap holds coverage from 0 to 255, which becomes alpha and smooths the
                // edges.
                c.a *= bitmap[y * w + x] / 255.0f;
                out.Blend(ox + x, oy + y, c);
            }
        }
    }
}

// The colour each key's state tints its target graphic with, so a greyed key
// looks greyed and a pressed one darker, as a player sees them.
using StateTints = std::unordered_map<const Graphic*, Color>;

Color StateColour(const Selectable& key)
{
    switch (key.currentSelectionState()) {
    case SelectionState::Highlighted: return key.colors.highlightedColor;
    case SelectionState::Pressed: return key.colors.pressedColor;
    case SelectionState::Selected: return key.colors.selectedColor;
    case SelectionState::Disabled: return key.colors.disabledColor;
    // Leaves the switch for the shared return below, which also covers a value outside the listed
    // states.
    case SelectionState::Normal: break;
    }
    return key.colors.normalColor;
}

// Collected once per snapshot, so drawing needs one lookup per graphic instead of a search through
// the keys. If several keys share a target graphic, the last one listed wins.
StateTints TintsOfKeys()
{
    StateTints tints;
    for (const Selectable* key : Selectable::allSelectables()) {
        if (key->transition != SelectableTransition::ColorTint || !key->isActiveAndEnabled()) continue;
        if (const Graphic* target = key->targetGraphic.get())
            tints[target] = StateColour(*key) * key->colors.colorMultiplier;
    }
    return tints;
}

// Draws an object's own graphics first and then its children in order, so children cover their
// parent and later siblings cover earlier ones. An inactive object ends its whole branch.
void DrawTree(Canvas2D& out, const View& view, const GameObject* object, const Font& font, const SnapshotStyle& style,
              const StateTints& tints, GlyphCache& glyphs)
{
    if (!object->activeInHierarchy()) return;
    // Climbs past the object the snapshot started from, so a faded group further up the canvas
    // still dims the picture.
    const float alpha = CanvasGroup::EffectiveAlpha(object);
    for (const Graphic* graphic : object->GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        const auto tint = tints.find(graphic);
        const Color& colour = tint == tints.end() ? Color::white : tint->second;
        if (const auto* text = dynamic_cast<const Text*>(graphic))
            DrawText(out, view, *text, colour, alpha, font, style, glyphs);
        else
            DrawImage(out, view, *graphic, colour, alpha);
    }
    const Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        DrawTree(out, view, t->GetChild(i)->gameObject(), font, style, tints, glyphs);
}

// The nearest canvas, the object's own included, decides alone: if it is not in world space the
// answer is null, even with a world-space canvas further up.
const Canvas* WorldCanvasOf(const GameObject* object)
{
    for (const Transform* t = object->transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>())
            return canvas->renderMode == RenderMode::WorldSpace ? canvas : nullptr;
    return nullptr;
}

}  // namespace

std::string DefaultFontPath()
{
    // An empty variable counts as unset. It is read on each call, so a change applies to the next
    // snapshot that names no font.
    if (const char* path = std::getenv("ORVEX_FONT_PATH"); path && *path) return path;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Returns null for a null object, for one not on a world-space canvas and for an area without
// width or height. A font that fails to load only leaves the texts out; images are still drawn.
std::shared_ptr<Texture2D> SnapshotCanvas(const GameObject* object, const SnapshotStyle& style)
{
    if (!object) return nullptr;
    const Canvas* canvas = WorldCanvasOf(object);
    if (!canvas) return nullptr;
    View view;
    view.plane = object->transform();
    if (const auto* rect = object->GetComponent<RectTransform>()) {
        view.area = rect->rect();
    } else {
        // No rectangle of its own: the canvas's size, about the object.
        const auto* canvasRect = canvas->gameObject()->GetComponent<RectTransform>();
        const Vector2 size = canvasRect ? canvasRect->rect().size() : Vector2(1.0f, 1.0f);
        // Centred on the object: a canvas of 200 by 100 gives an area from (-100, -50) to (100,
        // 50).
        view.area = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
    }
    if (view.area.width <= 0 || view.area.height <= 0) return nullptr;
    // One scale for both axes keeps the proportions. An area 1000 units wide at 10 pixels per unit
    // would need 10000 pixels, so the scale falls to 4.096 and the width to 4096. The division
    // relies on the check for an empty area above.
    view.scale = std::min({style.pixelsPerUnit, MAX_SIDE / view.area.width, MAX_SIDE / view.area.height});
    Canvas2D out;
    // At least one pixel each way, so a very thin area still gives a valid picture.
    out.width = std::max(1, static_cast<int>(std::lround(view.area.width * view.scale)));
    out.height = std::max(1, static_cast<int>(std::lround(view.area.height * view.scale)));
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, style.background);
    const Font& font = LoadFont(style.fontPath.empty() ? DefaultFontPath() : style.fontPath);
    GlyphCache glyphs;
    DrawTree(out, view, object, font, style, TintsOfKeys(), glyphs);

    auto texture = std::make_shared<Texture2D>(out.width, out.height, TextureFormat::RGBA32, false);
    std::vector<Color> bottomUp(out.pixels.size());
    // The texture takes its rows from the bottom up, so the order is reversed: in a picture 3 rows
    // high, row 0 goes to row 2.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width, out.width,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(out.height - 1 - y) * out.width);
    texture->SetPixels(bottomUp);
    return texture;
}

// Both early returns come before the file is opened, so a failed snapshot or encoding leaves an
// existing file as it was. A file that cannot be opened puts the stream in a failed state, which
// the last line returns as false.
bool SaveCanvasSnapshot(const GameObject* object, const std::filesystem::path& file, const SnapshotStyle& style)
{
    const auto texture = SnapshotCanvas(object, style);
    if (!texture) return false;
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace engine
