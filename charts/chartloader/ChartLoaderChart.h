#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Model of a five-fret guitar ".chart" text file: song metadata, the tempo
// map, named sections and per-track notes and star power phrases. It shares
// nothing with the game's own chart model; only the demonstration scene reads it.
namespace orvex::ChartLoader::Framework {

struct Chart;

// A failed read: a bad number, a note before any tempo entry, a repeated
// track name, an unreadable file. The whole read fails with it.
class ChartReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A random identity text in the usual 8-4-4-4-12 hex form.
std::string NewGuid();

// One parsed content line "tick = TYPE index duration" (or "tick = E text").
struct EventLine {
    EventLine() = default;
    // Throws ChartReadError when the tick, index or duration is not a number.
    explicit EventLine(const std::string& line);

    std::int64_t _tick = 0;
    std::string _type = "E";
    int _index = -1;
    std::int64_t _duration = 0;
    std::string _line;
    std::string _text;

    std::int64_t Tick() const { return _tick; }
    const std::string& Type() const { return _type; }
    int Index() const { return _index; }
    std::int64_t Duration() const { return _duration; }
    const std::string& Line() const { return _line; }
    const std::string& Text() const { return _text; }
};

// One tempo map entry. The tempo is in thousandths of a beat per minute, as
// the file stores it; the time is microseconds from the chart start.
class SynchTrack {
public:
    std::string _guid = NewGuid();
    Chart* _chart = nullptr;
    std::int64_t _tick = 0;
    std::int64_t _time = 0;
    std::int64_t _beatsPerMinute = 0;
    int _measures = 0;

    std::int64_t Tick() const { return _tick; }
    std::int64_t BeatsPerMinute() const { return _beatsPerMinute; }
    // An entry with no time signature yet reads as 4 beats per measure from then on.
    int Measures()
    {
        if (_measures == 0) _measures = 4;
        return _measures;
    }
    std::int64_t TrueTime() const { return _time; }
    std::int64_t Microseconds() const;
    float Seconds() const { return static_cast<float>(Microseconds()) / 1000000.0f; }
    std::string ToString();
};

class NoteEvent;
using NoteEventPtr = std::shared_ptr<NoteEvent>;

// A note or a star power phrase of one note track. Notes of one tick and type
// are merged into one event whose frets are the union of the lines' frets.
class NoteEvent {
public:
    virtual ~NoteEvent() = default;

    std::string _guid = NewGuid();
    Chart* _chart = nullptr;
    std::shared_ptr<SynchTrack> _synchTrack;
    EventLine _eventLine;
    bool _forcedSolid = false;
    bool _isHOPO = false;
    int _index = 0;
    int _highestFret = -1;
    std::array<bool, 5> _buttonIndexes{};  // green, red, yellow, blue, orange
    std::string _keyParent;

    Chart* GetChart() const { return _chart; }
    const EventLine& GetEventLine() const { return _eventLine; }
    const std::string& KeyParent() const { return _keyParent; }
    const std::array<bool, 5>& ButtonIndexes() const { return _buttonIndexes; }
    const std::string& Guid() const { return _guid; }
    int Index() const { return _index; }
    int HighestFret() const { return _highestFret; }
    bool IsHOPO() const { return _isHOPO; }
    bool ForcedSolid() const { return _forcedSolid; }
    void SetIsHOPO(bool value) { _isHOPO = value; }
    void SetForcedSolid(bool value) { _forcedSolid = value; }
    void SetIndex(int value) { _index = value; }

    virtual bool IsNote() const = 0;

    std::int64_t Tick() const { return _eventLine._tick; }
    std::int64_t Microseconds() const;
    float Seconds() const { return static_cast<float>(Microseconds()) / 1000000.0f; }
    std::int64_t DurationMicroseconds() const;
    float DurationSeconds() const { return static_cast<float>(DurationMicroseconds()) / 1000000.0f; }

    // The notes and the star power phrases of this event's track.
    const std::vector<NoteEventPtr>& Notes() const;
    const std::vector<NoteEventPtr>& StarPowers() const;

    // Applies one more line of the same tick and type: a fret 0..4 joins the
    // frets (raising the highest fret), 5 forces a strum, 6 forces a hammer-on.
    void AppendFret(const EventLine& line);
    virtual NoteEventPtr Clone() const = 0;

protected:
    void CopyFrom(const NoteEvent& other);
};

class Note : public NoteEvent {
public:
    bool IsNote() const override { return true; }
    bool IsChord() const;
    // A note close enough after a different note (or after a chord) is played
    // without strumming, unless the chart forces it solid.
    bool IsHammerOn();
    NoteEventPtr Clone() const override { return GetCopy(*this); }
    static NoteEventPtr GetCopy(const NoteEvent& other);
};

class StarPower : public NoteEvent {
public:
    bool IsNote() const override { return false; }
    NoteEventPtr Clone() const override { return GetCopy(*this); }
    static NoteEventPtr GetCopy(const NoteEvent& other);
};

// A named event of the [Events] section ("section Intro").
class Section {
public:
    std::string _guid = NewGuid();
    Chart* _chart = nullptr;
    std::shared_ptr<SynchTrack> _synchTrack;
    EventLine _eventLine;

    const std::string& SectionName() const { return _eventLine._text; }
    std::int64_t Tick() const { return _eventLine._tick; }
};

// The notes and star power phrases of one note track ("ExpertSingle").
struct NoteTrack {
    std::vector<NoteEventPtr> Notes;
    std::vector<NoteEventPtr> SP;
};

// The whole chart. Events point back at it, so it is neither copied nor moved.
class Chart {
public:
    Chart() = default;
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    std::string _guid = NewGuid();
    std::string _chartName = "Unknown";
    std::string _chartArtist = "Unknown";
    std::string _chartCharter = "Unknown";
    double _offset = 0;  // seconds
    std::int64_t _resolution = 192;
    std::string _player2 = "Unknown";
    int _difficulty = -1;
    double _previewStart = 0;
    double _previewEnd = 0;
    std::string _genre = "Unknown";
    std::string _mediaType = "CD";
    std::string _musicStream = "Unknown";
    std::string _guitarStream = "Unknown";
    std::string _bassStream = "Unknown";
    std::vector<std::shared_ptr<SynchTrack>> _synchTracks;
    std::vector<std::shared_ptr<Section>> _sections;
    std::map<std::string, NoteTrack> _notes;

    const std::string& Guid() const { return _guid; }
    const std::string& ChartName() const { return _chartName; }
    const std::string& ChartArtist() const { return _chartArtist; }
    const std::string& ChartCharter() const { return _chartCharter; }
    // The offset in whole microseconds (truncated).
    // The offset in whole microseconds; ChartReadError beyond the 64-bit range.
    std::int64_t Offset() const;
    std::int64_t Resolution() const { return _resolution; }
    const std::string& Player2() const { return _player2; }
    int Difficulty() const { return _difficulty; }
    double PreviewStart() const { return _previewStart; }
    double PreviewEnd() const { return _previewEnd; }
    const std::string& Genre() const { return _genre; }
    const std::string& MediaType() const { return _mediaType; }
    const std::string& MusicStream() const { return _musicStream; }
    const std::string& GuitarStream() const { return _guitarStream; }
    const std::string& BassStream() const { return _bassStream; }
    const std::vector<std::shared_ptr<SynchTrack>>& SynchTracks() const { return _synchTracks; }
    const std::vector<std::shared_ptr<Section>>& Sections() const { return _sections; }

    // The arrays of one note track; empty when the chart has no such track.
    const std::vector<NoteEventPtr>& GetNotes(const std::string& track) const;
    const std::vector<NoteEventPtr>& GetStarPower(const std::string& track) const;

    // Microseconds of a tick from the chart start, offset not included.
    std::int64_t CalculateTickToTime(std::int64_t tick) const;
    std::int64_t CalculateTickToTimeRelative(const SynchTrack& synch, std::int64_t tick) const;
    // tick × µs per beat / resolution in integer arithmetic; 0 for a resolution of 0.
    static std::int64_t Tick_to_Time(std::int64_t tick, std::int64_t microsecondsPerBeat, std::int64_t resolution);
    // µs per beat of a tempo in thousandths of BPM; 0 for a tempo of 0.
    static std::int64_t MicrosecondsPerBeat(std::int64_t beatsPerMinute);
    // The last tempo entry strictly below `tick`, else the first one. Throws
    // ChartReadError when the chart has no tempo entry at all.
    std::shared_ptr<SynchTrack> FindCurrentSynch(std::int64_t tick) const;
    // Rounds to the nearest multiple of 12 ticks, halves to even; `measure` is unused.
    static std::int64_t QuantizeLong(std::int64_t number, std::int64_t measure = 0);

    std::string ToString() const;
};

}  // namespace orvex::ChartLoader::Framework
