#include "charts/SongSearchKeys.h"

#include "engine/util/Collator.h"
#include "engine/util/Unicode.h"

namespace orvex {

void SongSearchKeys::Use(std::shared_ptr<const engine::Collator> collator)
{
    if (collator == m_collator) return;
    m_collator = std::move(collator);
    ++m_generation;
}

void SongSearchKeys::Follow(Text& text, const std::string& source)
{
    if (text.source == source) return;
    text.source = source;
    text.hasLower = false;
    text.keyGeneration = 0;
}

const std::string& SongSearchKeys::Lower(Text& text, const std::string& source)
{
    Follow(text, source);
    if (!text.hasLower) {
        text.lower = engine::unicode::toLower(source);
        text.hasLower = true;
    }
    return text.lower;
}

const engine::Bytes& SongSearchKeys::Key(Text& text, const std::string& source)
{
    Follow(text, source);
    if (!m_collator) Use(engine::Collator::current());
    if (text.keyGeneration != m_generation) {
        text.key = m_collator->sortKey(source);
        text.keyGeneration = m_generation;
    }
    return text.key;
}

}  // namespace orvex
