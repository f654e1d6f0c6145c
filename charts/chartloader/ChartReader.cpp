/*
 * Parses chart text in a single pass over its lines. ParseChartText takes a header, readSection
 * feeds the body lines to the handler for that header, and the handlers write straight into one
 * new Chart. Sections are handled in file order, so tempo entries must come before events and
 * notes, which look up their entry as they are read. Errors leave as exceptions, and m_chart is
 * replaced only after CheckTimes has passed, so a failed read keeps the previous chart.
 */
#include "charts/chartloader/ChartReader.h"

#include "engine/core/Log.h"
#include "engine/util/Files.h"
#include "engine/util/NumberText.h"
#include "engine/util/Strings.h"

namespace orvex::ChartLoader::Utils {

using namespace Framework;

namespace {

// Content lines lose their tabs and line-end characters before anything else.
std::string cleanLine(std::string line)
{
    // Spaces stay, because the " = " separator is searched for later with its spaces.
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (c != '\t' && c != '\r' && c != '\n') out += c;
    return out;
}

std::string removeAll(const std::string& text, char c)
{
    std::string out;
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

bool contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// T follows from the optional, so one helper serves int, 64-bit and double parsers. The key only
// goes into the message. A bad number ends the read instead of leaving the field at its default.
template <class T>
T parseOrThrow(std::optional<T> v, const std::string& text, const std::string& key)
{
    if (!v) throw ChartReadError("Input string was not in a correct format: \"" + text + "\" for " + key);
    return *v;
}

// Walks one section's lines after its header, up to and including the first
// line with "}"; `pos` is left past it.
template <class Fn>
void readSection(const std::vector<std::string>& lines, std::size_t& pos, bool skipBraceOpen, Fn&& onLine)
{
    while (pos < lines.size()) {
        std::string line = cleanLine(lines[pos++]);
        // A "}" anywhere in the line ends the section, and the rest of that line is dropped.
        // Without one the section runs to the end of the input, which is no error.
        if (contains(line, '}')) return;
        // [Song] passes false here, so a song value may contain "{". Its bare "{" line then
        // reaches applySongKey, which ignores it for want of a separator.
        if (skipBraceOpen && contains(line, '{')) continue;
        // Blank lines inside a section carry nothing; reading them as events
        // would fail the file over a stray empty line.
        if (line.empty()) continue;
        onLine(line);
    }
}

// Splits at the first " = ": the line Name = "Some Song" gives the key Name and the value Some
// Song. Unknown keys and lines without the separator are ignored, so the chart keeps its defaults
// for them.
void applySongKey(Framework::Chart& chart, const std::string& line)
{
    auto sep = line.find(" = ");
    if (sep == std::string::npos) return;
    std::string key = removeAll(line.substr(0, sep), ' ');
    std::string value = line.substr(sep + 3);
    // Text from a second " = " on is cut off, so "A = B" as a value becomes A.
    auto next = value.find(" = ");
    if (next != std::string::npos) value = value.substr(0, next);
    value = removeAll(value, '"');
    using namespace engine::text;
    if (key == "Name")
        chart._chartName = value;
    else if (key == "Artist")
        chart._chartArtist = value;
    else if (key == "Charter")
        chart._chartCharter = value;
    else if (key == "Offset")
        chart._offset = parseOrThrow(tryParseDouble(value), value, key);
    else if (key == "Resolution")
        chart._resolution = parseOrThrow(tryParseInt64(value), value, key);
    else if (key == "Player2")
        chart._player2 = value;
    else if (key == "Difficulty")
        chart._difficulty = parseOrThrow(tryParseInt(value), value, key);
    else if (key == "PreviewStart")
        chart._previewStart = parseOrThrow(tryParseDouble(value), value, key);
    else if (key == "PreviewEnd")
        chart._previewEnd = parseOrThrow(tryParseDouble(value), value, key);
    else if (key == "Genre")
        chart._genre = value;
    else if (key == "MediaType")
        chart._mediaType = value;
    else if (key == "MusicStream")
        chart._musicStream = value;
    else if (key == "GuitarStream")
        chart._guitarStream = value;
    else if (key == "BassStream")
        chart._bassStream = value;
}

// With both flags false the line carries just a tick, and value is not used.
struct SynchLine {
    std::int64_t tick = 0;
    bool isMeasures = false;
    bool isTempo = false;
    std::int64_t value = 0;
};

// "tick = B 120000" sets the tempo, "tick = TS 4" the beats per measure.
// Other words (tempo anchors "A") carry no tempo: reading them as one would
// throw off every time after them.
SynchLine parseSynchLine(const std::string& line)
{
    using namespace engine::text;
    SynchLine out;
    auto sep = line.find(" = ");
    std::string key = removeAll(sep == std::string::npos ? line : line.substr(0, sep), ' ');
    out.tick = parseOrThrow(tryParseInt64(key), key, "a tempo tick");
    if (sep == std::string::npos) return out;
    // Only the first two words count: "TS 4 3" gives 4 beats per measure, and the 3 is ignored.
    auto words = split(line.substr(sep + 3), ' ', SplitOptions::RemoveEmpty);
    if (words.size() < 2) return out;
    out.isMeasures = words[0].find("TS") != std::string::npos;
    out.isTempo = !out.isMeasures && words[0] == "B";
    if (out.isMeasures || out.isTempo) out.value = parseOrThrow(tryParseInt64(words[1]), words[1], words[0]);
    return out;
}

// Sets the tick and at most one of the two values. The other keeps what the entry already held,
// which is how tempo and time signature carry forward.
void applySynchLine(SynchTrack& entry, const SynchLine& line)
{
    entry._tick = line.tick;
    if (line.isMeasures)
        entry._measures = static_cast<int>(line.value);
    else if (line.isTempo)
        entry._beatsPerMinute = line.value;
}

void readSynchTrack(Framework::Chart& chart, const std::string& line)
{
    SynchLine parsed = parseSynchLine(line);
    auto& list = chart._synchTracks;
    // The first entry is the origin of the time scale: its time is 0 whatever its tick.
    if (list.empty()) {
        auto first = std::make_shared<SynchTrack>();
        first->_chart = &chart;
        applySynchLine(*first, parsed);
        first->_time = 0;
        list.push_back(first);
        return;
    }
    auto& last = list.back();
    // Lines of one tick share an entry, so "0 = TS 4" and "0 = B 120000" together fill one. Only
    // the newest entry is compared.
    if (parsed.tick == last->_tick) {
        applySynchLine(*last, parsed);
        return;
    }
    // Copying the last entry hands on its tempo and measures. The copy also brings its guid, hence
    // the new one.
    auto next = std::make_shared<SynchTrack>(*last);
    next->_guid = NewGuid();
    applySynchLine(*next, parsed);
    // The time is worked out from the previous entry, since its tempo holds up to this tick. This
    // has to precede push_back, which may move the vector's storage and leave the reference "last"
    // dangling.
    next->_time = chart.CalculateTickToTimeRelative(*last, parsed.tick);
    list.push_back(next);
}

void readEvent(Framework::Chart& chart, const std::string& line)
{
    auto section = std::make_shared<Section>();
    section->_chart = &chart;
    section->_eventLine = EventLine(line);
    section->_synchTrack = chart.FindCurrentSynch(section->_eventLine._tick);
    chart._sections.push_back(section);
}

// Every time the chart will be asked for, worked out once: a value beyond
// the range of microseconds fails the read here (ChartReadError), not later
// in whoever draws the notes.
void CheckTimes(const Framework::Chart& chart)
{
    // The results are dropped; these calls are made for the exception they may throw.
    for (const auto& synch : chart._synchTracks) synch->Microseconds();
    for (const auto& [name, track] : chart._notes) {
        for (const auto* events : {&track.Notes, &track.SP}) {
            for (const NoteEventPtr& event : *events) {
                event->Microseconds();
                event->DurationMicroseconds();
                Framework::Chart::QuantizeLong(event->Tick());
            }
        }
    }
}

}  // namespace

std::vector<std::string> IO::ReadFile(const std::string& path)
{
    engine::Log::Info("Reading: " + path);
    auto text = engine::files::readText(path);
    if (!text) {
        engine::Log::Info("Reading: 0 lines.");
        throw ChartReadError("Could not read " + path + ": " + text.message());
    }
    auto lines = engine::text::split(*text, '\n');
    // A final line break ends the last line rather than starting an empty one.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    engine::Log::Info("Reading: " + std::to_string(lines.size()) + " lines.");
    return lines;
}

std::shared_ptr<Framework::Chart> ChartReader::ReadChartFile(const std::string& path)
{
    // Set before reading, so Path() names the latest attempt even when it fails.
    m_path = path;
    return ParseChartText(IO::ReadFile(path));
}

std::shared_ptr<Framework::Chart> ChartReader::ParseChartText(const std::string& text)
{
    return ParseChartText(engine::text::split(text, '\n'));
}

std::shared_ptr<Framework::Chart> ChartReader::ParseChartText(const std::vector<std::string>& lines)
{
    m_fileData = lines;
    auto chart = std::make_shared<Framework::Chart>();
    std::size_t pos = 0;
    while (pos < lines.size()) {
        // Headers lose their carriage returns too: files with Windows line
        // endings would otherwise never match "[Song]" and fail to read.
        std::string header = cleanLine(lines[pos++]);
        if (header.empty()) continue;
        if (header == "[Song]") {
            readSection(lines, pos, false, [&](const std::string& l) { applySongKey(*chart, l); });
        } else if (header == "[SyncTrack]") {
            readSection(lines, pos, true, [&](const std::string& l) { readSynchTrack(*chart, l); });
        } else if (header == "[Events]") {
            readSection(lines, pos, true, [&](const std::string& l) { readEvent(*chart, l); });
        } else {
            // Any other non-blank line opens a note track: "[ExpertSingle]" is stored as
            // ExpertSingle.
            std::string name = removeAll(removeAll(header, '['), ']');
            NoteTrack track;
            NoteEventPtr previous;
            readSection(lines, pos, true, [&](const std::string& l) {
                EventLine parsed(l);
                // Every type without an "N" goes to the star power list.
                bool isNote = parsed._type.find('N') != std::string::npos;
                auto& list = isNote ? track.Notes : track.SP;
                // Only a line directly following in tick and type is merged: "768 = N 0 0" then
                // "768 = N 2 0" make one event with frets 0 and 2.
                if (previous && previous->Tick() == parsed._tick && previous->_eventLine._type == parsed._type) {
                    previous->AppendFret(parsed);
                    list.back() = previous;
                    return;
                }
                NoteEventPtr event =
                    isNote ? NoteEventPtr(std::make_shared<Note>()) : NoteEventPtr(std::make_shared<StarPower>());
                // A plain pointer, because the chart owns its events and a shared one would form a
                // cycle. It is valid only while the chart lives.
                event->_chart = chart.get();
                // With tempo entries at 0 and 768, an event at 768 gets the one at 0, and an event
                // at 769 the one at 768.
                event->_synchTrack = chart->FindCurrentSynch(parsed._tick);
                event->_eventLine = parsed;
                event->_keyParent = name;
                event->_highestFret = parsed._index;
                event->AppendFret(parsed);
                // Taken before push_back, so it equals the event's position in its own list; notes
                // and star power are numbered separately.
                event->_index = static_cast<int>(list.size());
                list.push_back(event);
                previous = event;
            });
            // Checked by hand because emplace would keep the first track and silently discard this
            // one.
            if (chart->_notes.count(name))
                throw ChartReadError("An item with the same key has already been added: " + name);
            chart->_notes.emplace(name, std::move(track));
        }
    }
    CheckTimes(*chart);
    m_chart = chart;
    return chart;
}

}  // namespace orvex::ChartLoader::Utils
