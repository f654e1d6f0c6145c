/*
 * Answers localised texts by language and id, lists the languages, and keeps the locale for dates
 * and times. The locale is shared by the whole process and tied to the name it was made from, so a
 * language switch shows at the next GetCultureLocale call.
 */
#include "state/Strings.h"

#include "state/LocalisedText.h"

#include <algorithm>

namespace orvex {

namespace {
std::string s_lastLocale;
icu::Locale s_cultureLocale = icu::Locale::getRoot();
}  // namespace

std::string Strings::GetString(const std::string& targetLang, const std::string& stringID) const
{
    auto language = Languages.find(targetLang);
    if (language == Languages.end()) return {};
    auto text = language->second.find(stringID);
    return text == language->second.end() ? std::string() : text->second;
}

std::vector<std::string> Strings::SupportedLanguages() const
{
    if (Languages.empty()) return LanguagesList;
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Languages) keys.push_back(key);
    auto en = std::find(keys.begin(), keys.end(), "en");
    // Moves "en" to the front and keeps the others in order: de, en, fr becomes en, de, fr.
    if (en != keys.end()) std::rotate(keys.begin(), en, en + 1);
    LanguagesList = keys;
    return keys;
}

const icu::Locale& Strings::GetCultureLocale()
{
    const std::string name = LocalisedText::GetString("languageLocale");
    if (name.empty()) {
        s_lastLocale.clear();
        s_cultureLocale = icu::Locale::getRoot();
        return s_cultureLocale;
    }
    if (s_lastLocale.empty() || s_lastLocale != name) {
        s_lastLocale = name;
        // "en-US" and "en_US" name the same culture.
        s_cultureLocale = icu::Locale::createCanonical(name.c_str());
    }
    // The reference is to the shared locale, so a later call or ResetCulture can change what the
    // caller holds.
    return s_cultureLocale;
}

void Strings::ResetCulture()
{
    s_lastLocale.clear();
    s_cultureLocale = icu::Locale::getRoot();
}

}  // namespace orvex
