/*
 * Types a new text over an old one, or over random characters. Startup splits both texts into
 * units, each a character or a rich-text tag, and counts the visible ones. Render turns eased
 * progress into a number of typed characters, joins the typed part to what is left of the old text
 * or to scramble, and hands the result to the setter.
 */
#include "engine/tween/TextTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace TextTyping {
namespace {

// Bytes of the UTF-8 character at `at`, which must lie inside the text. Malformed or cut-off
// sequences count as one byte, so Split moves forward on any input and stays within the text.
size_t CodePointLength(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        // Continuation bytes have the top bits 10.
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Demanding a letter or '#' keeps a less-than sign before a space or digit as ordinary text.
bool IsTagStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#'; }

// Length of the tag at `at`, or 0 when the '<' there opens none.
size_t TagLength(std::string_view text, size_t at)
{
    size_t i = at + 1;
    if (i < text.size() && text[i] == '/') ++i;
    if (i >= text.size() || !IsTagStart(text[i])) return 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '>') return i - at + 1;
        // A new '<' or a line break before the closing '>' means the first '<' was plain text.
        if (c == '<' || c == '\n') return 0;
    }
    return 0;
}

}  // namespace

// The units cover the text without gaps and are views into it, so the text must outlive them and
// stay unchanged.
std::vector<Unit> Split(std::string_view text, bool richText)
{
    std::vector<Unit> units;
    size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            if (size_t tag = TagLength(text, at)) {
                units.push_back({text.substr(at, tag), true});
                at += tag;
                continue;
            }
        }
        const size_t length = CodePointLength(text, at);
        units.push_back({text.substr(at, length), false});
        at += length;
    }
    return units;
}

int VisibleCount(const std::vector<Unit>& units)
{
    int count = 0;
    for (const Unit& u : units) count += u.tag ? 0 : 1;
    return count;
}

// Tags do not count towards `typed`. Copying stops at the next visible character, not right after
// the last typed one, so a closing tag that follows the last typed character is included.
std::string TypedPrefix(const std::vector<Unit>& end, int typed)
{
    std::string out;
    if (typed <= 0) return out;
    int seen = 0;
    for (const Unit& u : end) {
        if (!u.tag) {
            if (seen == typed) break;
            ++seen;
        }
        out.append(u.bytes);
    }
    return out;
}

// Skips the first `typed` visible characters: "abcd" with 1 typed leaves "bcd", and with 4 or more
// nothing.
std::string Remainder(const std::vector<Unit>& start, int typed)
{
    std::string out;
    int seen = 0;
    for (const Unit& u : start) {
        if (!u.tag) ++seen;
        if (seen > typed) out.append(u.bytes);
    }
    return out;
}

std::vector<std::string> ScrambleSet(ScrambleMode mode, std::string_view custom)
{
    auto range = [](char first, char last, std::vector<std::string>& into) {
        for (char c = first; c <= last; ++c) into.emplace_back(1, c);
    };
    std::vector<std::string> set;
    switch (mode) {
    case ScrambleMode::None: break;
    case ScrambleMode::All:
        range('A', 'Z', set);
        range('a', 'z', set);
        range('0', '9', set);
        break;
    case ScrambleMode::Uppercase: range('A', 'Z', set); break;
    case ScrambleMode::Lowercase: range('a', 'z', set); break;
    case ScrambleMode::Numerals: range('0', '9', set); break;
    case ScrambleMode::Custom:
        // Split into whole characters so that multi-byte ones stay intact; with rich text off, '<'
        // is a character like any other.
        for (const Unit& u : Split(custom, false)) set.emplace_back(u.bytes);
        break;
    }
    return set;
}

}  // namespace TextTyping

namespace detail {

TextTween::TextTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                     std::string end, float seconds, bool richText, ScrambleMode scramble, std::string scrambleChars,
                     std::mt19937* random)
    : m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_endText(std::move(end)),
      m_richText(richText),
      m_scrambleSet(TextTyping::ScrambleSet(scramble, scrambleChars)),
      m_random(random)
{
    // Negative and NaN lengths become 0.
    duration = seconds > 0.0f ? seconds : 0.0f;
    ease = Ease::Linear;
}

bool TextTween::Startup()
{
    if (!m_setter) return false;
    // Read at the start rather than at construction, so the typing replaces the text as it stands
    // then. Without a getter it begins from an empty text.
    m_startText = m_getter ? m_getter() : std::string();
    // The unit views point into the two strings this tween owns.
    m_start = TextTyping::Split(m_startText, m_richText);
    m_end = TextTyping::Split(m_endText, m_richText);
    m_endVisible = TextTyping::VisibleCount(m_end);
    m_startVisible = TextTyping::VisibleCount(m_start);
    return true;
}

void TextTween::Render(int loopIndex, float position, bool)
{
    if (!m_setter) return;
    const float progress = EasedProgress(loopIndex, position);
    const bool scramble = !m_scrambleSet.empty() && m_random;
    // Without scramble a longer old text is typed over to its end, so its
    // last characters go one by one too rather than vanishing at the end.
    const int total = scramble ? m_endVisible : std::max(m_endVisible, m_startVisible);
    // A small allowance so float steps of exactly k/n show k characters.
    int typed = static_cast<int>(std::floor(progress * static_cast<float>(total) + 1e-4f));
    // Eases such as Back leave 0..1, which would otherwise give a negative or too large count.
    typed = std::clamp(typed, 0, total);
    // When the old text is longer, typing goes on past the new one: "hello" to "ab" with 3 typed
    // shows "ab" and then "lo".
    const int typedEnd = std::min(typed, m_endVisible);

    std::string text = TextTyping::TypedPrefix(m_end, typedEnd);
    if (scramble) {
        // The upper bound is inclusive, and `scramble` guarantees a set that is not empty, so the
        // subtraction cannot wrap. Characters are picked afresh on each render, so the untyped
        // part keeps changing while the visible length stays that of the new text.
        std::uniform_int_distribution<size_t> pick(0, m_scrambleSet.size() - 1);
        for (int i = typedEnd; i < m_endVisible; ++i) text += m_scrambleSet[pick(*m_random)];
    } else {
        text += TextTyping::Remainder(m_start, typed);
    }
    m_setter(text);
}

// Frees whatever the two functions captured. Render checks the setter, so a later call does
// nothing.
void TextTween::ReleaseTarget()
{
    m_getter = nullptr;
    m_setter = nullptr;
}

}  // namespace detail
}  // namespace engine
