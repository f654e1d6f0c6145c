/*
 * Orders UTF-8 text by the rules of a locale through ICU, and falls back to plain byte order when
 * no ICU collator could be made. Comparison, sorting and sort keys share the one ICU object built
 * in the constructor. The process-wide current collator is a shared pointer behind a mutex:
 * changing the locale replaces the pointer, so holders of the earlier collator keep using it
 * unchanged.
 */
#include "engine/util/Collator.h"

#include <algorithm>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

namespace engine {

namespace {

// The caller owns the result, which is null when even the root locale gives no collator.
icu::Collator* makeCollator(const std::string& locale, Collator::Strength strength)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale loc = locale.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(locale, status);
    if (U_FAILURE(status)) {
        // ICU calls return at once when handed a failed status, so it is reset before each retry.
        status = U_ZERO_ERROR;
        loc = icu::Locale::getRoot();
    }
    icu::Collator* c = icu::Collator::createInstance(loc, status);
    if (U_FAILURE(status) || !c) {
        delete c;
        status = U_ZERO_ERROR;
        c = icu::Collator::createInstance(icu::Locale::getRoot(), status);
    }
    if (c) {
        icu::Collator::ECollationStrength s = strength == Collator::Strength::Primary     ? icu::Collator::PRIMARY
                                              : strength == Collator::Strength::Secondary ? icu::Collator::SECONDARY
                                                                                          : icu::Collator::TERTIARY;
        c->setStrength(s);
    }
    return c;
}

std::mutex& currentMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<const Collator>& currentCollator()
{
    static std::shared_ptr<const Collator> c = std::make_shared<const Collator>();
    return c;
}

}  // namespace

Collator::Collator(std::string_view locale, Strength strength)
    : m_locale(locale),
      m_collator(makeCollator(m_locale, strength))
{
}

// Defined here because icu::Collator is only forward declared in the header, and unique_ptr needs
// the complete type to delete it.
Collator::~Collator() = default;
Collator::Collator(Collator&&) noexcept = default;
Collator& Collator::operator=(Collator&&) noexcept = default;

int Collator::compare(std::string_view a, std::string_view b) const
{
    if (!m_collator) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = m_collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                 icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

Bytes Collator::sortKey(std::string_view text) const
{
    if (!m_collator) return toBytes(text);
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    Bytes key(64);
    // getSortKey returns the length it needs, even when the buffer is too short. A key of 90 bytes
    // returns 90, the buffer grows from 64 to 90, and the second call fills it.
    int32_t n = m_collator->getSortKey(s, key.data(), static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(n));
        n = m_collator->getSortKey(s, key.data(), n);
    }
    // The key ends with a zero byte that is not part of the order.
    key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return key;
}

void Collator::sort(std::vector<std::string>& items) const
{
    std::stable_sort(items.begin(), items.end(),
                     [this](const std::string& a, const std::string& b) { return less(a, b); });
}

std::shared_ptr<const Collator> Collator::current()
{
    std::lock_guard lock(currentMutex());
    return currentCollator();
}

void Collator::setCurrentLocale(std::string_view locale)
{
    // Built before the lock is taken, so callers of current() do not wait while ICU loads the
    // locale.
    auto next = std::make_shared<const Collator>(locale);
    std::lock_guard lock(currentMutex());
    currentCollator() = std::move(next);
}

}  // namespace engine
