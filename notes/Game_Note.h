#pragma once

#include <optional>
#include <vector>

#include "charts/Note.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace orvex {

class GameControlManager;

// One note or rail of the running chart, made from a note template by the
// track controller before the song starts. This is the set-up half only:
// what the track build writes and what the driver's queues and the hit-sound
// records hold. Hits, misses and scoring come with the note-object work.
class Game_Note : public engine::Behaviour {
public:
    enum class ContactState { Perfect = 0, Good = 1, Safe = 2, Bad = 3 };

    Note NoteRef;
    engine::Color NoteColor = engine::Color::white;
    engine::Color LineColor = engine::Color::white;
    engine::Color LineDisableColor = engine::Color::white;
    bool IsBoxingNote = false;
    float NoteTimeOnMS = 0;
    // x-y distance to the other note of the same time, 0 without one.
    float TwinNoteDistance = 0;
    bool isEndSpecialNote = false;
    bool canSendEventSpecial = false;

    // Riding on an earlier rail (spin and power-up play).
    bool isOnOtherRail = false;
    engine::Handle<Game_Note> railParent;
    engine::Vector3 unspunVector;
    float spin = 0;

    // Spiral play: the rail's start roll and its turned points.
    float PredictedRailStartAngle = 0;
    std::optional<std::vector<Note::Point>> SpiralNodePositions;

    bool IsRail() const { return NoteRef.Segments.has_value() && !NoteRef.Segments->empty(); }
    bool IsEventNote() const
    {
        return NoteRef.Type == Note::NoteType::OneHandSpecial || NoteRef.Type == Note::NoteType::BothHandsSpecial;
    }

    // Binds the note to the driver; a rail hands its points to its line.
    void Init(GameControlManager* driver);
    GameControlManager* driver() const { return m_driver; }

private:
    GameControlManager* m_driver = nullptr;
};

}  // namespace orvex
