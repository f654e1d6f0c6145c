#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace orvex {

class PlayDriverView;
class NoteEnabler;
class Game_NoteEndPoint;
class Game_NoteContactPoint;
class Game_LineWaveCustom;

// A fixed trigger volume on the player's side of the track (a track marker).
// The colliders of passing track objects are dispatched by tag: a note's
// enabler releases the note (Enable) or marks it as passed (Disable), a
// rail's contact and end points are told they have passed, an untouched rail
// start point is reported missed, stage tiles advance and the hidden end
// marker ends the song. Each event sets at most one pending target and the
// pending step handles one of them at once, in a fixed priority.
//
// Markers meant for spin play are active only in spin play and act when an
// object leaves them; the others only outside it, on entry.
class NoteEnablerController : public engine::Behaviour {
public:
    enum class Action { Enable = 0, Disable = 1 };

    // --- scene values ---
    std::vector<std::string> m_targetTag;
    Action m_action = Action::Enable;
    PlayDriverView* m_gameManager = nullptr;
    bool removeLongLineOnMiss = false;
    bool hideOnRun = true;
    bool enabledForRotationMode = false;

    bool wasGameOver = false;
    bool isAWall = false;
    engine::Transform* wallTransform = nullptr;
    bool markerEnabled = true;

    // --- pending targets ---
    NoteEnabler* noteEnabler = nullptr;
    Game_NoteEndPoint* endPoint = nullptr;
    Game_NoteContactPoint* contactPoint = nullptr;
    engine::GameObject* sectionMarker = nullptr;
    Game_LineWaveCustom* lineWaveCustom = nullptr;

    void EnterExitTrigger(engine::Collider& other);
    void EnablerTrigger();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// A special-section marker: resets the special values of passing notes.
class NoteEnablerControllerSpecials : public engine::Behaviour {
public:
    std::vector<std::string> m_targetTag;
    PlayDriverView* m_gameManager = nullptr;
    bool hideOnRun = true;
    NoteEnabler* noteEnabler = nullptr;

    void EnablerTrigger();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex
