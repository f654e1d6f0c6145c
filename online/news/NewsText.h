#pragma once

#include "online/news/Notice.h"

#include <string>
#include <string_view>

namespace orvex::NewsUpdates {

// The website writes its news as HTML; the panel shows plain rich text.
class NewsText {
public:
    // Tabs and carriage returns out, runs of line feeds to one, typographic
    // quotes to plain ones, entities decoded, then tags (and stray ">") dropped.
    static std::string Clean(std::string_view text);
    // Named entities and "&#N;" / "&#xH;"; an unknown name or a number that
    // is no character stays as written.
    static std::string DecodeEntities(std::string_view text);
    // The title, date and content of a notice, each cleaned, in the panel's markup.
    static std::string Compose(const Notice& notice);
};

}  // namespace orvex::NewsUpdates
