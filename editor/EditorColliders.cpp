/*
 * Reacts to notes entering and leaving the trigger volumes around the camera. During play a hit
 * hides the note through Track, passes its depth to the sound gate and, for the play collider,
 * puts a coloured mark from a pool at its place. While editing, the camera collider scales notes
 * down and records them by instance id, and that record decides which notes are scaled up again.
 */
#include "editor/EditorColliders.h"

#include "editor/Track.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace orvex::NaVu {

void Navu_VisibilityCollider::OnTriggerEnter(engine::Collider& other)
{
    auto* note = other.gameObject();
    auto* track = Track::s_instance;
    if (!note->CompareTag(m_validColliderTag) || !track || !track->isPlaying) return;
    track->HideDuringPlay(note);
    if (m_gate.ShouldPlay(note->transform()->position().z)) ++m_hitSounds;
}

void Navu_MetaCollider::OnTriggerEnter(engine::Collider& other)
{
    auto* track = Track::s_instance;
    // The same guard as in the base method, repeated because the base returns nothing and so
    // cannot tell whether it accepted the note.
    if (!other.gameObject()->CompareTag(m_validColliderTag) || !track || !track->isPlaying) return;
    Navu_VisibilityCollider::OnTriggerEnter(other);
    // The note object itself when it sits in the holder, else its parent.
    auto* note = other.transform();
    auto* parent = note->parent();
    auto* placed = parent && parent->gameObject()->name() != "[NotesHolder]" ? parent : note;
    const auto p = placed->localPosition();
    auto* mark = TakeMark();
    // Depth is dropped, so a note at (2, 1, 30) leaves its mark at (2, 1, 0) under the mark's
    // parent.
    mark->transform()->SetLocalPosition({p.x, p.y, 0});
    auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
    if (sprite && NotesArea::s_instance) sprite->color = NotesArea::s_instance->ZoneColor(p.x, p.y);
    mark->SetActive(true);
}

engine::GameObject* Navu_MetaCollider::TakeMark()
{
    // The first inactive mark is reused; the pool grows only when all its marks are active.
    for (auto* mark : m_pool)
        if (!mark->activeSelf()) return mark;
    auto* mark = engine::GameObject::Create("[Hit Mark]");
    mark->AddComponent<engine::SpriteRenderer>();
    if (m_parentHolder) mark->transform()->SetParent(m_parentHolder, false);
    m_pool.push_back(mark);
    return mark;
}

void Navu_CameraCollider::OnTriggerEnter(engine::Collider& other)
{
    auto* note = other.gameObject();
    auto* track = Track::s_instance;
    if (!note->CompareTag(m_validColliderTag) || !track) return;
    if (track->isPlaying || track->MBPMIncreaseFactor == 1 || track->placement.isOnLongNoteMode) return;
    // Insertion fails for a note already listed, so a second enter does not halve it again.
    if (!m_resized.emplace(note->GetInstanceID(), engine::Handle<engine::GameObject>(note)).second) return;
    auto scale = note->transform()->localScale();
    if (scale.x > MIN_NOTE_RESIZE) note->transform()->SetLocalScale(scale * m_CameraNearReductionFactor);
}

void Navu_CameraCollider::OnTriggerExit(engine::Collider& other)
{
    auto* note = other.gameObject();
    // Only the list is consulted, not the play state, so a note shrunk before playback started is
    // still handled when it leaves.
    if (m_resized.erase(note->GetInstanceID()) == 0) return;
    auto scale = note->transform()->localScale();
    if (scale.x < MAX_NOTE_RESIZE) note->transform()->SetLocalScale(scale * (1.0f / m_CameraNearReductionFactor));
}

void Navu_CameraCollider::RestoreAll()
{
    for (auto& [id, handle] : m_resized) {
        auto* note = handle.get();
        if (!note || note->destroyRequested()) continue;
        auto scale = note->transform()->localScale();
        if (scale.x < MAX_NOTE_RESIZE) note->transform()->SetLocalScale(scale * (1.0f / m_CameraNearReductionFactor));
    }
    // Emptied so that a later exit of the same note finds no entry and does not enlarge it twice.
    m_resized.clear();
}

}  // namespace orvex::NaVu

ENGINE_COMPONENT(orvex::NaVu::Navu_CameraCollider);
ENGINE_COMPONENT(orvex::NaVu::Navu_MetaCollider);
ENGINE_COMPONENT(orvex::NaVu::Navu_VisibilityCollider);
