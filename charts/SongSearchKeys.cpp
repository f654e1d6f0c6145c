/*
 * Keeps lower-cased texts and collation keys per chart and remakes one only when its source string
 * or the collator has changed. Two counters carry this: the collator generation is stamped on each
 * key and the placing number on each place, so a stale value shows by comparing numbers. Callers
 * run Use with the wanted collator before reading keys, since Key picks the current collator
 * itself only while none is held. NamePlaces turns name keys into dense ranks and ranks all kept
 * names again only when an asked name lacks a valid rank.
 */
#include "charts/SongSearchKeys.h"

#include <algorithm>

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
    text.placesMade = 0;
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
    // Use counts the generation up whenever it takes a collator, so the 0 that Follow leaves on a
    // changed text does not match and the key is made here.
    if (text.keyGeneration != m_generation) {
        text.key = m_collator->sortKey(source);
        text.keyGeneration = m_generation;
        text.placesMade = 0;
    }
    return text.key;
}

SongSearchKeys::Entry SongSearchKeys::Find(const Chart& chart, std::size_t index)
{
    if (index >= m_byIndex.size()) m_byIndex.resize(index + 1, {nullptr, nullptr});
    auto& [known, texts] = m_byIndex[index];
    if (known != &chart) {
        known = &chart;
        texts = &Of(chart);  // the map's values stay where they are as it grows
    }
    return Entry(*texts, chart);
}

std::uint32_t SongSearchKeys::NamePlaces(const std::vector<std::shared_ptr<Chart>>& charts,
                                         std::vector<std::uint32_t>& places)
{
    std::vector<Entry> entries;
    entries.reserve(charts.size());
    for (const auto& chart : charts) entries.push_back(Find(*chart));
    return NamePlaces(entries, places);
}

std::uint32_t SongSearchKeys::NamePlaces(const std::vector<Entry>& entries, std::vector<std::uint32_t>& places)
{
    bool placed = m_placesMade != 0;
    // Key runs for every entry, even after one is found unplaced, because PlaceNames ranks only
    // names that already hold a key of the current generation.
    for (const Entry& entry : entries) {
        Text& name = entry.m_texts->name;
        Key(name, entry.m_chart->Name);
        placed = placed && name.placesMade == m_placesMade;
    }
    // A key made since the last placing has no place among the others yet.
    if (!placed) PlaceNames();
    places.clear();
    places.reserve(entries.size());
    for (const Entry& entry : entries) places.push_back(entry.m_texts->name.place);
    return m_placeCount;
}

void SongSearchKeys::PlaceNames()
{
    // Keys of an older collator are left out: a chart keeps such a key only
    // until it is asked for again, and then it is made and placed anew.
    std::vector<Text*> keyed;
    keyed.reserve(m_charts.size());
    for (auto& [chart, texts] : m_charts)
        if (texts.name.keyGeneration == m_generation) keyed.push_back(&texts.name);
    std::sort(keyed.begin(), keyed.end(), [](const Text* a, const Text* b) { return a->key < b->key; });
    if (++m_placesMade == 0) ++m_placesMade;  // 0 stands for no place
    std::uint32_t place = 0;
    // Sorted keys A, A, B get places 0, 0, 1, and the count becomes 2.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i - 1]->key != keyed[i]->key) ++place;
        keyed[i]->place = place;
        keyed[i]->placesMade = m_placesMade;
    }
    m_placeCount = keyed.empty() ? 0 : place + 1;
}

}  // namespace orvex
