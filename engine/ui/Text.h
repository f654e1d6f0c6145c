#pragma once

#include <string>

#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The text mesh of a label: the text keeps its rich-text tags; the layout is
// the deterministic one of RichText (tags stripped, CHARACTER_ADVANCE × font
// size per character), so renderedWidth is exact and the same everywhere.
// It serves both for rich-text labels and (with richText off) plain ones.
class Text : public Graphic {
public:
    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    // SetText is the same as setting text (the label rebuilds when asked).
    void SetText(const std::string& text) { setText(text); }

    float fontSize() const { return m_fontSize; }
    void setFontSize(float size)
    {
        m_fontSize = size;
        SetVerticesDirty();
    }
    bool richText = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    FontStyle fontStyle = FontStyle::Normal;
    bool enableWordWrapping = false;
    // A label that fits its rect: its text wraps at the rect's width, then
    // shrinks (to no less than 60 % of its size) until it fits the height,
    // then is cut to end in "…". Off, the text runs as long as it is.
    bool fitToRect = false;
    std::string fontName;
    // -1 (the default) shows all; otherwise only the first N visible characters are drawn.
    int maxVisibleCharacters = -1;

    // Visible characters: tags and line breaks not counted.
    int characterCount() const { return static_cast<int>(layout().glyphs.size()); }
    // Width and height of the whole text as laid out (all characters, not only the visible ones).
    float renderedWidth() const { return layout().width; }
    float renderedHeight() const { return layout().height; }
    float preferredWidth() const { return layout().width; }
    float preferredHeight() const { return layout().height; }
    // The text with tags removed.
    std::string GetParsedText() const { return layout().plainText; }
    // Left edge of visible character `index` on its line; at or past the end, the end of the last line.
    float GetCharacterX(int index) const;
    // The laid-out glyphs: wrapped, shrunk and cut to the rect for a label
    // that fits it (the ellipsis is a glyph past the text's end), else as the
    // text runs.
    const RichText::Layout& layout() const;
    // Local units of the label's rect that one unit of font size takes: the
    // menus' world-space panels are measured in metres, so there a font size
    // of 36 is 5.76 cm tall; elsewhere (screen canvases) one unit is one unit.
    static constexpr float WORLD_FONT_UNIT = 0.0016f;
    float fontUnit() const;
    // Where each glyph of layout() stands, in the label's local units at
    // `unit` local units per font unit: placed in the rect by the alignment
    // (centred on the object for a label without a rect), as wide as its
    // advance and as tall as its size, centred in its line. The pictures of
    // the panels draw every glyph in its box.
    std::vector<Rect> GlyphBoxes(float unit) const;
    std::vector<Rect> GlyphBoxes() const { return GlyphBoxes(fontUnit()); }
    // Where the caret stands before visible character `index`: the character's
    // left edge at the top of its line, from the rect's pivot, in pixels (local
    // units times pixelsPerUnit). At or past the end, the end of the last line.
    Vector2 CursorPosition(int index) const;
    // Pixels per local unit: the scale factor of the canvas it is on, 1 off a canvas.
    float pixelsPerUnit() const;

    // Rebuilds the layout now (the engine's ForceMeshUpdate).
    void ForceMeshUpdate() { Rebuild(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    mutable RichText::Layout m_layout;
    mutable std::string m_layoutText;
    mutable float m_layoutSize = -1.0f;
    mutable bool m_layoutRich = true;
    mutable Vector2 m_layoutBox{-1.0f, -1.0f};  // the box a fitted layout was made for
};

}  // namespace engine
