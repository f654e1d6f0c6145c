/*
 * Runs the turntable from the moment a record reaches the drop zone. The enter event notes which
 * hand holds the record, the snap event takes its track and starts play, and StartUsing hands over
 * to MoveArmIn, whose completion starts the spinner and raises VinylOn. StopUsing leads back
 * through MoveArmOut, which frees the record at its end. BeginSequence clears both arm flags
 * first, so neither call gets through until a completion sets one of them again.
 */
#include "ui/recordroom/Room_RecordPlayer.h"

#include "charts/Game_Track.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/vr/SnapDropZone.h"
#include "ui/recordroom/Game_VinylSleeve.h"
#include "ui/widgets/InteractionHelpers.h"

namespace orvex {

void Game_Vinyl::Awake()
{
    // The track sits on the same object. Without one the object keeps its name and GameTrack
    // returns null.
    gameTrack = GetComponent<Game_Track>();
    if (gameTrack) gameObject()->SetName("[Vinyl][" + gameTrack->m_author + "-" + gameTrack->m_name + "]");
}

void Room_RecordPlayer::Awake()
{
    // The zone is looked up from the parent because it is not below the button itself. With no
    // parent or no zone, no event is hooked up and the player never receives a record.
    engine::Transform* parent = transform()->parent();
    dropZone = parent ? parent->gameObject()->GetComponentInChildren<engine::SnapDropZone>(true) : nullptr;
    if (dropZone) {
        dropTransform = dropZone->transform();
        m_enterToken =
            dropZone->ObjectEnteredSnapDropZone.Add(this, &Room_RecordPlayer::DropZone_ObjectEnteredSnapDropZone);
        m_snapToken = dropZone->ObjectSnappedToDropZone.Add(this, &Room_RecordPlayer::DropZone_ObjectSnappedToDropZone);
        m_unsnapToken =
            dropZone->ObjectUnsnappedFromDropZone.Add(this, &Room_RecordPlayer::DropZone_ObjectUnsnappedFromDropZone);
    }
    audioSource = GetComponentInChildren<engine::AudioSource>(true);
    if (audioSource) {
        audioSource->setLoop(false);
        audioSource->setPlayOnAwake(false);
    }
    // The rest pose is read here, before a sequence can move anything: MoveArmOut returns the arm,
    // the needle and the button to these values.
    if (m_recorderArm) armRestRotation = m_recorderArm->localEulerAngles();
    if (m_recorderNeedle) needleRestRotation = m_recorderNeedle->localEulerAngles();
    buttonDefaultY = transform()->localPosition().y;
    buttonRenderer = GetComponent<engine::Renderer>();
    ButtonLook(m_OffMaterial);
    // The button takes no press until a record has snapped in.
    isUsable = false;
    holdButtonToUse = false;
}

void Room_RecordPlayer::OnDestroy()
{
    // The sequence's callbacks capture this, so it has to be stopped before the object goes.
    sequence.Kill();
    if (!dropZone) return;
    dropZone->ObjectSnappedToDropZone.Remove(m_snapToken);
    dropZone->ObjectUnsnappedFromDropZone.Remove(m_unsnapToken);
}

void Room_RecordPlayer::ResetHighlight()
{
    // The key has a new look: its highlight takes its colours from that one.
    if (auto* highlighter = GetComponent<Util_InteractObjectHighlighter>()) highlighter->ResetHighlighter();
}

void Room_RecordPlayer::ButtonLook(const std::shared_ptr<engine::Material>& material)
{
    if (buttonRenderer && material) buttonRenderer->setSharedMaterial(material);
}

void Room_RecordPlayer::OneShot(const engine::AudioClipPtr& clip)
{
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Room_RecordPlayer::DropZone_ObjectEnteredSnapDropZone(engine::SnapDropZone&,
                                                           const engine::SnapDropZoneEventArgs& e)
{
    // The hand is read on entering, while it may still hold the record; the snap handler uses it
    // later as the user. It is null when nothing holds the record.
    auto* record = e.snappedObject ? e.snappedObject->GetComponent<engine::Interactable>() : nullptr;
    interactUse = record ? record->GetGrabbingObject() : nullptr;
}

void Room_RecordPlayer::DropZone_ObjectSnappedToDropZone(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e)
{
    snappedObject = e.snappedObject;
    snappedInteractable = snappedObject ? snappedObject->GetComponent<Game_Vinyl>() : nullptr;
    if (snappedInteractable) {
        // This stands for a record put back from the cache, which may be lifted again at once. The
        // branch below and BeginSequence take it back for a record that starts playing.
        snappedInteractable->isGrabbable = true;
        _track = snappedInteractable->GameTrack();
    }
    isUsable = true;
    // A record the store put back lies still; one laid down by a hand plays.
    if (!_isFromCache) {
        if (snappedInteractable) snappedInteractable->isGrabbable = false;
        isUsable = false;
        // With no hand noted, the record itself stands in as the user.
        StartUsing(interactUse ? interactUse : snappedObject);
    }
    // The flag counts for one snap only, so the next record is again treated as laid down by hand.
    _isFromCache = false;
}

void Room_RecordPlayer::DropZone_ObjectUnsnappedFromDropZone(engine::SnapDropZone&,
                                                             const engine::SnapDropZoneEventArgs&)
{
    snappedObject = nullptr;
    snappedInteractable = nullptr;
    _track = nullptr;
    interactUse = nullptr;
    isUsable = false;
}

void Room_RecordPlayer::BeginSequence()
{
    processing = true;
    // With both flags false, StartUsing and StopUsing return early until the running sequence
    // completes.
    armOut = armIn = false;
    isUsable = false;
    if (snappedInteractable) snappedInteractable->isGrabbable = false;
    OneShot(m_useClip);
}

void Room_RecordPlayer::StartUsing(engine::GameObject* usingObject)
{
    if (!armOut) return;
    engine::Interactable::StartUsing(usingObject);
    BeginSequence();
    MoveArmIn(true);
}

void Room_RecordPlayer::StopUsing(engine::GameObject* usingObject)
{
    if (!armIn) return;
    engine::Interactable::StopUsing(usingObject);
    BeginSequence();
    MoveArmOut();
}

void Room_RecordPlayer::MoveArmIn(bool /*autoPlay*/)
{
    sequence.Kill();
    sequence = engine::Tweens::NewSequence();
    sequence.Append(
        engine::Tweens::LocalMoveY(*transform(), buttonDefaultY + buttonYDecrease, buttonAnimationDuration));
    // The arm is inserted at time 0 and turns while the button moves. With the default values the
    // button ends at 0.2 s and the arm at 0.5 s, the needle follows until 1.0 s and the last delay
    // until 1.5 s. A missing arm or needle is replaced by a wait of the same length, so the timing
    // stays the same.
    if (m_recorderArm)
        sequence.Insert(
            0.0f, engine::Tweens::LocalRotate(*m_recorderArm, m_armRotation, m_armRotationDuration).OnStart([this] {
                OneShot(m_ArmClip);
            }));
    else
        sequence.Insert(0.0f, engine::Tweens::DelayedCall(m_armRotationDuration, [] {}));
    if (m_recorderNeedle)
        sequence.Append(engine::Tweens::LocalRotate(*m_recorderNeedle, m_needleRotation, m_needleRotationDuration));
    else
        sequence.AppendInterval(m_needleRotationDuration);
    sequence.AppendInterval(sequenceDelay);
    // The new state counts only from here: listeners of VinylOn find the turntable spinning and
    // armIn already true.
    sequence.OnComplete([this] {
        StartSpinner();
        isUsable = true;
        armIn = true;
        processing = false;
        if (m_buttonLabel) m_buttonLabel->setText("stop");
        ButtonLook(m_OnMaterial);
        ResetHighlight();
        VinylOn.Raise();
    });
}

void Room_RecordPlayer::MoveArmOut()
{
    // Listeners hear of the stop before the arm starts back, not when it arrives.
    VinylOff.Raise();
    sequence.Kill();
    StopSpinner();
    sequence = engine::Tweens::NewSequence();
    // Here the steps run one after another. With the defaults that is 0.2 + 0.5 + 0.5 + 0.5 + 0.5
    // = 2.2 s, longer than the way in.
    sequence.Append(engine::Tweens::LocalMoveY(*transform(), buttonDefaultY, buttonAnimationDuration));
    sequence.AppendInterval(sequenceDelay);
    if (m_recorderArm)
        sequence.Append(
            engine::Tweens::LocalRotate(*m_recorderArm, armRestRotation, m_armRotationDuration).OnStart([this] {
                OneShot(m_ArmClip);
            }));
    else
        sequence.AppendInterval(m_armRotationDuration);
    if (m_recorderNeedle)
        sequence.Append(engine::Tweens::LocalRotate(*m_recorderNeedle, needleRestRotation, m_needleRotationDuration));
    else
        sequence.AppendInterval(m_needleRotationDuration);
    sequence.AppendInterval(sequenceDelay);
    sequence.OnComplete([this] {
        // The record can be taken only now that the arm is back. The pointer is null if the object
        // in the zone carries no Game_Vinyl.
        if (snappedInteractable) snappedInteractable->isGrabbable = true;
        isUsable = true;
        armOut = true;
        processing = false;
        if (m_buttonLabel) m_buttonLabel->setText("play");
        ButtonLook(m_OffMaterial);
        ResetHighlight();
    });
}

void Room_RecordPlayer::Update()
{
    // A duration of zero or less would divide by zero or turn backwards, so the turntable then
    // stands still.
    if (!m_spinning || !dropTransform || m_vinylRotationDuration <= 0.0f) return;
    // The angle is scaled by frame time, so the speed does not depend on the frame rate: 90
    // degrees per 0.1 s is 900 degrees a second, or 18 in a frame of 0.02 s.
    const float degrees = m_vinylRotationAngle * engine::Time::deltaTime() / m_vinylRotationDuration;
    dropTransform->SetLocalRotation(dropTransform->localRotation() * engine::Quaternion::Euler({0.0f, degrees, 0.0f}));
}

void Room_RecordPlayer::StopSpinner()
{
    m_spinning = false;
    if (dropTransform) dropTransform->SetLocalRotation(engine::Quaternion::identity);
}

std::string Room_RecordPlayer::GetVinylName() const
{
    // The name comes from the sleeve the record belongs to, and is empty when there is no record
    // or it has no sleeve.
    Game_VinylSleeve* sleeve = snappedInteractable ? snappedInteractable->ParentSleeve() : nullptr;
    return sleeve ? sleeve->gameObject()->name() : std::string();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_Vinyl);
ENGINE_COMPONENT(orvex::Room_RecordPlayer);
