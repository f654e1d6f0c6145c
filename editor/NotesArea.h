#pragma once

#include <optional>

#include "editor/GridRules.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace orvex::NaVu {

// The editor's drop area: while the pointer is over it a marker of the
// selected note type follows the mouse, snapped to the grid at the editing
// time's depth, inside a frame coloured by how far from the centre the note
// would sit; a click released over it places or removes a note.
class NotesArea : public engine::Behaviour,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    static constexpr int targetMask = 11;  // the layer the mouse ray reads

    static NotesArea* s_instance;

    // --- scene values ---------------------------------------------------------
    engine::Transform* grid = nullptr;  // the grid's origin
    float separationSize = GridRules::MAX_SEPARATION;
    engine::SpriteRenderer* m_boundBox = nullptr;
    engine::Color comfortable{0.0f, 0.5f, 1.0f, 1.0f};
    engine::Color moderate{1.0f, 0.92f, 0.016f, 1.0f};
    engine::Color intense{1.0f, 0.0f, 0.0f, 1.0f};

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    // Takes the press, so that its release comes back here.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& data) override;
    // Replaces the marker after a change of note type.
    void RefreshSelectedObjec();

    engine::GameObject* selectedNote() const { return m_marker; }
    bool rayEnabled() const { return m_inside; }
    const engine::Vector3& rayPos() const { return m_rayPos; }
    // The marker's place: the kept point snapped to the grid.
    engine::Vector3 MarkerPoint() const;
    // The frame's colour for a note at (x, y): by its distance from the area's centre.
    engine::Color ZoneColor(float x, float y) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeMarker();
    void DropMarker();

    engine::GameObject* m_marker = nullptr;
    engine::Vector3 m_rayPos;
    bool m_inside = false;
};

// The editor's free camera: Ctrl with the right button orbits, with the
// middle button pans, with the wheel zooms (field of view 10..50); Ctrl+8
// puts it back where it started.
class MoveCamera : public engine::Behaviour {
public:
    static constexpr float MIN_FOV = 10.0f;
    static constexpr float MAX_FOV = 50.0f;
    float turnSpeed = 4.0f;
    float panSpeed = 4.0f;
    float zoomSpeed = 4.0f;

    void ResetCamera();
    bool isRotating() const { return m_rotating; }
    bool isPanning() const { return m_panning; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_defaultPosition;
    engine::Quaternion m_defaultRotation;
    float m_defaultFov = 60.0f;
    engine::Vector3 mouseOrigin;
    bool m_rotating = false;
    bool m_panning = false;
};

// One hit sound for each depth that notes reach the play collider at: more
// notes at the depth of the last one stay silent.
struct HitSoundGate {
    float lastHitNoteZ = -1.0f;
    bool ShouldPlay(float z)
    {
        if (z == lastHitNoteZ) return false;
        lastHitNoteZ = z;
        return true;
    }
};

}  // namespace orvex::NaVu
