#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chartdata/Note.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/util/Json.h"

namespace orvex {

// One member per difficulty, Easy to Custom; each may be null (absent from
// the chart) or hold its collection. Written as an object keyed "Easy" ...
// "Custom".
template <class T>
struct DifficultySet {
    std::optional<T> Easy;
    std::optional<T> Normal;
    std::optional<T> Hard;
    std::optional<T> Expert;
    std::optional<T> Master;
    std::optional<T> Custom;

    // The member of a difficulty; null for NONE, which has no collection.
    std::optional<T>* member(TrackDifficulty difficulty)
    {
        switch (difficulty) {
        case TrackDifficulty::Easy: return &Easy;
        case TrackDifficulty::Normal: return &Normal;
        case TrackDifficulty::Hard: return &Hard;
        case TrackDifficulty::Expert: return &Expert;
        case TrackDifficulty::Master: return &Master;
        case TrackDifficulty::Custom: return &Custom;
        case TrackDifficulty::NONE: break;
        }
        return nullptr;
    }
    const std::optional<T>* member(TrackDifficulty difficulty) const
    {
        return const_cast<DifficultySet*>(this)->member(difficulty);
    }
    // The collection of a difficulty, or null when it has none.
    const T* get(TrackDifficulty difficulty) const
    {
        const auto* m = member(difficulty);
        return m && m->has_value() ? &**m : nullptr;
    }
    T* get(TrackDifficulty difficulty)
    {
        auto* m = member(difficulty);
        return m && m->has_value() ? &**m : nullptr;
    }

    // Empties every collection that exists, then sets all six to null.
    void Clean()
    {
        for (auto difficulty : ALL_TRACK_DIFFICULTIES) {
            auto& m = *member(difficulty);
            if (m) m->clear();
            m.reset();
        }
    }

    bool operator==(const DifficultySet&) const = default;

    template <class Self, class V>
    static void orvexJsonFields(Self& self, V& visit)
    {
        visit("Easy", self.Easy);
        visit("Normal", self.Normal);
        visit("Hard", self.Hard);
        visit("Expert", self.Expert);
        visit("Master", self.Master);
        visit("Custom", self.Custom);
    }
};

// The notes of one difficulty by time key (milliseconds, or 1/64 beats when
// the chart uses beat measure), ascending; several notes may share a key.
using NoteMap = std::map<float, std::vector<Note>>;

using Point3 = std::array<float, 3>;

struct Crouch {
    float time = 0;
    std::optional<Point3> position;
    bool initialized = false;
    bool operator==(const Crouch&) const = default;
    ORVEX_JSON_FIELDS(time, position, initialized)
};

struct Slide {
    float time = 0;
    Note::NoteType slideType = Note::NoteType::RightHanded;
    std::optional<Point3> position;
    float zRotation = 0;
    bool initialized = false;
    bool operator==(const Slide&) const = default;
    ORVEX_JSON_FIELDS(time, slideType, position, zRotation, initialized)
};

struct Square {
    float time = 0;
    std::optional<Point3> position;
    float zRotation = 0;
    bool initialized = false;
    bool operator==(const Square&) const = default;
    ORVEX_JSON_FIELDS(time, position, zRotation, initialized)
};

struct Triangle {
    float time = 0;
    std::optional<Point3> position;
    float zRotation = 0;
    bool initialized = false;
    bool operator==(const Triangle&) const = default;
    ORVEX_JSON_FIELDS(time, position, zRotation, initialized)
};

struct Drum {
    float time = 0;
    std::int32_t playType = 0;
    std::string audio;
    bool operator==(const Drum&) const = default;
    ORVEX_JSON_FIELDS(time, playType, audio)
};

struct Bookmark {
    float time = 0;
    std::string name;
    bool operator==(const Bookmark&) const = default;
    ORVEX_JSON_FIELDS(time, name)
};

using Beats = DifficultySet<NoteMap>;
using Effects = DifficultySet<std::vector<float>>;
using Jumps = DifficultySet<std::vector<float>>;
using Lights = DifficultySet<std::vector<float>>;
using Crouchs = DifficultySet<std::vector<Crouch>>;
using Slides = DifficultySet<std::vector<Slide>>;
using Squares = DifficultySet<std::vector<Square>>;
using Triangles = DifficultySet<std::vector<Triangle>>;
// Drum samples are never cleaned with the chart.
using DrumData = DifficultySet<std::vector<Drum>>;

// The bookmarks of the whole chart (not per difficulty).
struct Bookmarks {
    std::optional<std::vector<Bookmark>> BookmarksList = std::vector<Bookmark>{};

    void Clean()
    {
        if (BookmarksList) BookmarksList->clear();
        BookmarksList.reset();
    }
    bool operator==(const Bookmarks&) const = default;
    ORVEX_JSON_FIELDS(BookmarksList)
};

}  // namespace orvex

// Time keys are object member names written as invariant decimal numbers.
template <>
struct engine::json::Adapter<orvex::NoteMap> {
    static void write(engine::json::Writer& w, const orvex::NoteMap& notes);
    static bool read(const nlohmann::json& j, orvex::NoteMap& notes, engine::json::ReadContext& ctx);
};
