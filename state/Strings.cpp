#include "state/Strings.h"

#include <algorithm>

namespace orvex {

std::string Strings::GetString(const std::string& targetLang, const std::string& stringID) const
{
    auto language = Languages.find(targetLang);
    if (language == Languages.end()) return {};
    auto text = language->second.find(stringID);
    return text == language->second.end() ? std::string() : text->second;
}

std::vector<std::string> Strings::SupportedLanguages() const
{
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Languages) keys.push_back(key);
    auto en = std::find(keys.begin(), keys.end(), "en");
    if (en != keys.end()) std::rotate(keys.begin(), en, en + 1);
    return keys;
}

}  // namespace orvex
