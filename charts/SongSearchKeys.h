#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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
public:
    const std::string& LowerName(const Chart& chart) { return Lower(Of(chart).name, chart.Name); }
    const std::string& LowerAuthor(const Chart& chart) { return Lower(Of(chart).author, chart.Author); }
    const std::string& LowerMapper(const Chart& chart) { return Lower(Of(chart).mapper, chart.Beatmapper); }

    // Keys of the collator given to the last Use.
    const engine::Bytes& NameKey(const Chart& chart) { return Key(Of(chart).name, chart.Name); }
    const engine::Bytes& MapperKey(const Chart& chart) { return Key(Of(chart).mapper, chart.Beatmapper); }
    const engine::Bytes& FileKey(const Chart& chart) { return Key(Of(chart).file, chart.OrvexFileName); }
    // The collator the keys are for; another one than before makes every key again.
    void Use(std::shared_ptr<const engine::Collator> collator);

    // A new library: forget every chart.
    void Clear() { m_charts.clear(); }

private:
    struct Text {
        std::string source;
        std::string lower;
        engine::Bytes key;
        unsigned keyGeneration = 0;  // of the collator; 0: no key
        bool hasLower = false;
    };
    struct Texts {
        Text name, author, mapper, file;
    };

    Texts& Of(const Chart& chart) { return m_charts[&chart]; }
    static void Follow(Text& text, const std::string& source);
    static const std::string& Lower(Text& text, const std::string& source);
    const engine::Bytes& Key(Text& text, const std::string& source);

    std::unordered_map<const Chart*, Texts> m_charts;
    // Held, so that no other collator can take its address while keys of it are kept.
    std::shared_ptr<const engine::Collator> m_collator;
    unsigned m_generation = 0;
};

}  // namespace orvex
