/*
 * Turns the flat per-difficulty arrays of a built-in song into one Chart. GetOSTChart copies the
 * plain fields, groups the arrays by difficulty and converts the beats into note maps, from which
 * the totals are taken. The song's identity is a hash over its cleaned name and author and the
 * optional suffix. Bad data throws out of the helpers through GetOSTChart, so a caller gets a
 * complete chart or none.
 */
#include "charts/OSTMiddleware.h"

#include <stdexcept>

#include "engine/core/CensusEntry.h"
#include "engine/util/Crypto.h"
#include "engine/util/Unicode.h"
#include "engine/util/Utf.h"

namespace orvex {

namespace {

template <class T>
using Array = OSTMiddleware::Array<T>;

// Gathers six arrays of one kind into a set. All six parameters have the same type, so the
// compiler does not notice two swapped difficulties: the order must be Easy to Custom at each
// call. A missing array stays missing instead of becoming an empty list.
template <class T>
DifficultySet<std::vector<T>> Lists(const Array<T>& easy, const Array<T>& normal, const Array<T>& hard,
                                    const Array<T>& expert, const Array<T>& master, const Array<T>& custom)
{
    DifficultySet<std::vector<T>> set;
    set.Easy = easy;
    set.Normal = normal;
    set.Hard = hard;
    set.Expert = expert;
    set.Master = master;
    set.Custom = custom;
    return set;
}

// A missing array gives no map, while an empty one gives an empty map. KeyCount reports 0 for
// both, but the chart keeps the difference.
std::optional<NoteMap> NotesOf(const Array<OSTMiddleware::SimpleBeat>& beats, TrackDifficulty difficulty)
{
    if (!beats) return std::nullopt;
    NoteMap notes;
    for (const auto& beat : *beats) {
        if (!beat.notes) {
            throw std::invalid_argument("built-in beat " + std::to_string(beat.key) + " of " +
                                        std::string(TrackDifficultyName(difficulty)) + " has no notes");
        }
        std::vector<Note> list;
        list.reserve(beat.notes->size());
        for (const auto& note : *beat.notes) list.push_back(note.ToOrvexNote());
        // emplace does not replace an existing key; its second value is false then, which is how a
        // repeated time is noticed. Without the test the later beat's notes would vanish silently.
        if (!notes.emplace(beat.key, std::move(list)).second) {
            throw std::invalid_argument("built-in beat key " + std::to_string(beat.key) + " appears twice in " +
                                        std::string(TrackDifficultyName(difficulty)));
        }
    }
    return notes;
}

std::int32_t KeyCount(const Beats& track, TrackDifficulty difficulty)
{
    const NoteMap* notes = track.get(difficulty);
    return notes ? static_cast<std::int32_t>(notes->size()) : 0;
}

}  // namespace

Note OSTMiddleware::SimpleNote::ToOrvexNote() const
{
    // Tested before the three reads below, which do no bounds check of their own. Values after the
    // third are ignored.
    if (Position.size() < 3) throw std::invalid_argument("built-in note " + Id + " has fewer than three coordinates");
    Note note(Position[0], Position[1], Position[2], std::string_view(Id), ComboId, Type, Direction);
    if (Segments) {
        std::vector<Note::Point> rows;
        rows.reserve(Segments->size());
        for (const auto& s : *Segments) rows.push_back({s.x, s.y, s.z});
        note.Segments = std::move(rows);
    }
    return note;
}

std::string OSTMiddleware::SanitizeString(std::string_view dirtyString)
{
    // Unit by unit, as the identity of songs already on the boards was made:
    // a letter outside the basic plane (a surrogate pair) is dropped.
    std::u16string kept;
    for (char16_t unit : engine::utf::toUtf16(dirtyString)) {
        if (engine::unicode::isLetterOrDigit(unit)) kept.push_back(unit);
    }
    return engine::utf::toUtf8(kept);
}

// The suffix goes in as it is, only name and author are cleaned: "Night Run" by "DJ-X" with the
// suffix "v2" gives "v2-NightRun-DJX". With an empty suffix there is no leading dash, so the text
// is "NightRun-DJX".
std::string OSTMiddleware::IdentityText(std::string_view name, std::string_view author, std::string_view suffix)
{
    std::string root = SanitizeString(name) + "-" + SanitizeString(author);
    if (suffix.empty()) return root;
    return std::string(suffix) + "-" + root;
}

std::shared_ptr<Chart> OSTMiddleware::GetOSTChart() const
{
    // Tags is dereferenced further down, so it must be present; an empty list is accepted.
    if (!Tags) throw std::invalid_argument("built-in song " + Name + " has no Tags");

    auto chart = std::make_shared<Chart>();
    chart->Name = Name;
    chart->Author = Author;
    chart->Artwork = Artwork;
    chart->AudioName = AudioName;
    chart->AudioFrecuency = AudioFrecuency;
    chart->AudioChannels = AudioChannels;
    chart->BPM = BPM;
    chart->Offset = Offset;
    chart->IsAdminOnly = IsAdminOnly;
    chart->EditorVersion = EditorVersion;
    chart->Beatmapper = Beatmapper;
    chart->CustomDifficultyName = CustomDifficultyName;
    chart->CustomDifficultySpeed = CustomDifficultySpeed;
    chart->UsingBeatMeasure = UsingBeatMeasure;
    chart->UpdatedWithMovementPositions = UpdatedWithMovementPositions;
    chart->Tags = *Tags;
    chart->BeatConverted = BeatConverted;
    chart->ModifiedTime = ModifiedTime;
    chart->OrvexFileName = OrvexFileName;
    chart->ProductionMode = ProductionMode;
    chart->SortOrder = SortOrder;
    chart->DestinationApiName = DestinationApiName;
    chart->LeaderboardSuffix = LeaderboardSuffix;
    chart->DurationInSectonds = DurationOnSeconds;
    chart->Explicit = Explicit;
    // Depends on name, author and suffix alone: editing notes or BPM keeps the hash, while
    // changing a letter of the name gives the song a new identity. Changing a space or punctuation
    // mark in the name does not.
    chart->LeaderboardHash = engine::crypto::sha256Hex(IdentityText(Name, Author, LeaderboardSuffix));
    // Marks a chart that carries its notes; the song scan sets this to false on the charts it
    // builds from cache rows, which hold only totals.
    chart->IsInit = true;
    chart->DisplayAsSoon = displayAsSoon;

    chart->Lights = Lists(_easyLights, _normalLights, _hardLights, _expertLights, _masterLights, _customLights);
    chart->Effects = Lists(_easyEffects, _normalEffects, _hardEffects, _expertEffects, _masterEffects, _customEffects);
    chart->Slides = Lists(_easySlides, _normalSlides, _hardSlides, _expertSlides, _masterSlides, _customSlides);
    chart->Crouchs = Lists(_easyCrouchs, _normalCrouchs, _hardCrouchs, _expertCrouchs, _masterCrouchs, _customCrouchs);
    chart->Squares = Lists(_easySquares, _normalSquares, _hardSquares, _expertSquares, _masterSquares, _customSquares);
    chart->Triangles =
        Lists(_easyTriangles, _normalTriangles, _hardTriangles, _expertTriangles, _masterTriangles, _customTriangles);
    // The scene component has no arrays for these two, so the chart gets default-made ones.
    chart->Jumps = Jumps{};
    chart->Bookmarks = Bookmarks{};

    Beats track;
    track.Easy = NotesOf(_easyBeats, TrackDifficulty::Easy);
    track.Normal = NotesOf(_normalBeats, TrackDifficulty::Normal);
    track.Hard = NotesOf(_hardBeats, TrackDifficulty::Hard);
    track.Expert = NotesOf(_expertBeats, TrackDifficulty::Expert);
    track.Master = NotesOf(_masterBeats, TrackDifficulty::Master);
    track.Custom = NotesOf(_customBeats, TrackDifficulty::Custom);
    // Totals count time keys, not notes: a key with three notes counts once.
    chart->TotalEasyNotes = KeyCount(track, TrackDifficulty::Easy);
    chart->TotalNormalNotes = KeyCount(track, TrackDifficulty::Normal);
    chart->TotalHardNotes = KeyCount(track, TrackDifficulty::Hard);
    chart->TotalExpertNotes = KeyCount(track, TrackDifficulty::Expert);
    chart->TotalMasterNotes = KeyCount(track, TrackDifficulty::Master);
    chart->TotalCustomNotes = KeyCount(track, TrackDifficulty::Custom);
    // Moved only after the totals are taken, because KeyCount reads the maps from track.
    chart->Track = std::move(track);
    return chart;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OSTMiddleware);
