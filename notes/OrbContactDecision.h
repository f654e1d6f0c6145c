#pragma once

#include <string>

#include "chartdata/Note.h"

namespace orvex {

// Whether one orb contact with a note counts, and what it does, apart from
// the scene so a table pins it. The orb applies the result to the note.
class OrbContactDecision {
public:
    struct NoteView {
        Note::NoteType type = Note::NoteType::RightHanded;
        bool isRail = false;
        bool active = true;
        bool failed = false;
        bool powerupHost = false;
        bool isFirstEventNote = false;  // opens a special section
        bool closesSection = false;     // also ends it
        bool canSendEventSpecial = false;
        bool isFirstHit = true;  // a rail not yet graded
        std::string holder;      // alias of the orb holding the note, empty for none
    };
    struct DriverView {
        bool gameOver = false;
        bool playing = true;
        int allowedControl = 2;  // 0 left, 1 right, 2 both
        bool specialRunning = false;
        bool tutorial = false;
    };
    struct OrbView {
        bool isLeft = false;
        std::string alias;
        bool orbsClose = false;
        float overlapDistance = 1;  // this orb's distance from the note's centre
        float siblingDistance = 1;  // the other orb's
    };

    enum class Hint { None, TwoHandSpecial, WrongHand, OneHandSpecial };
    enum class Kind {
        Ignore,          // game over, not playing, note settled, or a rail held by the other orb
        Refused,         // wrong hand for the note or the section; the note stays to be hit
        HandsApartFail,  // a two-hand note met with the hands apart during a section: a miss
        YieldToCloser,   // the other, closer orb takes the section's opening note
        Accept,          // grade (when `grade`) and go on with the rail progress
    };
    struct Result {
        Kind kind = Kind::Ignore;
        Hint hint = Hint::None;
        std::string holder;        // the note's holder after the contact
        bool openSection = false;  // OnSpecialNoteHit before the rest
        bool openSectionType2 = false;
        bool grade = false;  // a single note, or the first contact of a rail
    };

    static Result Decide(const NoteView& note, const DriverView& driver, const OrbView& orb,
                         const std::string& rightAlias = "RightController");
};

}  // namespace orvex
