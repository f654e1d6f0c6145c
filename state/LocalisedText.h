#pragma once

#include <string>

namespace orvex {

// The texts of the user's language, from the strings table Game_InfoProvider
// holds. Game_InfoProvider derives from it, so Game_InfoProvider::GetString is
// the same call; code that only shows texts includes this header instead of
// the whole state object.
class LocalisedText {
public:
    // The text of `stringID` in the current language: the id itself without
    // the Game_InfoProvider or on an error (logged), "Empty" for an empty id,
    // "" when the table lacks the language or the id.
    static std::string GetString(const std::string& stringID);
    // The difficulty's label (1 normal … 5 custom, any other value easy).
    static std::string GetLocalizedDiff(int diff);
};

}  // namespace orvex
