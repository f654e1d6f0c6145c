/*
 * Keeps a record in its sleeve and moves it between a rest point and an end point. The drop zone's
 * events set and clear the snapped record, and the grab and use handlers act on whatever is set at
 * that time. Visibility follows the grab, while the position and whether the record can be grabbed
 * follow the slide tweens. Both slides first kill the running tween on the record, so the latest
 * request decides where it ends up.
 */
#include "ui/recordroom/Game_VinylSleeve.h"

#include "charts/Game_Track.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/vr/SnapDropZone.h"
#include "ui/recordroom/Room_RecordPlayer.h"

namespace orvex {

void Game_VinylSleeve::Awake()
{
    dropZone = GetComponentInChildren<engine::SnapDropZone>(true);
    if (dropZone) {
        m_snapToken = dropZone->ObjectSnappedToDropZone.Add(this, &Game_VinylSleeve::Snapped);
        m_unsnapToken = dropZone->ObjectUnsnappedFromDropZone.Add(this, &Game_VinylSleeve::Unsnapped);
    }
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->setLoop(false);
    audioSource->setPlayOnAwake(false);
}

void Game_VinylSleeve::OnDestroy()
{
    // The tokens were set only if Awake found a zone, so without one there is nothing to remove.
    if (!dropZone) return;
    dropZone->ObjectSnappedToDropZone.Remove(m_snapToken);
    dropZone->ObjectUnsnappedFromDropZone.Remove(m_unsnapToken);
}

void Game_VinylSleeve::Snapped(engine::SnapDropZone& zone, const engine::SnapDropZoneEventArgs& e)
{
    snappedObject = e.snappedObject;
    snappedInteractable = snappedObject ? snappedObject->GetComponent<Game_Vinyl>() : nullptr;
    // An object without a Game_Vinyl stays noted as snapped, but is neither renamed, linked to
    // this sleeve nor slid in.
    if (!snappedInteractable) return;
    // The record stays ungrabbable until a slide out completes.
    snappedInteractable->isGrabbable = false;
    gameObject()->SetName("[Sleeve]" + snappedObject->name());
    snappedInteractable->SetParentSleeve(this);
    zone.defaultSnappedObject = engine::Handle<engine::GameObject>(snappedObject);
    SlideInSleeve();
}

void Game_VinylSleeve::Unsnapped(engine::SnapDropZone& zone, const engine::SnapDropZoneEventArgs&)
{
    snappedObject = nullptr;
    snappedInteractable = nullptr;
    zone.defaultSnappedObject = engine::Handle<engine::GameObject>();
}

void Game_VinylSleeve::Grabbed(engine::GameObject* grabbingObject)
{
    engine::Interactable::Grabbed(grabbingObject);
    if (snappedObject) snappedObject->SetActive(true);
}

void Game_VinylSleeve::Ungrabbed(engine::GameObject* grabbingObject)
{
    engine::Interactable::Ungrabbed(grabbingObject);
    if (snappedObject) snappedObject->SetActive(false);
}

bool Game_VinylSleeve::RecordPlayable() const
{
    // Tests run left to right, so an empty sleeve or a record without a track answers false before
    // the track is read.
    return snappedInteractable && snappedInteractable->GameTrack() && snappedInteractable->GameTrack()->m_trackIsActive;
}

void Game_VinylSleeve::StartUsing(engine::GameObject* usingObject)
{
    engine::Interactable::StartUsing(usingObject);
    if (!RecordPlayable()) return;
    if (m_useClip) audioSource->PlayOneShot(m_useClip);
    SlideOutSleeve();
}

void Game_VinylSleeve::StopUsing(engine::GameObject* usingObject)
{
    engine::Interactable::StopUsing(usingObject);
    if (!RecordPlayable()) return;
    if (m_useClip) audioSource->PlayOneShot(m_useClip);
    SlideInSleeve();
}

void Game_VinylSleeve::SlideOutSleeve()
{
    if (!snappedObject || !m_useEndPoint) return;
    engine::Transform& record = *snappedObject->transform();
    // Two tweens on one transform would pull it both ways when uses follow each other quickly.
    engine::Tweens::Kill(&record);
    Game_Vinyl* vinyl = snappedInteractable;
    engine::Tweens::LocalMove(record, m_useEndPoint->localPosition(), slideOutDuration).OnComplete([vinyl] {
        if (vinyl) vinyl->isGrabbable = true;
    });
}

void Game_VinylSleeve::SlideInSleeve()
{
    if (!snappedObject || !m_restPoint) return;
    engine::Transform& record = *snappedObject->transform();
    engine::Tweens::Kill(&record);
    // Switched off before the move starts, whereas the slide out switches it on at the end: the
    // record can't be grabbed while it travels in either direction.
    if (snappedInteractable) snappedInteractable->isGrabbable = false;
    engine::GameObject* object = snappedObject;
    engine::Tweens::LocalMove(record, m_restPoint->localPosition(), slideInDuration).OnComplete([this, object] {
        // Checked when the tween ends, not when it starts: in those 0.3 s (the default) the sleeve
        // may have been picked up, which needs the record visible, or the record may have been
        // replaced.
        if (!IsGrabbed() && object == snappedObject) object->SetActive(false);
    });
}

engine::GameObject* Game_VinylSleeve::UnsnapVinyl()
{
    // Copied before the unsnap, because the Unsnapped handler sets snappedObject to null and the
    // caller still needs the record.
    engine::GameObject* record = snappedObject;
    if (record && dropZone) {
        record->SetActive(true);
        dropZone->ForceUnsnap();
    }
    return record;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_VinylSleeve);
