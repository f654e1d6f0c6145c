/*
 * Decides one contact from plain values and changes nothing itself; the caller applies the
 * returned kind, holder, hint and section flags. The checks run from general to specific: play
 * state, hand, section opening, hands apart, rail holder. An early return keeps what was set
 * before it, so a hint or an opened section can come with any later kind.
 */
#include "notes/OrbContactDecision.h"

#include "notes/OrbHitGrading.h"

namespace orvex {

OrbContactDecision::Result OrbContactDecision::Decide(const NoteView& note, const DriverView& driver,
                                                      const OrbView& orb, const std::string& rightAlias)
{
    Result r;
    r.holder = note.holder;
    if (driver.gameOver || !driver.playing || !note.active || note.failed) return r;

    const bool twoHand = note.type == Note::NoteType::BothHandsSpecial;
    if (twoHand && !orb.orbsClose && driver.tutorial) r.hint = Hint::TwoHandSpecial;

    if (!OrbHitGrading::HandMatches(note.type, orb.isLeft, note.powerupHost)) {
        r.kind = Kind::Refused;
        if (driver.tutorial) r.hint = Hint::WrongHand;
        return r;
    }
    if (!OrbHitGrading::AllowedHand(driver.allowedControl, orb.isLeft, note.powerupHost)) {
        r.kind = Kind::Refused;
        if (driver.tutorial) r.hint = Hint::OneHandSpecial;
        return r;
    }

    // A power-up host is excused from the hands-together rule, as it is from both hand checks
    // above.
    const bool apart = twoHand && !orb.orbsClose && !note.powerupHost;
    if (r.holder.empty()) {
        r.holder = orb.alias;
        if (note.isFirstEventNote) {
            if (apart) {
                r.openSection = r.openSectionType2 = true;
                r.kind = Kind::HandsApartFail;
                return r;
            }
            if (!note.closesSection && note.canSendEventSpecial) {
                // With this orb at 0.15 and the other at 0.08 the contact yields, and the emptied
                // holder leaves the note free for the other orb. At equal distances neither
                // yields.
                if (!twoHand && orb.orbsClose && orb.siblingDistance < orb.overlapDistance) {
                    r.holder.clear();
                    r.kind = Kind::YieldToCloser;
                    return r;
                }
                r.openSection = true;
                r.openSectionType2 = twoHand;
                // The right orb becomes holder even when the left one made the contact. The left
                // orb's result is then Ignore at the rail check below, yet still carries
                // openSection.
                if (note.isRail && twoHand) r.holder = rightAlias;
            }
        } else if (driver.specialRunning && apart) {
            r.kind = Kind::HandsApartFail;
            return r;
        }
    }
    // Every contact of a two-hand rail during a section checks the hands.
    if (driver.specialRunning && note.isRail && apart) {
        r.kind = Kind::HandsApartFail;
        return r;
    }
    if (note.isRail && r.holder != orb.alias) return r;  // only the holder counts a rail

    r.kind = Kind::Accept;
    r.grade = !note.isRail || note.isFirstHit;
    return r;
}

}  // namespace orvex
