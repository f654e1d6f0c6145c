#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The deterministic text layout of the headless text mesh.
//
// There are no fonts here, so every visible character advances by the same
// amount: CHARACTER_ADVANCE × the font size in force at that character (a
// <size> tag changes it), and every line is LINE_HEIGHT × the base font size
// tall. Cursors, edit icons and badges are placed from these numbers, so they
// must be the same on every run and machine.
//
// Recognised tags (<b>, <color=#fff>, <size=66%>, </size>, <#ff0000>, ...) are
// removed; <br> breaks the line; <sprite ...> counts as one character. A tag
// the engine does not know, or a '<' without a closing '>', stays as text.
namespace RichText {

inline constexpr float CHARACTER_ADVANCE = 0.5f;  // of the font size, per character
inline constexpr float LINE_HEIGHT = 1.0f;        // of the font size, per line

// One laid-out visible character.
struct Glyph {
    char32_t character = 0;  // U+FFFC for a <sprite> tag
    size_t sourceIndex = 0;  // byte offset of the character in the source text
    int line = 0;
    float x = 0.0f;  // left edge, from the start of its line
    float advance = 0.0f;
};

struct Layout {
    std::vector<Glyph> glyphs;  // visible characters only (no tags, no line breaks)
    std::vector<float> lineWidths;
    float width = 0.0f;  // the widest line
    float height = 0.0f;
    std::string plainText;   // the text with tags removed, <br> as '\n'
    float fontSize = 0.0f;   // the base size the text was laid out at
    bool truncated = false;  // the end was cut and an ellipsis stands for it
    bool brokeWord = false;  // a word too long for the width was broken between characters
};

// Lays `text` out at `fontSize`. With `richText` false every character is
// literal. A `maxWidth` above 0 wraps the lines at it: a line breaks at its
// last space (the space stays at the line's end, out of its width), and a
// word longer than the whole width breaks between characters.
Layout LayOut(std::string_view text, float fontSize, bool richText = true, float maxWidth = 0.0f);

// The layout of `text` in a box `width` × `height` (font units): wrapped at
// the width, at the base size if it fits, else at the largest size down to
// `minScale` of it that fits (in steps of 5 %; first without breaking a word,
// then breaking one if it must), else at that smallest size
// with the lines that fit, the last one cut to end in "…" within the width.
Layout Fit(std::string_view text, float fontSize, bool richText, float width, float height, float minScale = 0.6f);

// The text with recognised tags removed (<br> becomes a line break).
std::string Strip(std::string_view text);

// UTF-8 helpers shared by the text widgets (invalid bytes count as one character each).
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CodePointCount(std::string_view text);

}  // namespace RichText
}  // namespace engine
