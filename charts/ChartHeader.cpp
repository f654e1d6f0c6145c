#include "charts/ChartHeader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "engine/util/NumberText.h"

// The full reader maps chart text through a document tree into notes; a song
// list needs only a dozen fields and the number of note times, so this reads
// the text once with a fast parser and checks each value's kind against the
// chart's layout instead. Whatever it accepts, the full reader accepts with
// the same header; anything it is unsure of goes back to the full reader.

namespace orvex {

ChartHeader ChartHeader::FromChart(const Chart& chart)
{
    ChartHeader header;
    header.Name = chart.Name;
    header.Author = chart.Author;
    header.Beatmapper = chart.Beatmapper;
    header.ArtworkBytes = chart.ArtworkBytes;
    header.BPM = chart.BPM;
    header.ModifiedTime = chart.ModifiedTime;
    header.IsAdminOnly = chart.IsAdminOnly;
    for (std::size_t i = 0; i < ALL_TRACK_DIFFICULTIES.size(); ++i) {
        const NoteMap* notes = chart.Track ? chart.Track->get(ALL_TRACK_DIFFICULTIES[i]) : nullptr;
        header.NoteTimes[i] = notes ? static_cast<int>(notes->size()) : 0;
    }
    header.LeaderboardHash = chart.LeaderboardHash;
    header.DurationInSectonds = chart.DurationInSectonds;
    return header;
}

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// The kinds of value a chart holds. Every kind but Note also takes null (it
// keeps the default); a note is read by its own adapter, which wants an object.
enum class Kind { Bool, Int32, Int64, Float, String, Point3, List, Record, NoteMap, Note };

struct Shape;
struct Field {
    std::string_view key;
    const Shape* shape;
};
struct Shape {
    Kind kind;
    const Shape* element = nullptr;   // of a List
    std::span<const Field> fields{};  // of a Record
};

constexpr Shape BOOL{Kind::Bool};
constexpr Shape INT32{Kind::Int32};
constexpr Shape INT64{Kind::Int64};
constexpr Shape FLOAT{Kind::Float};
constexpr Shape STRING{Kind::String};
constexpr Shape POINT3{Kind::Point3};
constexpr Shape FLOAT_LIST{Kind::List, &FLOAT};
constexpr Shape STRING_LIST{Kind::List, &STRING};
constexpr Shape POINT3_LIST{Kind::List, &POINT3};

constexpr Field NOTE_FIELDS[] = {{"Id", &STRING},       {"ComboId", &INT32},
                                 {"Position", &POINT3}, {"Segments", &POINT3_LIST},
                                 {"Type", &INT32},      {"Direction", &INT32}};
constexpr Shape NOTE{Kind::Note, nullptr, NOTE_FIELDS};
constexpr Shape NOTE_MAP{Kind::NoteMap, &NOTE};

constexpr Field CROUCH_FIELDS[] = {{"time", &FLOAT}, {"position", &POINT3}, {"initialized", &BOOL}};
constexpr Field SLIDE_FIELDS[] = {
    {"time", &FLOAT}, {"slideType", &INT32}, {"position", &POINT3}, {"zRotation", &FLOAT}, {"initialized", &BOOL}};
constexpr Field SQUARE_FIELDS[] = {
    {"time", &FLOAT}, {"position", &POINT3}, {"zRotation", &FLOAT}, {"initialized", &BOOL}};
constexpr Field DRUM_FIELDS[] = {{"time", &FLOAT}, {"playType", &INT32}, {"audio", &STRING}};
constexpr Field BOOKMARK_FIELDS[] = {{"time", &FLOAT}, {"name", &STRING}};
constexpr Shape CROUCH{Kind::Record, nullptr, CROUCH_FIELDS};
constexpr Shape SLIDE{Kind::Record, nullptr, SLIDE_FIELDS};
constexpr Shape SQUARE{Kind::Record, nullptr, SQUARE_FIELDS};  // triangles have the same fields
constexpr Shape DRUM{Kind::Record, nullptr, DRUM_FIELDS};
constexpr Shape BOOKMARK{Kind::Record, nullptr, BOOKMARK_FIELDS};
constexpr Shape CROUCH_LIST{Kind::List, &CROUCH};
constexpr Shape SLIDE_LIST{Kind::List, &SLIDE};
constexpr Shape SQUARE_LIST{Kind::List, &SQUARE};
constexpr Shape DRUM_LIST{Kind::List, &DRUM};
constexpr Shape BOOKMARK_LIST{Kind::List, &BOOKMARK};
constexpr Field BOOKMARKS_FIELDS[] = {{"BookmarksList", &BOOKMARK_LIST}};
constexpr Shape BOOKMARKS{Kind::Record, nullptr, BOOKMARKS_FIELDS};

// A collection per difficulty, keyed "Easy" ... "Custom".
#define ORVEX_DIFFICULTY_FIELDS(shape)                                                                                 \
    {                                                                                                                  \
        {"Easy", &shape}, {"Normal", &shape}, {"Hard", &shape}, {"Expert", &shape}, {"Master", &shape},                \
        {                                                                                                              \
            "Custom", &shape                                                                                           \
        }                                                                                                              \
    }
constexpr Field TRACK_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(NOTE_MAP);
constexpr Field FLOAT_SET_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(FLOAT_LIST);
constexpr Field CROUCH_SET_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(CROUCH_LIST);
constexpr Field SLIDE_SET_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(SLIDE_LIST);
constexpr Field SQUARE_SET_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(SQUARE_LIST);
constexpr Field DRUM_SET_FIELDS[] = ORVEX_DIFFICULTY_FIELDS(DRUM_LIST);
#undef ORVEX_DIFFICULTY_FIELDS
constexpr Shape TRACK{Kind::Record, nullptr, TRACK_FIELDS};
constexpr Shape FLOAT_SET{Kind::Record, nullptr, FLOAT_SET_FIELDS};
constexpr Shape CROUCH_SET{Kind::Record, nullptr, CROUCH_SET_FIELDS};
constexpr Shape SLIDE_SET{Kind::Record, nullptr, SLIDE_SET_FIELDS};
constexpr Shape SQUARE_SET{Kind::Record, nullptr, SQUARE_SET_FIELDS};
constexpr Shape DRUM_SET{Kind::Record, nullptr, DRUM_SET_FIELDS};

// The chart's keys in the order the chart declares them.
constexpr Field CHART_FIELDS[] = {
    {"Name", &STRING},
    {"Author", &STRING},
    {"Artwork", &STRING},
    {"ArtworkBytes", &STRING},
    {"AudioName", &STRING},
    {"AudioData", &FLOAT_LIST},
    {"AudioFrecuency", &INT32},
    {"AudioChannels", &INT32},
    {"BPM", &FLOAT},
    {"Offset", &FLOAT},
    {"Track", &TRACK},
    {"Effects", &FLOAT_SET},
    {"Bookmarks", &BOOKMARKS},
    {"Jumps", &FLOAT_SET},
    {"Crouchs", &CROUCH_SET},
    {"Slides", &SLIDE_SET},
    {"Lights", &FLOAT_SET},
    {"Squares", &SQUARE_SET},
    {"Triangles", &SQUARE_SET},
    {"DrumSamples", &DRUM_SET},
    {"FilePath", &STRING},
    {"IsAdminOnly", &BOOL},
    {"EditorVersion", &STRING},
    {"Beatmapper", &STRING},
    {"CustomDifficultyName", &STRING},
    {"CustomDifficultySpeed", &FLOAT},
    {"UsingBeatMeasure", &BOOL},
    {"UpdatedWithMovementPositions", &BOOL},
    {"Tags", &STRING_LIST},
    {"BeatConverted", &BOOL},
    {"ModifiedTime", &INT64},
    {"OrvexFileName", &STRING},
    {"ProductionMode", &BOOL},
    {"SortOrder", &INT32},
    {"DestinationApiName", &STRING},
    {"LeaderboardSuffix", &STRING},
    {"DurationInSectonds", &FLOAT},
    {"LeaderboardHash", &STRING},
    {"DisplayAsSoon", &BOOL},
    {"ImageURI", &STRING},
    {"IsInit", &BOOL},
    {"TotalEasyNotes", &INT32},
    {"TotalNormalNotes", &INT32},
    {"TotalHardNotes", &INT32},
    {"TotalExpertNotes", &INT32},
    {"TotalMasterNotes", &INT32},
    {"TotalCustomNotes", &INT32},
    {"Explicit", &BOOL},
};

// The verdict on a value: it maps, it does not (the chart fails), or the
// quick read cannot tell and leaves it to the full reader. Both of the last
// two end the quick read the same way.
enum class Verdict { Maps, Unsure };

// Views held by value: a view taken from a temporary result must not outlive it.
simdjson::dom::object AsObject(element value)
{
    simdjson::dom::object object;
    if (value.get(object) != simdjson::SUCCESS) return {};
    return object;
}

simdjson::dom::array AsArray(element value)
{
    simdjson::dom::array array;
    if (value.get(array) != simdjson::SUCCESS) return {};
    return array;
}

constexpr double TWO_POW_63 = 9223372036854775808.0;

bool ReadDouble(element value, double& out)
{
    switch (value.type()) {
    case element_type::INT64: out = static_cast<double>(value.get_int64().value_unsafe()); return true;
    case element_type::UINT64: out = static_cast<double>(value.get_uint64().value_unsafe()); return true;
    case element_type::DOUBLE: out = value.get_double().value_unsafe(); return true;
    // "NaN", "Infinity" and "-Infinity" are numbers to the full reader, which
    // refuses them where a time, a position or the tempo stands and keeps
    // them elsewhere: this quick read leaves that to it.
    default: return false;
    }
}

bool ReadFloat(element value, float& out)
{
    double d = 0;
    if (!ReadDouble(value, d)) return false;
    if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadSigned(element value, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    std::int64_t v = 0;
    switch (value.type()) {
    case element_type::INT64: v = value.get_int64().value_unsafe(); break;
    case element_type::UINT64: {
        std::uint64_t u = value.get_uint64().value_unsafe();
        if (u > static_cast<std::uint64_t>(max)) return false;
        v = static_cast<std::int64_t>(u);
        break;
    }
    case element_type::DOUBLE: {
        double d = value.get_double().value_unsafe();
        if (!std::isfinite(d) || d != std::trunc(d) || d < -TWO_POW_63 || d >= TWO_POW_63) return false;
        v = static_cast<std::int64_t>(d);
        break;
    }
    default: return false;
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

// The checks of the values a note is made of, in place: a chart holds
// thousands of notes, and a call through the general check per value cost
// about as much as the parse.
inline bool IsFloatOrNull(element value)
{
    switch (value.type()) {
    case element_type::NULL_VALUE:
    case element_type::INT64:
    case element_type::UINT64: return true;  // every 64-bit integer is within a float's range
    case element_type::DOUBLE: {
        const double d = value.get_double().value_unsafe();
        return !(std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max());
    }
    default: return false;
    }
}

inline bool IsInt32OrNull(element value)
{
    switch (value.type()) {
    case element_type::NULL_VALUE: return true;
    case element_type::INT64: {
        const std::int64_t v = value.get_int64().value_unsafe();
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    }
    default: {
        std::int64_t v = 0;
        return ReadSigned(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v);
    }
    }
}

// Only the first three numbers are read; more are ignored.
inline bool IsPoint3OrNull(element value)
{
    const element_type type = value.type();
    if (type == element_type::NULL_VALUE) return true;
    if (type != element_type::ARRAY) return false;
    int index = 0;
    for (element item : AsArray(value)) {
        if (index++ == 3) break;
        if (!IsFloatOrNull(item)) return false;
    }
    return true;
}

bool IsAsciiLetterCaseOf(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A time key as the reader reads it. Keys as writers put them (digits and a
// point) are read at once; the general reading gives such text the same
// number, and takes every other form.
std::optional<float> ReadTimeKey(std::string_view key)
{
    // Whole milliseconds below ten million are exact in a float.
    if (!key.empty() && key.size() <= 7) {
        std::uint32_t whole = 0;
        std::size_t at = 0;
        for (; at < key.size() && key[at] >= '0' && key[at] <= '9'; ++at)
            whole = whole * 10 + static_cast<std::uint32_t>(key[at] - '0');
        if (at == key.size()) return static_cast<float>(whole);
    }
    bool plain = !key.empty();
    for (char c : key) plain = plain && ((c >= '0' && c <= '9') || c == '.');
    if (plain) {
        float value = 0;
        const char* last = key.data() + key.size();
        auto [end, ec] = std::from_chars(key.data(), last, value, std::chars_format::general);
        if (ec == std::errc() && end == last) return value;
    }
    return engine::text::tryParseFloat(key);
}

// The declared field `key` is, or `Unsure` when the key might match one by
// case folding (the full reader would then read it as that field).
enum class KeyMatch { Field, Ignored, Unsure };

// Keys are a few letters long: compared in place, a call to compare each
// cost more than the compare.
inline bool SameKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// Writers put the keys in declaration order, so the field after the last
// one found (`next`) is tried first.
KeyMatch MatchKey(std::string_view key, std::span<const Field> fields, const Field*& field, std::size_t& next)
{
    if (next < fields.size() && SameKey(fields[next].key, key)) {
        field = &fields[next++];
        return KeyMatch::Field;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (SameKey(fields[i].key, key)) {
            field = &fields[i];
            next = i + 1;
            return KeyMatch::Field;
        }
    }
    for (char c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) return KeyMatch::Unsure;
    }
    for (const Field& f : fields) {
        if (IsAsciiLetterCaseOf(f.key, key)) return KeyMatch::Unsure;
    }
    return KeyMatch::Ignored;
}

// A note's field by its exact key, told apart by the key's length (and its
// first letter) before one compare; null for any other key.
const Field* NoteField(std::string_view key)
{
    const Field* field = nullptr;
    switch (key.size()) {
    case 2: field = &NOTE_FIELDS[0]; break;                                    // Id
    case 7: field = &NOTE_FIELDS[1]; break;                                    // ComboId
    case 8: field = key[0] == 'P' ? &NOTE_FIELDS[2] : &NOTE_FIELDS[3]; break;  // Position, Segments
    case 4: field = &NOTE_FIELDS[4]; break;                                    // Type
    case 9: field = &NOTE_FIELDS[5]; break;                                    // Direction
    default: return nullptr;
    }
    return SameKey(field->key, key) ? field : nullptr;
}

// Walks one value against its shape. Every occurrence of a repeated key is
// checked, though the full reader keeps only the last: stricter, never wrong.
class Checker {
public:
    bool Check(element value, const Shape& shape)
    {
        const element_type type = value.type();
        if (type == element_type::NULL_VALUE) return shape.kind != Kind::Note;
        switch (shape.kind) {
        case Kind::Bool: return type == element_type::BOOL;
        case Kind::Int32: return IsInt32OrNull(value);
        case Kind::Int64: {
            std::int64_t v = 0;
            return ReadSigned(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                              v);
        }
        case Kind::Float: return IsFloatOrNull(value);
        case Kind::String: return type == element_type::STRING;
        case Kind::Point3: return IsPoint3OrNull(value);
        case Kind::List: {
            if (type != element_type::ARRAY) return false;
            if (shape.element == &FLOAT) {  // the lights' and effects' times: thousands of them
                for (element item : AsArray(value)) {
                    if (!IsFloatOrNull(item)) return false;
                }
                return true;
            }
            for (element item : AsArray(value)) {
                if (!Check(item, *shape.element)) return false;
            }
            return true;
        }
        case Kind::Record:
        case Kind::Note: return CheckRecord(value, shape.fields);
        case Kind::NoteMap: return CheckNoteMap(value, nullptr);
        }
        return false;
    }

    bool CheckRecord(element value, std::span<const Field> fields)
    {
        if (value.type() != element_type::OBJECT) return false;
        std::size_t next = 0;
        for (auto [key, member] : AsObject(value)) {
            const Field* field = nullptr;
            switch (MatchKey(key, fields, field, next)) {
            case KeyMatch::Unsure: return false;
            case KeyMatch::Ignored: break;
            case KeyMatch::Field:
                if (!Check(member, *field->shape)) return false;
                break;
            }
        }
        return true;
    }

    // A note: an object (null is not one) of the note's fields.
    bool CheckNote(element value)
    {
        if (value.type() != element_type::OBJECT) return false;
        std::size_t next = 0;
        for (auto [key, member] : AsObject(value)) {
            const Field* field = NoteField(key);
            if (!field) {
                const KeyMatch match = MatchKey(key, NOTE_FIELDS, field, next);
                if (match == KeyMatch::Unsure) return false;
                if (match == KeyMatch::Ignored) continue;
            }
            const Shape* shape = field->shape;
            bool ok = false;
            if (shape == &INT32)
                ok = IsInt32OrNull(member);
            else if (shape == &POINT3)
                ok = IsPoint3OrNull(member);
            else if (shape == &STRING)
                ok = member.type() == element_type::STRING || member.type() == element_type::NULL_VALUE;
            else
                ok = Check(member, *shape);
            if (!ok) return false;
        }
        return true;
    }

    bool CheckNotes(element value)
    {
        const element_type type = value.type();
        if (type == element_type::NULL_VALUE) return true;
        if (type != element_type::ARRAY) return false;
        for (element note : AsArray(value)) {
            if (!CheckNote(note)) return false;
        }
        return true;
    }

    // Notes by time key; `times` (when given) receives the distinct times.
    bool CheckNoteMap(element value, int* times)
    {
        if (value.type() != element_type::OBJECT) return false;
        m_times.clear();
        for (auto [key, notes] : AsObject(value)) {
            auto time = ReadTimeKey(key);
            if (!time || !std::isfinite(*time)) return false;
            if (!CheckNotes(notes)) return false;
            m_times.push_back(*time);
        }
        if (times) {
            // "1000" and "1000.0" are one time. Writers keep the times in
            // order: only text put together by hand needs the sort.
            if (!std::is_sorted(m_times.begin(), m_times.end())) SortTimes();
            *times = static_cast<int>(std::unique(m_times.begin(), m_times.end()) - m_times.begin());
        }
        return true;
    }

private:
    // Text written in the byte order of its keys puts "10000" before "2000":
    // such times are sorted by their bits, a pass per byte, which costs much
    // less than comparing them. Only finite times come here; -0 and 0 end up
    // side by side, and are one time to the count after.
    void SortTimes()
    {
        if (m_times.size() < 64) {
            std::sort(m_times.begin(), m_times.end());
            return;
        }
        const std::size_t n = m_times.size();
        m_keys.resize(n);
        m_spare.resize(n);
        std::array<std::array<std::uint32_t, 256>, 4> counts{};
        for (std::size_t i = 0; i < n; ++i) {
            const auto bits = std::bit_cast<std::uint32_t>(m_times[i]);
            const std::uint32_t key = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
            m_keys[i] = key;
            for (int b = 0; b < 4; ++b) ++counts[b][(key >> (8 * b)) & 0xffu];
        }
        for (int b = 0; b < 4; ++b) {
            std::array<std::uint32_t, 256>& count = counts[b];
            if (count[(m_keys[0] >> (8 * b)) & 0xffu] == n) continue;  // every key has this byte alike
            std::uint32_t at = 0;
            for (std::uint32_t& c : count) at += std::exchange(c, at);
            for (std::uint32_t key : m_keys) m_spare[count[(key >> (8 * b)) & 0xffu]++] = key;
            m_keys.swap(m_spare);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t key = m_keys[i];
            m_times[i] = std::bit_cast<float>((key & 0x80000000u) ? key & 0x7fffffffu : ~key);
        }
    }

    std::vector<float> m_times;
    std::vector<std::uint32_t> m_keys, m_spare;
};

// The last member named exactly `key`, as a document tree keeps it.
std::optional<element> LastMember(element object, std::string_view key)
{
    std::optional<element> found;
    for (auto [name, member] : AsObject(object)) {
        if (name == key) found = member;
    }
    return found;
}

// Older editors stored each difficulty's crouch walls as bare times, which
// the reader turns into walls of that time; other keys of that object go.
bool CheckOldFormCrouchs(element crouchs)
{
    if (crouchs.type() != element_type::OBJECT) return false;
    Checker checker;
    for (const Field& difficulty : CROUCH_SET_FIELDS) {
        auto times = LastMember(crouchs, difficulty.key);
        if (!times || times->type() != element_type::ARRAY) return false;
        for (element time : AsArray(*times)) {
            if (!checker.Check(time, FLOAT)) return false;
        }
    }
    return true;
}

// A lone UTF-16 surrogate escape: the document reader refuses the text, a
// fast parser may not; leave such text to the full reader.
bool HasSurrogateEscape(std::string_view text)
{
    for (std::size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2)) {
        std::size_t backslashes = 0;
        while (at >= backslashes + 1 && text[at - backslashes - 1] == '\\') ++backslashes;
        if (backslashes % 2 == 1) continue;  // an escaped backslash followed by "u"
        if (at + 3 < text.size() && (text[at + 2] == 'd' || text[at + 2] == 'D')) {
            char c = text[at + 3];
            if ((c >= '8' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<ChartHeader> ReadChartHeader(std::string_view text)
{
    // No text is no chart; and an empty view may carry no buffer at all, which
    // the parser must not be handed.
    if (text.empty() || HasSurrogateEscape(text)) return std::nullopt;
    thread_local simdjson::dom::parser parser;
    // No deeper than the full reader goes, or this read would vouch for a
    // chart the full reader refuses.
    thread_local const bool limited =
        parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, engine::json::MAX_DEPTH) == simdjson::SUCCESS;
    if (!limited) return std::nullopt;
    element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
    if (root.type() != element_type::OBJECT) return std::nullopt;

    const bool oldForm = text.find("UpdatedWithMovementPositions") == std::string_view::npos;
    std::optional<element> oldCrouchs;
    if (oldForm) {
        oldCrouchs = LastMember(root, "Crouchs");
        if (!oldCrouchs || !CheckOldFormCrouchs(*oldCrouchs)) return std::nullopt;
    }

    ChartHeader header;
    bool usingBeatMeasure = false;
    Checker checker;
    std::size_t next = 0;
    for (auto [key, member] : AsObject(root)) {
        const Field* field = nullptr;
        const KeyMatch match = MatchKey(key, CHART_FIELDS, field, next);
        if (match == KeyMatch::Unsure) return std::nullopt;
        if (match == KeyMatch::Ignored) continue;
        // The migrated walls replace every "Crouchs" member.
        if (oldForm && field->key == "Crouchs") continue;

        const bool null = member.type() == element_type::NULL_VALUE;
        if (field->key == "Track") {
            // A later "Track" replaces an earlier one whole.
            header.NoteTimes = {};
            if (null) continue;
            if (member.type() != element_type::OBJECT) return std::nullopt;
            std::size_t nextDifficulty = 0;
            for (auto [name, notes] : AsObject(member)) {
                const Field* difficulty = nullptr;
                const KeyMatch found = MatchKey(name, TRACK_FIELDS, difficulty, nextDifficulty);
                if (found == KeyMatch::Unsure) return std::nullopt;
                if (found == KeyMatch::Ignored) continue;
                // A later member of one difficulty replaces an earlier one.
                int& times = header.NoteTimes[static_cast<std::size_t>(difficulty - TRACK_FIELDS)];
                times = 0;
                if (notes.type() == element_type::NULL_VALUE) continue;
                if (!checker.CheckNoteMap(notes, &times)) return std::nullopt;
            }
            continue;
        }
        if (!checker.Check(member, *field->shape)) return std::nullopt;
        // The header's fields; null keeps the default.
        if (field->key == "Name")
            header.Name = null ? std::string() : std::string(member.get_string().value_unsafe());
        else if (field->key == "Author")
            header.Author = null ? std::string() : std::string(member.get_string().value_unsafe());
        else if (field->key == "Beatmapper")
            header.Beatmapper = null ? std::string() : std::string(member.get_string().value_unsafe());
        else if (field->key == "ArtworkBytes")
            header.ArtworkBytes = null ? std::string() : std::string(member.get_string().value_unsafe());
        else if (field->key == "BPM") {
            header.BPM = 0;
            if (!null) ReadFloat(member, header.BPM);
            // "-0" is an integer zero to the document reader but may come back
            // as a negative zero here.
            if (header.BPM == 0 && std::signbit(header.BPM)) return std::nullopt;
        } else if (field->key == "ModifiedTime") {
            header.ModifiedTime = 0;
            if (!null)
                ReadSigned(member, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                           header.ModifiedTime);
        } else if (field->key == "DurationInSectonds") {
            // The container's track information, when it has one, overrides this.
            header.DurationInSectonds = 0;
            if (!null) ReadFloat(member, header.DurationInSectonds);
            if (header.DurationInSectonds == 0 && std::signbit(header.DurationInSectonds)) return std::nullopt;
        } else if (field->key == "IsAdminOnly") {
            header.IsAdminOnly = !null && member.get_bool().value_unsafe();
        } else if (field->key == "UsingBeatMeasure") {
            usingBeatMeasure = !null && member.get_bool().value_unsafe();
        }
    }
    // Beat measures without a tempo above zero give no note a time: the full
    // reader refuses such a chart and says so.
    if (usingBeatMeasure && !(header.BPM > 0)) return std::nullopt;
    return header;
}

}  // namespace orvex
