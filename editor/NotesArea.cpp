/*
 * Follows the mouse over the drop area with a marker and a coloured frame, hands releases to the
 * track, and steers a free camera with Ctrl and the mouse. Entering the area sets m_inside and
 * builds the marker; Update then turns the mouse ray into m_rayPos, and MarkerPoint snaps that
 * kept point to the grid. OnPointerUp asks MarkerPoint again, so a note goes where the marker
 * stands. The camera part shares no state with the area: it keeps the pose found at Start and
 * returns to it on reset.
 */
#include "editor/NotesArea.h"

#include <algorithm>

#include "editor/Navu_DialogManager.h"
#include "editor/Track.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/vr/Input.h"

namespace orvex::NaVu {

NotesArea* NotesArea::s_instance = nullptr;

void NotesArea::Awake()
{
    s_instance = this;
    if (m_boundBox) m_boundBox->gameObject()->SetActive(false);
}

void NotesArea::OnDestroy()
{
    // A newer area may have taken the pointer in its own Awake; that one must stay registered.
    if (s_instance == this) s_instance = nullptr;
}

void NotesArea::OnDisable()
{
    m_inside = false;
    DropMarker();
}

void NotesArea::MakeMarker()
{
    // Dropping first keeps a single marker when the type changes. It also hides the frame, so the
    // frame has to be shown after it.
    DropMarker();
    const auto type = Track::s_instance ? Track::s_instance->selectedNoteType : Note::NoteType::LeftHanded;
    // The marker is only a look: it has no collider to meet the note colliders.
    m_marker = engine::GameObject::Create(std::string("[Marker ") + NoteTypeName(type) + "]");
    if (m_boundBox) m_boundBox->gameObject()->SetActive(true);
}

void NotesArea::DropMarker()
{
    if (m_marker) engine::Object::Destroy(m_marker);
    m_marker = nullptr;
    if (m_boundBox) m_boundBox->gameObject()->SetActive(false);
}

void NotesArea::OnPointerEnter(engine::PointerEventData&)
{
    m_inside = true;
    MakeMarker();
}

void NotesArea::OnPointerExit(engine::PointerEventData&)
{
    m_inside = false;
    DropMarker();
}

void NotesArea::RefreshSelectedObjec()
{
    if (m_inside) MakeMarker();
}

engine::Vector3 NotesArea::MarkerPoint() const
{
    const engine::Vector3 origin = grid ? grid->position() : engine::Vector3();
    return GridRules::Snap(m_rayPos, origin, GridRules::ClampSeparation(separationSize));
}

void NotesArea::Update()
{
    if (!m_inside) return;
    if (auto* camera = engine::Camera::main()) {
        engine::RaycastHit hit;
        const auto ray = camera->ScreenPointToRay(engine::Input::mousePosition());
        // A ray that misses the surface keeps the last point.
        if (engine::Physics::Raycast(ray, hit, 1000.0f, 1u << targetMask)) {
            m_rayPos = hit.point;
            const float t = Track::s_instance ? Track::s_instance->_currentTime : 0.0f;
            // The depth comes from the editing time, not from the surface the ray hit; without a
            // track it is the depth of time 0.
            m_rayPos.z = TrackTimeline::Depth(t);
        }
    }
    const auto point = MarkerPoint();
    if (m_marker) m_marker->transform()->SetPosition(point);
    if (m_boundBox) {
        m_boundBox->transform()->SetPosition(point);
        m_boundBox->color = ZoneColor(point.x, point.y);
    }
}

engine::Color NotesArea::ZoneColor(float x, float y) const
{
    const auto centre = transform()->position();
    // Distance is taken in x and y alone: a point 0.3 right of and 0.4 above the centre counts as
    // 0.5 away, at whatever depth.
    switch (GridRules::ZoneOf(engine::Vector2(x - centre.x, y - centre.y).magnitude())) {
    case GridRules::Zone::Comfortable: return comfortable;
    case GridRules::Zone::Moderate: return moderate;
    case GridRules::Zone::Intense: break;
    }
    return intense;
}

void NotesArea::OnPointerUp(engine::PointerEventData& data)
{
    // Only a release over the area places: a press dragged off it is let go.
    if (!m_inside || !Track::s_instance || data.pointerCurrentRaycast.gameObject.get() != gameObject()) return;
    const auto p = MarkerPoint();
    Track::s_instance->AddNoteToChart({p.x, p.y, p.z});
}

void MoveCamera::Start()
{
    m_defaultPosition = transform()->localPosition();
    m_defaultRotation = transform()->localRotation();
    if (auto* camera = GetComponent<engine::Camera>()) m_defaultFov = camera->fieldOfView;
}

void MoveCamera::ResetCamera()
{
    transform()->SetLocalPosition(m_defaultPosition);
    transform()->SetLocalRotation(m_defaultRotation);
    if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = m_defaultFov;
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Info, "Camera position was reset");
}

void MoveCamera::Update()
{
    using engine::Input;
    using engine::KeyCode;
    const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    // Track::HandleKeys takes the 8 key without Ctrl for the free camera, so the two uses don't
    // meet.
    if (ctrl && (Input::GetKeyDown(KeyCode::Alpha8) || Input::GetKeyDown(KeyCode::Keypad8))) ResetCamera();
    if (ctrl && Input::GetMouseButtonDown(1)) {
        mouseOrigin = Input::mousePosition();
        m_rotating = true;
    }
    if (ctrl && Input::GetMouseButtonDown(2)) {
        mouseOrigin = Input::mousePosition();
        m_panning = true;
    }
    // Ctrl is needed to start a drag but not to continue it; letting go of the button ends it.
    if (!Input::GetMouseButton(1)) m_rotating = false;
    if (!Input::GetMouseButton(2)) m_panning = false;

    auto* camera = GetComponent<engine::Camera>();
    if ((m_rotating || m_panning) && camera) {
        // mouseOrigin stays at the press point, so d is the whole offset since then, applied again
        // each frame: a mouse held still away from that point keeps the camera moving.
        const auto d = camera->ScreenToViewportPoint(Input::mousePosition() - mouseOrigin);
        if (m_rotating) {
            transform()->RotateAround(transform()->position(), transform()->right(), -d.y * turnSpeed);
            transform()->RotateAround(transform()->position(), engine::Vector3(0, 1, 0), d.x * turnSpeed);
        }
        if (m_panning) transform()->Translate(engine::Vector3(d.x * panSpeed, d.y * panSpeed, 0));
    }
    const float wheel = Input::mouseScrollDelta().y;
    // Only the wheel's sign counts. With a zoomSpeed of 4, scrolling back from 48 gives 52, which
    // is held at 50.
    if (ctrl && wheel != 0 && camera)
        camera->fieldOfView = std::clamp(camera->fieldOfView + (wheel > 0 ? -zoomSpeed : zoomSpeed), MIN_FOV, MAX_FOV);
}

}  // namespace orvex::NaVu

ENGINE_COMPONENT(orvex::NaVu::MoveCamera);
ENGINE_COMPONENT(orvex::NaVu::NotesArea);
