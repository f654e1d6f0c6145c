#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "chartdata/Chart.h"
#include "engine/util/Bytes.h"

namespace engine {
class Collator;
}

namespace orvex {

// The song list's lower-cased texts (for the search) and collation keys (for
// the sorts) of each chart, made once per library load instead of at every
// keystroke. Each kept value remembers the text it came from and is made
// again when the chart's text or the collator changes, so the list reads
// exactly what a fresh computation would give.
class SongSearchKeys {
    struct Text;
    struct Texts;

public:
    const std::string& LowerName(const Chart& chart) { return Lower(Of(chart).name, chart.Name); }
    const std::string& LowerAuthor(const Chart& chart) { return Lower(Of(chart).author, chart.Author); }
    const std::string& LowerMapper(const Chart& chart) { return Lower(Of(chart).mapper, chart.Beatmapper); }

    // One chart's kept texts, found once for everything a keystroke reads of
    // it: a search tests all three texts of every song, then sorts by name.
    class Entry {
    public:
        const std::string& LowerName() const { return Lower(m_texts->name, m_chart->Name); }
        const std::string& LowerAuthor() const { return Lower(m_texts->author, m_chart->Author); }
        const std::string& LowerMapper() const { return Lower(m_texts->mapper, m_chart->Beatmapper); }

    private:
        friend class SongSearchKeys;
        Entry(Texts& texts, const Chart& chart) : m_texts(&texts), m_chart(&chart) {}
        Texts* m_texts;
        const Chart* m_chart;
    };
    // Valid until the next Clear.
    Entry Find(const Chart& chart) { return Entry(Of(chart), chart); }
    // The same for the chart at `index` of the list walked at each keystroke
    // (the library): remembered by place, found without a look-up the next
    // time the same chart stands there.
    Entry Find(const Chart& chart, std::size_t index);

    // Keys of the collator given to the last Use.
    const engine::Bytes& NameKey(const Chart& chart) { return Key(Of(chart).name, chart.Name); }
    const engine::Bytes& MapperKey(const Chart& chart) { return Key(Of(chart).mapper, chart.Beatmapper); }
    const engine::Bytes& FileKey(const Chart& chart) { return Key(Of(chart).file, chart.OrvexFileName); }
    // The place of each chart's name key among the name keys of every chart
    // kept: equal keys share a place, a greater key has a greater place. A
    // stable sort by place orders a list as a stable sort by the keys does,
    // comparing numbers instead of keys at every step of a keystroke's sort.
    // Returns how many places there are: every place is below that.
    std::uint32_t NamePlaces(const std::vector<std::shared_ptr<Chart>>& charts, std::vector<std::uint32_t>& places);
    std::uint32_t NamePlaces(const std::vector<Entry>& entries, std::vector<std::uint32_t>& places);
    // The collator the keys are for; another one than before makes every key again.
    void Use(std::shared_ptr<const engine::Collator> collator);

    // A new library: forget every chart.
    void Clear()
    {
        m_charts.clear();
        m_byIndex.clear();
        m_placesMade = 0;
    }

private:
    struct Text {
        std::string source;
        std::string lower;
        engine::Bytes key;
        unsigned keyGeneration = 0;  // of the collator; 0: no key
        std::uint32_t place = 0;     // of the key, valid while placesMade is the latest
        unsigned placesMade = 0;     // 0: no place
        bool hasLower = false;
    };
    struct Texts {
        Text name, author, mapper, file;
    };

    Texts& Of(const Chart& chart) { return m_charts[&chart]; }
    static void Follow(Text& text, const std::string& source);
    static const std::string& Lower(Text& text, const std::string& source);
    const engine::Bytes& Key(Text& text, const std::string& source);
    // Places every name key of the current collator anew.
    void PlaceNames();

    std::unordered_map<const Chart*, Texts> m_charts;
    // By list index: the chart last found there and its texts (in m_charts).
    std::vector<std::pair<const Chart*, Texts*>> m_byIndex;
    // Held, so that no other collator can take its address while keys of it are kept.
    std::shared_ptr<const engine::Collator> m_collator;
    unsigned m_generation = 0;
    unsigned m_placesMade = 0;       // of the last PlaceNames; 0: none since the last Clear
    std::uint32_t m_placeCount = 0;  // of the last PlaceNames
};

}  // namespace orvex
