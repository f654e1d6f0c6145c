#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "chartdata/Note.h"

namespace orvex::NaVu {

// The editor's rules for placing, removing and grouping the notes of one
// difficulty at the editing time: at most two notes a time, one special a
// time and none beside another note, numbered special sections, and long
// notes drawn segment by segment. It edits the note map and says what the
// scene must show; the editor makes and removes the note objects.
class NotePlacement {
public:
    static constexpr int MAX_ALLOWED_NOTES = 2;
    static constexpr int MAX_SPECIAL_NOTES = 1;
    static constexpr float MIN_OVERLAP_DISTANCE = 0.15f;
    static constexpr float MIN_LINE_DURATION = 1000.0f;
    static constexpr float MAX_LINE_DURATION = 10000.0f;
    static constexpr float LEFT_GRID_BOUNDARY = -0.9535f;
    static constexpr float RIGHT_GRID_BOUNDARY = 0.9575001f;
    static constexpr float BOTTOM_GRID_BOUNDARY = -0.6054f;
    static constexpr float TOP_GRID_BOUNDARY = 0.7596f;
    static inline const std::string EDITOR_VERSION = "1.1-alpha.3";

    struct LongNote {
        float startTime = 0;
        Note note;
        float duration = 0;
        float lastSegment = 0;
        std::vector<Note::Point> segments;
    };

    // What a click or a finalisation did.
    struct Outcome {
        enum class Action { None, Removed, Added, LongNoteHead, Segment, Dropped };
        Action action = Action::None;
        std::string message;  // empty: nothing to show
        bool alert = false;
        float time = 0;
        Note note;                             // the note added, removed or started
        std::optional<std::string> renamedId;  // a remaining special's new id
        std::string renamedFrom;               // and the id it had
    };

    static bool IsSpecial(Note::NoteType type)
    {
        return type == Note::NoteType::OneHandSpecial || type == Note::NoteType::BothHandsSpecial;
    }
    // Keys 1..4 pick marker 0..3: left, right, one-hand special, two-hand special.
    static Note::NoteType TypeOfMarker(int index);
    static int MarkerOfType(Note::NoteType type);

    // The difficulty being edited; null means it has no collection.
    void SetNotes(NoteMap* notes) { m_notes = notes; }
    NoteMap* notes() const { return m_notes; }

    // A click at `time` with the marker at `point`.
    Outcome Click(float time, const Note::Point& point, Note::NoteType selected);
    // L: enters long-note mode (left or right notes only) or finalises it.
    Outcome ToggleLineMode(Note::NoteType selected);
    Outcome FinalizeLongNoteMode();
    // Closes an open special section; the message to show, if any.
    std::optional<std::string> CloseSpecialSection();

    // Ready to edit a difficulty: no section, no long note.
    void ResetForDifficulty();

    // The stored notes prepared for editing: from another editor version the
    // points are clamped into the grid and the specials renumbered by
    // section; from this version a special takes the current section id.
    // Returns how many notes there are.
    int LoadChartNotes(NoteMap& notes, const std::string& editorVersion);

    int TotalNotes = 0;
    bool specialSectionStarted = false;
    int currentSpecialSectionID = -1;
    bool isOnLongNoteMode = false;
    std::optional<LongNote> CurrentLongNote;

private:
    Outcome Place(float time, const Note::Point& point, Note::NoteType selected);
    Outcome AddLongNoteSegment(float time, const Note::Point& point);

    NoteMap* m_notes = nullptr;
};

// Copies of a difficulty's notes under their keys, with fresh ids: how the
// clipboard copies and pastes.
NoteMap CopyNotes(const NoteMap& notes);

}  // namespace orvex::NaVu
