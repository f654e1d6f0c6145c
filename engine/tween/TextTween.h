#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// What fills the part of a typed text that has not appeared yet: nothing (the
// rest of the old text, if it was longer), or random characters of a set.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

namespace TextTyping {

// One piece of a text: a whole rich-text tag, or one UTF-8 code point.
struct Unit {
    std::string_view bytes;
    bool tag = false;
};

// Splits `text` into code points and, with `richText`, whole tags: a '<',
// an optional '/', a letter or '#', then anything up to the next '>' on the
// same line. A stray '<' is an ordinary character. Invalid UTF-8 bytes are
// one unit each.
std::vector<Unit> Split(std::string_view text, bool richText);

// The first `typed` visible characters of `end` with every tag before them
// and the tags right after the last one.
std::string TypedPrefix(const std::vector<Unit>& end, int typed);
// The part of `start` after its first `typed` visible characters.
std::string Remainder(const std::vector<Unit>& start, int typed);
int VisibleCount(const std::vector<Unit>& units);

// The characters a scramble mode draws from (Custom: `custom`, as code points).
std::vector<std::string> ScrambleSet(ScrambleMode mode, std::string_view custom);

}  // namespace TextTyping

namespace detail {

// Types `end` over the duration, replacing the text found at the start.
class TextTween final : public TweenCore {
public:
    TextTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string end,
              float seconds, bool richText, ScrambleMode scramble, std::string scrambleChars, std::mt19937* random);

protected:
    bool Startup() override;
    void Render(int loopIndex, float position, bool fireCallbacks) override;
    void ReleaseTarget() override;

private:
    std::function<std::string()> m_getter;
    std::function<void(const std::string&)> m_setter;
    std::string m_startText;
    std::string m_endText;
    std::vector<TextTyping::Unit> m_start;
    std::vector<TextTyping::Unit> m_end;
    int m_endVisible = 0;
    int m_startVisible = 0;
    bool m_richText = true;
    std::vector<std::string> m_scrambleSet;
    std::mt19937* m_random = nullptr;
};

}  // namespace detail
}  // namespace engine
