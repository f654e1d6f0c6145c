/*
 * Edits a chart's note map from clicks and reports each change as an Outcome for the caller to
 * show. Click either places or removes a note, or extends the rail being drawn, which stays
 * outside the map until FinalizeLongNoteMode accepts it. Special notes placed in a row share a
 * section id until CloseSpecialSection ends the run. LoadChartNotes prepares the counters for a
 * loaded map, and CopyNotes makes an independent copy.
 */
#include "editor/NotePlacement.h"

#include <algorithm>
#include <cmath>

#include "editor/StringVault.h"
#include "editor/TrackTimeline.h"

namespace orvex::NaVu {

namespace {

float Distance(const Note::Point& a, const Note::Point& b)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::string Fill(std::string text, const std::string& first, const std::string& second = {})
{
    for (auto [key, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}}) {
        // The search resumes after the inserted value, so a value that contains its own key can't
        // loop forever. With no second argument, {1} is replaced by nothing.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

// An outcome that renames no remaining special.
NotePlacement::Outcome Result(NotePlacement::Outcome::Action action, std::string message, bool alert, float time = 0,
                              Note note = {})
{
    NotePlacement::Outcome out;
    out.action = action;
    out.message = std::move(message);
    out.alert = alert;
    out.time = time;
    out.note = std::move(note);
    return out;
}

}  // namespace

// Index 0 and any unknown index give LeftHanded; MarkerOfType is the inverse for 0 to 3.
Note::NoteType NotePlacement::TypeOfMarker(int index)
{
    switch (index) {
    case 1: return Note::NoteType::RightHanded;
    case 2: return Note::NoteType::OneHandSpecial;
    case 3: return Note::NoteType::BothHandsSpecial;
    default: return Note::NoteType::LeftHanded;
    }
}

int NotePlacement::MarkerOfType(Note::NoteType type)
{
    switch (type) {
    case Note::NoteType::RightHanded: return 1;
    case Note::NoteType::OneHandSpecial: return 2;
    case Note::NoteType::BothHandsSpecial: return 3;
    default: return 0;
    }
}

void NotePlacement::ResetForDifficulty()
{
    // Starts at -1 because the id is raised before use, which makes the first section 0.
    currentSpecialSectionID = -1;
    specialSectionStarted = false;
    isOnLongNoteMode = false;
    CurrentLongNote.reset();
}

NotePlacement::Outcome NotePlacement::Click(float time, const Note::Point& point, Note::NoteType selected)
{
    if (!m_notes) return {};
    // In long note mode without a head yet, the click falls through to Place, which creates the
    // head.
    if (isOnLongNoteMode && CurrentLongNote) {
        if (time == CurrentLongNote->startTime)
            return Result(Outcome::Action::None, StringVault::Alert_LongNoteNotFinalized(), true, time);
        return AddLongNoteSegment(time, point);
    }
    return Place(time, point, selected);
}

// A click close to a note at the same time removes that note; otherwise the limits are checked and
// a new one is added. The limits concern notes sharing this exact time key.
NotePlacement::Outcome NotePlacement::Place(float time, const Note::Point& point, Note::NoteType selected)
{
    auto found = m_notes->find(time);
    if (found != m_notes->end()) {
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            // A distance of exactly MIN_OVERLAP_DISTANCE counts as a separate note.
            if (Distance(point, it->Position) >= MIN_OVERLAP_DISTANCE) continue;
            // The outcome takes its copy of the note before erase invalidates the iterator.
            Outcome out = Result(Outcome::Action::Removed, {}, false, time, *it);
            list.erase(it);
            --TotalNotes;
            // An emptied list is removed with its key, so the map keeps no time without notes
            // here. The list reference is dead after that, hence the else.
            if (list.empty()) {
                m_notes->erase(found);
            } else if (list.front().Type == Note::NoteType::OneHandSpecial) {
                // The remaining special now comes first, so its id is rebuilt with index 0. Both
                // ids are returned so that the caller can follow the change.
                out.renamedFrom = list.front().Id();
                list.front().SetId(TrackTimeline::NoteId(time, list.front().Type, 0));
                out.renamedId = list.front().Id();
            }
            return out;
        }
        const int n = static_cast<int>(list.size());
        if (n >= MAX_ALLOWED_NOTES)
            return Result(Outcome::Action::None, StringVault::Alert_MaxNumberOfNotes(), true, time);
        // A special already at this time blocks a further note of whatever type.
        const bool specialThere =
            std::any_of(list.begin(), list.end(), [](const Note& x) { return IsSpecial(x.Type); });
        if (specialThere || (IsSpecial(selected) && n >= MAX_SPECIAL_NOTES))
            return Result(Outcome::Action::None, StringVault::Alert_MaxNumberOfSpecialNotes(), true, time);
        // Two ordinary notes at one time must differ in type.
        if (std::any_of(list.begin(), list.end(), [&](const Note& x) { return x.Type == selected; }))
            return Result(Outcome::Action::None,
                          Fill(StringVault::Alert_MaxNumberOfTypeNotes(), NoteTypeName(selected)), true, time);
    }

    Note note(point[0], point[1], point[2], TrackTimeline::NoteId(time, selected, TotalNotes + 1), -1, selected);
    if (isOnLongNoteMode) {
        // The rail's head: it joins the chart when the rail is finalised.
        CurrentLongNote = LongNote{time, note, 0, 0, {}};
        return Result(Outcome::Action::LongNoteHead, {}, false, time, note);
    }
    Outcome out = Result(Outcome::Action::Added, {}, false, time, note);
    // The first special opens a section and raises the id, say from -1 to 0; later ones reuse 0
    // until the section is closed.
    if (IsSpecial(selected)) {
        if (!specialSectionStarted) {
            specialSectionStarted = true;
            ++currentSpecialSectionID;
            out.message = StringVault::Info_SpecialModeStarted();
        }
        note.ComboId = currentSpecialSectionID;
        // The outcome was built before ComboId was set, so its copy is refreshed.
        out.note = note;
    }
    (*m_notes)[time].push_back(note);
    ++TotalNotes;
    return out;
}

// Needs a current rail, which Click has checked. Segments must move strictly forward in time.
NotePlacement::Outcome NotePlacement::AddLongNoteSegment(float time, const Note::Point& point)
{
    auto& rail = *CurrentLongNote;
    if (time <= rail.startTime)
        return Result(Outcome::Action::None, StringVault::Alert_LongNoteStartPoint(), true, time);
    // A lastSegment of 0 means that no segment has been added yet.
    if (rail.lastSegment > 0 && time <= rail.lastSegment)
        return Result(Outcome::Action::None, StringVault::Alert_LongNoteStartSegment(), true, time);
    rail.segments.push_back(point);
    // Measured from the head, not from the previous segment: a head at 2000 with segments at 2500
    // and 3500 gives 1500.
    rail.duration = time - rail.startTime;
    rail.lastSegment = time;
    return Result(Outcome::Action::Segment, {}, false, time, rail.note);
}

NotePlacement::Outcome NotePlacement::ToggleLineMode(Note::NoteType selected)
{
    if (isOnLongNoteMode) return FinalizeLongNoteMode();
    if (selected != Note::NoteType::LeftHanded && selected != Note::NoteType::RightHanded)
        return Result(Outcome::Action::None, StringVault::Alert_LongNoteModeWrongNote(), true);
    // Called before the mode flag is set and its message is dropped, as the outcome carries the
    // long note message instead.
    CloseSpecialSection();
    isOnLongNoteMode = true;
    return Result(Outcome::Action::None, StringVault::Info_LongNoteModeEnabled(), false);
}

NotePlacement::Outcome NotePlacement::FinalizeLongNoteMode()
{
    // Cleared before the checks, so the mode ends whether the rail is kept or dropped.
    isOnLongNoteMode = false;
    auto rail = std::move(CurrentLongNote);
    // A moved-from optional still holds a value, so without the reset a stale rail would remain.
    CurrentLongNote.reset();
    // Covers both no head and a head without segments; the caller still gets the head's note to
    // take off the screen.
    if (!rail || rail->duration <= 0)
        return Result(Outcome::Action::Dropped, StringVault::Info_LongNoteModeDisabled(), false,
                      rail ? rail->startTime : 0, rail ? rail->note : Note{});
    if (rail->duration < MIN_LINE_DURATION || rail->duration > MAX_LINE_DURATION)
        return Result(Outcome::Action::Dropped, Fill(StringVault::Alert_LongNoteLenghtBounds(), "1", "10"), true,
                      rail->startTime, rail->note);
    if (!m_notes)
        return Result(Outcome::Action::Dropped, StringVault::Info_LongNoteModeAborted(), false, rail->startTime,
                      rail->note);
    // Segments are collected on the rail while drawing and join the note here, just before it
    // enters the map.
    rail->note.Segments = rail->segments;
    (*m_notes)[rail->startTime].push_back(rail->note);
    ++TotalNotes;
    return Result(Outcome::Action::Added, StringVault::Info_LongNoteModeFinalized(), false, rail->startTime,
                  rail->note);
}

std::optional<std::string> NotePlacement::CloseSpecialSection()
{
    if (!specialSectionStarted) return std::nullopt;
    specialSectionStarted = false;
    // In long note mode the section still closes, but without a message.
    if (isOnLongNoteMode) return std::nullopt;
    return StringVault::Info_SpecialModeFinalized();
}

// Recounts the notes from zero and edits the map in place. The section id isn't reset here;
// ResetForDifficulty does that.
int NotePlacement::LoadChartNotes(NoteMap& notes, const std::string& editorVersion)
{
    TotalNotes = 0;
    const bool older = editorVersion.empty() || editorVersion != EDITOR_VERSION;
    for (auto& [key, list] : notes) {
        for (auto& note : list) {
            if (older) {
                // Charts of older editors may sit outside today's grid.
                note.Position[0] = std::clamp(note.Position[0], LEFT_GRID_BOUNDARY, RIGHT_GRID_BOUNDARY);
                note.Position[1] = std::clamp(note.Position[1], BOTTOM_GRID_BOUNDARY, TOP_GRID_BOUNDARY);
                if (IsSpecial(note.Type)) {
                    // Runs are numbered in map order: starting from -1, special, special,
                    // ordinary, special get sections 0, 0, none and 1.
                    if (!specialSectionStarted) {
                        specialSectionStarted = true;
                        ++currentSpecialSectionID;
                    }
                    note.ComboId = currentSpecialSectionID;
                } else {
                    specialSectionStarted = false;
                }
            } else if (IsSpecial(note.Type)) {
                note.ComboId = currentSpecialSectionID;
            }
            ++TotalNotes;
        }
    }
    // Closed at the end so that the next special placed by hand opens a section of its own.
    specialSectionStarted = false;
    return TotalNotes;
}

NoteMap CopyNotes(const NoteMap& notes)
{
    NoteMap copy;
    for (const auto& [key, list] : notes) {
        auto& out = copy[key];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Note& from = list[i];
            Note note(from.Position[0], from.Position[1], from.Position[2],
                      TrackTimeline::NoteId(key, from.Type, static_cast<int>(i)), from.ComboId, from.Type);
            note.Segments = from.Segments;
            out.push_back(std::move(note));
        }
    }
    return copy;
}

}  // namespace orvex::NaVu
