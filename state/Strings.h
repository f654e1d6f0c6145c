#pragma once

#include "engine/util/Json.h"

#include <map>
#include <string>
#include <vector>

#include <unicode/locid.h>

namespace orvex {

// The table of localised texts read from "strings.bin": language key ("en",
// "fr", …) to string id to text. The game never writes the file.
struct Strings {
    std::map<std::string, std::map<std::string, std::string>> Languages;

    ORVEX_JSON_FIELDS(Languages)

    // The text of `stringID` in `targetLang`; "" when the language or the id is missing.
    std::string GetString(const std::string& targetLang, const std::string& stringID) const;
    // The language keys in alphabetical order, "en" first when present. A
    // table without languages answers the list it answered last.
    std::vector<std::string> SupportedLanguages() const;
    std::string SerializeToJSON() const { return engine::json::write(*this); }

    // The culture for dates and times: the one named by the current
    // language's "languageLocale" text, made again only when that name
    // changes; an empty name gives the root (invariant) culture and is asked
    // again at the next call.
    static const icu::Locale& GetCultureLocale();
    // Forgets the culture (tests).
    static void ResetCulture();

private:
    mutable std::vector<std::string> LanguagesList;
};

}  // namespace orvex
