#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/NotesArea.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace orvex::NaVu {

// The trigger volumes of the editor's track. Only note objects (tag
// "SphereMarker") count.
//
// Navu_VisibilityCollider: while playing, hides the notes that reach the
// camera (shown again at the stop) and plays the hit sound once per depth.
class Navu_VisibilityCollider : public engine::Behaviour {
public:
    std::string m_validColliderTag = "SphereMarker";
    int hitSounds() const { return m_hitSounds; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

    HitSoundGate m_gate;
    int m_hitSounds = 0;
};

// Navu_MetaCollider: the play collider; as the visibility collider, and it
// also flashes a hit mark at the note's place, coloured as the notes area's
// frame would be, from a pool of marks.
class Navu_MetaCollider : public Navu_VisibilityCollider {
public:
    engine::Transform* m_parentHolder = nullptr;
    const std::vector<engine::GameObject*>& hitMarks() const { return m_pool; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::GameObject* TakeMark();
    std::vector<engine::GameObject*> m_pool;
};

// Navu_CameraCollider: while editing (not playing, a finer step than a whole
// beat, no long note under way) notes close to the camera shrink to half so
// they do not hide the notes behind them; leaving, they grow back.
class Navu_CameraCollider : public engine::Behaviour {
public:
    static constexpr float MIN_NOTE_RESIZE = 0.1f;
    static constexpr float MAX_NOTE_RESIZE = 0.2f;
    static constexpr float m_CameraNearReductionFactor = 0.5f;
    std::string m_validColliderTag = "SphereMarker";

    // Every shrunk note back to its size (a return to time 0).
    void RestoreAll();
    // Forgets the shrunk notes (a difficulty change or a re-timing).
    void Forget() { m_resized.clear(); }
    std::size_t resizedCount() const { return m_resized.size(); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // By instance id: a listed note may be destroyed before it leaves.
    std::map<int, engine::Handle<engine::GameObject>> m_resized;
};

}  // namespace orvex::NaVu
