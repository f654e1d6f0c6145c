/*
 * Parses the lines of a chart and turns their ticks into microseconds. An EventLine splits one
 * line into tick, type and numbers; a note event keeps that line with links to its chart and tempo
 * entry, and has the chart compute its time on each request. That time is the tempo entry's own
 * time, plus the scaled ticks since it, plus the chart's offset. The tempo entries must therefore
 * be in tick order, with their times set, before a note time is asked for. Malformed numbers and
 * overflow throw ChartReadError.
 */
#include "charts/chartloader/ChartLoaderChart.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "engine/util/NumberText.h"
#include "engine/util/Strings.h"

namespace orvex::ChartLoader::Framework {

namespace {

// 60,000,000 µs per minute times 1000 for the file's thousandths of a BPM.
constexpr std::int64_t kMicrosecondsPerMinuteMilli = 60000000000LL;

// `line` serves only the error message, so that the bad number can be found in the file.
std::int64_t parseInt64(const std::string& text, const std::string& line)
{
    auto v = engine::text::tryParseInt64(text);
    if (!v) throw ChartReadError("Input string was not in a correct format: \"" + text + "\" in line \"" + line + "\"");
    return *v;
}

int parseInt(const std::string& text, const std::string& line)
{
    auto v = engine::text::tryParseInt(text);
    if (!v) throw ChartReadError("Input string was not in a correct format: \"" + text + "\" in line \"" + line + "\"");
    return *v;
}

std::string removeAll(std::string text, std::string_view what) { return engine::text::replaceAll(text, what, ""); }

// Times are microseconds in 64 bits; a tick, tempo, offset or sustain from
// the file that takes one past that range fails the read rather than
// wrapping into nonsense (or undefined behaviour).
[[noreturn]] void outOfRange(const char* what)
{
    throw ChartReadError(std::string("Value was either too large or too small for ") + what);
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b, const char* what)
{
    std::int64_t sum = 0;
    // The builtin reports overflow through its result, so the signed addition itself is never
    // undefined.
    if (__builtin_add_overflow(a, b, &sum)) outOfRange(what);
    return sum;
}

std::int64_t checkedSub(std::int64_t a, std::int64_t b, const char* what)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) outOfRange(what);
    return difference;
}

const std::vector<NoteEventPtr>& emptyEvents()
{
    // Static because the getters return references, which must outlive the call.
    static const std::vector<NoteEventPtr> none;
    return none;
}

}  // namespace

std::string NewGuid()
{
    // Identity only: nothing depends on the value, so an unseeded source is fine here.
    static thread_local std::mt19937_64 gen{std::random_device{}()};
    std::uint64_t a = gen(), b = gen();
    char text[40];
    // The masks set the version digit to 4 and the variant digit to 8, 9, a or b, as in a random
    // UUID. The text takes 36 characters and a terminator, which fits the 40 bytes.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>((a & 0x0fff) | 0x4000),
                  static_cast<unsigned>(((b >> 48) & 0x3fff) | 0x8000),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

// "768 = N 0 96" gives tick 768, type N, index 0 and duration 96. Spaces around the tick are
// removed first, so indented lines parse too. A line without " = " must be a bare tick and leaves
// the other fields at their defaults.
EventLine::EventLine(const std::string& line) : _line(line)
{
    auto sep = line.find(" = ");
    std::string key = sep == std::string::npos ? line : line.substr(0, sep);
    _tick = parseInt64(removeAll(key, " "), line);
    if (sep == std::string::npos) return;
    std::string value = line.substr(sep + 3);
    auto next = value.find(" = ");
    if (next != std::string::npos) value = value.substr(0, next);
    auto words = engine::text::split(value, ' ');
    if (words.empty()) return;
    _type = words[0];
    // A text event: E "section Intro" loses the E and the word section, then its first and last
    // characters, the quotes, which leaves Intro. It returns before the number parsing, which
    // would throw on such words.
    if (_type.find('E') != std::string::npos) {
        std::string text = removeAll(removeAll(value, "E "), "section ");
        if (text.size() > 1) text = text.substr(1, text.size() - 2);
        _text = text;
        return;
    }
    // Missing words keep the defaults: "0 = B 120000" sets the index and leaves the duration
    // alone.
    if (words.size() > 1) _index = parseInt(words[1], line);
    if (words.size() > 2) _duration = parseInt64(words[2], line);
}

std::int64_t SynchTrack::Microseconds() const
{
    // `_time` excludes the offset, because the tick calculations build on it and the offset must
    // be added only once.
    return checkedAdd(_time, _chart ? _chart->Offset() : 0, "a tempo time");
}

std::string SynchTrack::ToString()
{
    return "SynchTrack: \n Tick: " + std::to_string(_tick) + ", Measures: " + std::to_string(Measures()) +
           ", BPM: " + std::to_string(_beatsPerMinute / 1000);
}

void NoteEvent::CopyFrom(const NoteEvent& o)
{
    // The copy keeps the same guid, so it counts as the same event, and it points to the same
    // chart and tempo entry.
    _guid = o._guid;
    _chart = o._chart;
    _synchTrack = o._synchTrack;
    _eventLine = o._eventLine;
    _forcedSolid = o._forcedSolid;
    _isHOPO = o._isHOPO;
    _index = o._index;
    _highestFret = o._highestFret;
    _buttonIndexes = o._buttonIndexes;
    _keyParent = o._keyParent;
}

std::int64_t NoteEvent::Microseconds() const
{
    // An event not yet tied to a chart and a tempo entry reports time 0.
    if (!_chart || !_synchTrack) return 0;
    return checkedAdd(_chart->CalculateTickToTimeRelative(*_synchTrack, Tick()), _chart->Offset(), "a note time");
}

std::int64_t NoteEvent::DurationMicroseconds() const
{
    if (!_chart || !_synchTrack) return 0;
    // The end looks up its own tempo entry, so a sustain that crosses a tempo change is measured
    // with both tempos. The offset is in neither time and would cancel out anyway.
    std::int64_t end = checkedAdd(Tick(), _eventLine._duration, "a sustain");
    if (end < 1) return 0;
    return checkedSub(_chart->CalculateTickToTime(end), _chart->CalculateTickToTimeRelative(*_synchTrack, Tick()),
                      "a sustain");
}

const std::vector<NoteEventPtr>& NoteEvent::Notes() const
{
    return _chart ? _chart->GetNotes(_keyParent) : emptyEvents();
}
const std::vector<NoteEventPtr>& NoteEvent::StarPowers() const
{
    return _chart ? _chart->GetStarPower(_keyParent) : emptyEvents();
}

void NoteEvent::AppendFret(const EventLine& line)
{
    // Calls add up on one note: lines with index 0, 2 and 5 give frets 0 and 2, highest fret 2,
    // forced solid. Other indexes are ignored.
    int i = line._index;
    if (i >= 0 && i <= 4) {
        _buttonIndexes[static_cast<std::size_t>(i)] = true;
        if (i > _highestFret) _highestFret = i;
    } else if (i == 5) {
        _forcedSolid = true;
    } else if (i == 6) {
        _isHOPO = true;
    }
}

bool Note::IsChord() const
{
    int set = 0;
    for (bool b : _buttonIndexes) set += b ? 1 : 0;
    return set > 1;
}

bool Note::IsHammerOn()
{
    if (_synchTrack) _synchTrack->Measures();
    const auto& notes = Notes();
    // The first note of a track has no predecessor to be hammered from, and a forced solid note is
    // never a hammer-on.
    if (_index < 1 || static_cast<std::size_t>(_index) >= notes.size() || _forcedSolid || !_chart) return false;
    // The gap must be under half the resolution, measured from this note's quantized tick to the
    // previous raw tick. With resolution 192 and the previous note at 0, tick 84 passes (168 <
    // 192), while tick 90 quantizes to 96 and does not (192).
    const auto& prev = notes[static_cast<std::size_t>(_index - 1)];
    // In 128 bits: ticks far apart must not wrap into "close".
    if ((static_cast<__int128>(Chart::QuantizeLong(Tick())) - prev->Tick()) * 2 >= _chart->Resolution()) return false;
    const auto* prevNote = dynamic_cast<const Note*>(prev.get());
    // Repeating the same highest fret counts only after a chord.
    return _highestFret != prev->HighestFret() || (prevNote && prevNote->IsChord());
}

NoteEventPtr Note::GetCopy(const NoteEvent& other)
{
    // The result is a Note whatever kind `other` is; only the NoteEvent part is carried over.
    auto copy = std::make_shared<Note>();
    copy->CopyFrom(other);
    return copy;
}

NoteEventPtr StarPower::GetCopy(const NoteEvent& other)
{
    auto copy = std::make_shared<StarPower>();
    copy->CopyFrom(other);
    return copy;
}

const std::vector<NoteEventPtr>& Chart::GetNotes(const std::string& track) const
{
    auto it = _notes.find(track);
    return it == _notes.end() ? emptyEvents() : it->second.Notes;
}

const std::vector<NoteEventPtr>& Chart::GetStarPower(const std::string& track) const
{
    auto it = _notes.find(track);
    return it == _notes.end() ? emptyEvents() : it->second.SP;
}

std::int64_t Chart::MicrosecondsPerBeat(std::int64_t beatsPerMinute)
{
    // 120 BPM arrives as 120000 and gives 500000. A zero tempo gives 0 instead of dividing by
    // zero, so time stands still under it.
    return beatsPerMinute == 0 ? 0 : kMicrosecondsPerMinuteMilli / beatsPerMinute;
}

std::int64_t Chart::Tick_to_Time(std::int64_t tick, std::int64_t microsecondsPerBeat, std::int64_t resolution)
{
    // Multiplying before dividing keeps the precision: 96 ticks at 500000 per beat and resolution
    // 192 give 250000.
    if (resolution == 0) return 0;
    // The product of two 64-bit values fits in 128 bits; only the quotient must fit in 64.
    const __int128 time = static_cast<__int128>(tick) * microsecondsPerBeat / resolution;
    if (time > std::numeric_limits<std::int64_t>::max() || time < std::numeric_limits<std::int64_t>::min())
        outOfRange("a tick's time");
    return static_cast<std::int64_t>(time);
}

std::int64_t Chart::CalculateTickToTimeRelative(const SynchTrack& synch, std::int64_t tick) const
{
    // With an entry at tick 768 and time 2000000, 120 BPM and resolution 192, tick 960 lies 192
    // ticks on and gives 2500000. A tick before the entry counts backwards from it.
    return checkedAdd(
        synch._time,
        Tick_to_Time(checkedSub(tick, synch._tick, "a tick"), MicrosecondsPerBeat(synch._beatsPerMinute), _resolution),
        "a tick's time");
}

std::int64_t Chart::Offset() const
{
    const double microseconds = _offset * 1000000.0;
    // 2^63 exactly: the first double past the range, either way.
    constexpr double LIMIT = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected
    // before the cast.
    if (!(microseconds > -LIMIT && microseconds < LIMIT)) outOfRange("the offset");
    return static_cast<std::int64_t>(microseconds);
}

std::int64_t Chart::CalculateTickToTime(std::int64_t tick) const
{
    return CalculateTickToTimeRelative(*FindCurrentSynch(tick), tick);
}

std::shared_ptr<SynchTrack> Chart::FindCurrentSynch(std::int64_t tick) const
{
    if (_synchTracks.empty()) throw ChartReadError("No tempo entry before tick " + std::to_string(tick));
    // Ticks at or before the first entry use that entry.
    std::shared_ptr<SynchTrack> found = _synchTracks.front();
    for (const auto& s : _synchTracks) {
        // The last match wins, hence the need for tick order. The comparison is strict: with
        // entries at 0 and 768, tick 768 still counts from 0 and tick 769 from 768.
        if (s->_tick < tick) found = s;
    }
    return found;
}

std::int64_t Chart::QuantizeLong(std::int64_t number, std::int64_t /*measure*/)
{
    // Rounds to a multiple of 12, ties going to the even step: 18 is 1.5 steps and becomes 24, and
    // 30 is 2.5 steps and becomes 24 too.
    float steps = static_cast<float>(number) / 12.0f;
    // Near the ends of the range the float rounds past them: such a tick has no quantized value.
    const double rounded = engine::text::roundHalfEven(static_cast<double>(steps));
    constexpr double LIMIT = 9223372036854775808.0 / 12.0;
    std::int64_t quantized = 0;
    // The range test must come first, since casting a double outside the 64-bit range is
    // undefined.
    if (!(rounded > -LIMIT && rounded < LIMIT) ||
        __builtin_mul_overflow(static_cast<std::int64_t>(rounded), std::int64_t{12}, &quantized))
        outOfRange("a tick");
    return quantized;
}

std::string Chart::ToString() const
{
    using engine::text::toString;
    std::string s = "Chart: " + _chartName;
    s += "\n Name: " + _chartName;
    s += "\n Artist: " + _chartArtist;
    s += "\n Charter: " + _chartCharter;
    s += "\n Offset: " + toString(_offset);
    s += "\n Resolution: " + std::to_string(_resolution);
    s += "\n Player2: " + _player2;
    s += "\n Difficulty: " + std::to_string(_difficulty);
    s += "\n PreviewStart: " + toString(_previewStart);
    s += "\n PreviewEnd: " + toString(_previewEnd);
    s += "\n Genre: " + _genre;
    s += "\n MediaType: " + _mediaType;
    s += "\n MusicStream: " + _musicStream;
    s += "\n GuitarStream: " + _guitarStream;
    s += "\n BassStream: " + _bassStream;
    s += "\n SyncTracks: " + std::to_string(_synchTracks.size());
    s += "\n Sections: " + std::to_string(_sections.size());
    // A missing track prints as 0, through the empty list of GetNotes.
    s += "\n Expert Notes: " + std::to_string(GetNotes("ExpertSingle").size());
    s += "\n Hard Notes: " + std::to_string(GetNotes("HardSingle").size());
    s += "\n Medium Notes: " + std::to_string(GetNotes("MediumSingle").size());
    s += "\n Easy Notes: " + std::to_string(GetNotes("EasySingle").size());
    return s;
}

}  // namespace orvex::ChartLoader::Framework
