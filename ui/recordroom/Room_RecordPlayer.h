/*
 * Ties a record to the turntable it is laid on. The drop zone's events tell the player which
 * Game_Vinyl it holds, and that record supplies the track and the sleeve. An accepted press runs
 * one timed sequence, guarded by armOut and armIn, and VinylOn and VinylOff report the change to
 * listeners. The raw pointers are borrowed from the scene; nothing here deletes them.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/vr/Interactable.h"

#include <memory>
#include <string>

namespace engine {
class AudioSource;
class Material;
class Renderer;
class SnapDropZone;
struct SnapDropZoneEventArgs;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

class Game_Track;
class Game_VinylSleeve;

using RecordPlayerEventHandler = engine::Event<>;

// A record of the record-player room: the song record on the same object.
class Game_Vinyl : public engine::Interactable {
public:
    Game_Track* GameTrack() const { return gameTrack; }
    Game_VinylSleeve* ParentSleeve() const { return parentSleeve; }
    // The sleeve is set from outside and stays null until then; Room_RecordPlayer::GetVinylName
    // takes the name from it.
    void SetParentSleeve(Game_VinylSleeve* sleeve) { parentSleeve = sleeve; }
    bool IsFromCache() const { return _isFromCache; }
    void SetIsFromCache(bool value) { _isFromCache = value; }

protected:
    void Awake() override;

private:
    Game_Track* gameTrack = nullptr;
    Game_VinylSleeve* parentSleeve = nullptr;
    bool _isFromCache = false;
};

// The record player's play/stop button: a record laid on the turntable
// starts playing by itself; the arm moves in (1.5 s), the turntable spins,
// and a second press moves the arm out again. While the arm moves the player
// takes no press and the record cannot be taken.
class Room_RecordPlayer : public engine::Interactable {
public:
    // Sum of the default steps in MoveArmIn: arm 0.5 + needle 0.5 + sequenceDelay 0.5. The
    // button's 0.2 s runs alongside the arm and adds nothing. It is a constant, so it does not
    // follow if the scene sets other durations.
    static constexpr float ARM_IN_DURATION = 1.5f;

    // --- scene values ---
    engine::Transform* m_recorderArm = nullptr;
    engine::Vector3 m_armRotation;
    float m_armRotationDuration = 0.5f;
    engine::Transform* m_recorderNeedle = nullptr;
    engine::Vector3 m_needleRotation;
    float m_needleRotationDuration = 0.5f;
    // Angle and duration together give the speed: the turntable turns this many degrees in
    // m_vinylRotationDuration seconds.
    float m_vinylRotationAngle = 90.0f;
    float m_vinylRotationDuration = 0.1f;
    engine::Text* m_buttonLabel = nullptr;
    std::shared_ptr<engine::Material> m_OnMaterial, m_OffMaterial;
    engine::AudioClipPtr m_ArmClip;
    engine::AudioClipPtr m_useClip;  // the button's click
    // Used once on the way in, after the needle, and twice on the way out, after the button and
    // after the needle.
    float sequenceDelay = 0.5f;
    // Added to buttonDefaultY on the way in; the button stays there until MoveArmOut.
    float buttonYDecrease = 0.0138f;
    float buttonAnimationDuration = 0.2f;

    // VinylOn is raised when the arm has arrived, VinylOff as soon as it begins to leave.
    RecordPlayerEventHandler VinylOn, VinylOff;

    Game_Track* Track() const { return _track; }
    engine::SnapDropZone* DropZone() const { return dropZone; }
    bool IsProcessing() const { return processing; }
    bool IsFromCache() const { return _isFromCache; }
    // Has to be set before the record snaps in, since the snap handler reads the flag and clears
    // it.
    void SetIsFromCache(bool value) { _isFromCache = value; }
    // While a sequence runs, both ArmOut and ArmIn are false, so one being false does not mean the
    // other is true.
    bool ArmOut() const { return armOut; }
    bool ArmIn() const { return armIn; }
    bool Spinning() const { return m_spinning; }
    // Null when the zone is empty or holds an object without a Game_Vinyl.
    Game_Vinyl* SnappedRecord() const { return snappedInteractable; }

    void StartUsing(engine::GameObject* usingObject) override;
    void StopUsing(engine::GameObject* usingObject) override;
    void MoveArmIn(bool autoPlay);
    void MoveArmOut();
    void StartSpinner() { m_spinning = true; }
    void StopSpinner();
    std::string GetVinylName() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DropZone_ObjectEnteredSnapDropZone(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void DropZone_ObjectSnappedToDropZone(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void DropZone_ObjectUnsnappedFromDropZone(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e);
    void BeginSequence();
    void ButtonLook(const std::shared_ptr<engine::Material>& material);
    void ResetHighlight();
    void OneShot(const engine::AudioClipPtr& clip);

    Game_Track* _track = nullptr;
    engine::SnapDropZone* dropZone = nullptr;
    engine::Transform* dropTransform = nullptr;
    engine::GameObject* snappedObject = nullptr;
    Game_Vinyl* snappedInteractable = nullptr;
    // The hand that brought the record, kept from the enter event until the record leaves the
    // zone.
    engine::GameObject* interactUse = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Renderer* buttonRenderer = nullptr;
    engine::Sequence sequence;
    engine::Vector3 armRestRotation, needleRestRotation;
    float buttonDefaultY = 0.0f;
    // Starts true, as the first StartUsing would otherwise be turned away.
    bool armOut = true;
    bool armIn = false;
    bool processing = false;
    bool _isFromCache = false;
    bool m_spinning = false;
    std::uint64_t m_snapToken = 0, m_unsnapToken = 0, m_enterToken = 0;
};

}  // namespace orvex
