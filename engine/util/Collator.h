#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Bytes.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace engine {

// Culture-aware string order ("culture" sorting of song titles and names),
// over ICU. The root locale (the default) orders "a" < "B" < "c": letters
// first by base letter, then accents, then case. A collator is immutable once
// made, so one instance can be shared between threads.
class Collator {
public:
    enum class Strength {
        Primary,    // base letters only: "a" == "A" == "á"
        Secondary,  // + accents: the runtime's IgnoreCase
        Tertiary,   // + case (default)
    };

    // `locale` is an ICU / BCP 47 name ("de", "sv-SE"); "" is the root locale.
    // An unknown locale falls back to ICU's nearest, ultimately the root.
    explicit Collator(std::string_view locale = "", Strength strength = Strength::Tertiary);
    ~Collator();
    Collator(Collator&&) noexcept;
    Collator& operator=(Collator&&) noexcept;

    // <0, 0, >0. Invalid UTF-8 compares as U+FFFD.
    int compare(std::string_view a, std::string_view b) const;
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
    bool equal(std::string_view a, std::string_view b) const { return compare(a, b) == 0; }

    // Bytes whose plain byte order is this collator's order; for keys stored
    // in an index or compared many times.
    Bytes sortKey(std::string_view text) const;

    // Stable sort of `items` by this collator.
    void sort(std::vector<std::string>& items) const;

    const std::string& locale() const { return m_locale; }

    // The collator of the current culture (root until set). Changing it does
    // not affect collators already handed out.
    static std::shared_ptr<const Collator> current();
    static void setCurrentLocale(std::string_view locale);

private:
    std::string m_locale;
    std::unique_ptr<icu::Collator> m_collator;
};

}  // namespace engine
