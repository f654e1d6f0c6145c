#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::setText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    SetVerticesDirty();
}

const RichText::Layout& Text::layout() const {
    if (m_layoutSize != m_fontSize || m_layoutText != m_text || m_layoutRich != richText) {
        m_layout = RichText::LayOut(m_text, m_fontSize, richText);
        m_layoutText = m_text;
        m_layoutSize = m_fontSize;
        m_layoutRich = richText;
    }
    return m_layout;
}

float Text::GetCharacterX(int index) const {
    const RichText::Layout& l = layout();
    if (l.glyphs.empty() || index < 0) return 0.0f;
    if (index >= static_cast<int>(l.glyphs.size())) return l.lineWidths.empty() ? 0.0f : l.lineWidths.back();
    return l.glyphs[static_cast<size_t>(index)].x;
}

Vector2 Text::CursorPosition(int index) const {
    const RichText::Layout& l = layout();
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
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

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor : 1.0f;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // One quad per visible character, lines going down from the rect's top-left.
    vh.Clear();
    const RichText::Layout& l = layout();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect();
    Color32 c(m_color);
    int shown = maxVisibleCharacters < 0 ? static_cast<int>(l.glyphs.size()) : maxVisibleCharacters;
    for (int i = 0; i < static_cast<int>(l.glyphs.size()) && i < shown; ++i) {
        const RichText::Glyph& g = l.glyphs[static_cast<size_t>(i)];
        float top = r.yMax() - static_cast<float>(g.line) * RichText::LINE_HEIGHT * m_fontSize;
        float bottom = top - RichText::LINE_HEIGHT * m_fontSize;
        float left = r.xMin() + g.x, right = left + g.advance;
        UIVertex quad[4];
        const Vector3 pos[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
        for (int k = 0; k < 4; ++k) {
            quad[k].position = pos[k];
            quad[k].color = c;
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace engine
