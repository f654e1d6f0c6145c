#pragma once

#include <string>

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
    void setFontSize(float size) { m_fontSize = size; SetVerticesDirty(); }
    bool richText = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    FontStyle fontStyle = FontStyle::Normal;
    bool enableWordWrapping = false;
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
    const RichText::Layout& layout() const;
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
};

}  // namespace engine
