/*
 * Turns text into a cached layout and derives glyph boxes, caret positions and mesh quads from it.
 * Methods that need glyphs go through layout(), which builds again only when one of its inputs has
 * changed. Layout measures are in font units; fontUnit gives the scale to local units that
 * GlyphBoxes uses, and pixelsPerUnit scales the caret to pixels.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Text::setText(const std::string& text)
{
    if (text == m_text) return;
    m_text = text;
    SetVerticesDirty();
}

// Inputs are compared on each call because richText and fitToRect are public fields with no setter
// to mark the cache stale. The returned reference is to the cached member, so a later call after a
// change overwrites what it shows.
const RichText::Layout& Text::layout() const
{
    Vector2 box(-1.0f, -1.0f);  // no fitting
    const RectTransform* rt = rectTransform();
    if (fitToRect && rt) {
        const float unit = fontUnit();
        const Rect r = rt->rect();
        // The rect is converted to font units, the measure the fit works in: at 0.0016 per unit, a
        // width of 0.32 becomes 200.
        box = {std::fabs(r.width) / unit, std::fabs(r.height) / unit};
    }
    if (m_layoutSize != m_fontSize || m_layoutText != m_text || m_layoutRich != richText || m_layoutBox != box) {
        m_layout = box.x < 0.0f ? RichText::LayOut(m_text, m_fontSize, richText)
                                : RichText::Fit(m_text, m_fontSize, richText, box.x, box.y);
        m_layoutText = m_text;
        m_layoutSize = m_fontSize;
        m_layoutRich = richText;
        m_layoutBox = box;
    }
    return m_layout;
}

float Text::fontUnit() const
{
    const Canvas* c = canvas();
    return c && c->renderMode == RenderMode::WorldSpace ? WORLD_FONT_UNIT : 1.0f;
}

std::vector<Rect> Text::GlyphBoxes(float unit) const
{
    const RichText::Layout& l = layout();
    std::vector<Rect> boxes;
    boxes.reserve(l.glyphs.size());
    // The block's anchor: a point of the rect by the alignment, or the object's origin.
    int column = 1, row = 1;  // 0 left/top, 1 centre, 2 right/bottom
    Vector2 anchor(0.0f, 0.0f);
    if (const RectTransform* rt = rectTransform()) {
        // Relies on the enum listing three alignments per row. Center is 4, giving column 1 and
        // row 1; BottomRight is 8, giving 2 and 2.
        const int a = static_cast<int>(alignment);
        column = a % 3;
        row = a / 3;
        const Rect r = rt->rect();
        anchor = {r.x + r.width * 0.5f * static_cast<float>(column),
                  r.y + r.height * (1.0f - 0.5f * static_cast<float>(row))};
    }
    const float lineHeight = RichText::LINE_HEIGHT * l.fontSize * unit;
    // The top of the block sits on the anchor for row 0, half the block's height above it for row
    // 1 and the full height above it for row 2, so bottom-aligned text ends on the rect's lower
    // edge.
    const float top = anchor.y + l.height * unit * 0.5f * static_cast<float>(row);
    for (const RichText::Glyph& g : l.glyphs) {
        const float size = g.advance / RichText::CHARACTER_ADVANCE * unit;
        const float lineWidth = l.lineWidths[static_cast<size_t>(g.line)] * unit;
        const float left = anchor.x - lineWidth * 0.5f * static_cast<float>(column) + g.x * unit;
        const float lineTop = top - static_cast<float>(g.line) * lineHeight;
        boxes.emplace_back(left, lineTop - lineHeight + (lineHeight - size) * 0.5f, g.advance * unit, size);
    }
    return boxes;
}

// A negative index or a text with no glyphs gives 0. The result is in the layout's font units,
// with no scale or alignment applied.
float Text::GetCharacterX(int index) const
{
    const RichText::Layout& l = layout();
    if (l.glyphs.empty() || index < 0) return 0.0f;
    if (index >= static_cast<int>(l.glyphs.size())) return l.lineWidths.empty() ? 0.0f : l.lineWidths.back();
    return l.glyphs[static_cast<size_t>(index)].x;
}

Vector2 Text::CursorPosition(int index) const
{
    const RichText::Layout& l = layout();
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    // A negative index keeps these zeros, which puts the caret at the rect's top-left corner.
    float x = 0.0f;
    int line = 0;
    if (index >= 0 && index < static_cast<int>(l.glyphs.size())) {
        x = l.glyphs[static_cast<size_t>(index)].x;
        line = l.glyphs[static_cast<size_t>(index)].line;
    } else if (index >= 0 && !l.lineWidths.empty()) {
        x = l.lineWidths.back();
        line = static_cast<int>(l.lineWidths.size()) - 1;
    }
    const float top = r.yMax() - static_cast<float>(line) * RichText::LINE_HEIGHT * m_fontSize;
    const float ppu = pixelsPerUnit();
    return {(r.xMin() + x) * ppu, top * ppu};
}

float Text::pixelsPerUnit() const
{
    const Canvas* c = canvas();
    return c ? c->scaleFactor : 1.0f;
}

void Text::OnPopulateMesh(VertexHelper& vh)
{
    // One quad per visible character, lines going down from the rect's top-left.
    vh.Clear();
    const RichText::Layout& l = layout();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect();
    Color32 c(m_color);
    // A negative limit shows every glyph and 0 shows none. A limit past the end is harmless, as
    // the loop also stops at the glyph count.
    int shown = maxVisibleCharacters < 0 ? static_cast<int>(l.glyphs.size()) : maxVisibleCharacters;
    for (int i = 0; i < static_cast<int>(l.glyphs.size()) && i < shown; ++i) {
        const RichText::Glyph& g = l.glyphs[static_cast<size_t>(i)];
        float top = r.yMax() - static_cast<float>(g.line) * RichText::LINE_HEIGHT * m_fontSize;
        float bottom = top - RichText::LINE_HEIGHT * m_fontSize;
        float left = r.xMin() + g.x, right = left + g.advance;
        UIVertex quad[4];
        // Corners run from bottom left up and round to bottom right, the order in which the quad
        // takes them.
        const Vector3 pos[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
        for (int k = 0; k < 4; ++k) {
            quad[k].position = pos[k];
            quad[k].color = c;
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace engine
