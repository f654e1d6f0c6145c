/*
 * Turns two facts, whether a record is in and what the drop zone holds, into the console's lights,
 * screens and sounds. Snap events update the cartridge fields and then go through
 * CartridgeInserted, which reruns the record's current state so that the screens match both facts.
 * No record shows the vinyl screen, a record alone the cartridge screen, and both together the
 * touch screen. The handlers must set their fields first, because the screen choice reads them.
 */
#include "ui/recordroom/Room_Console.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/SnapDropZone.h"
#include "stages/room/Game_Stage.h"
#include "ui/widgets/InteractionHelpers.h"

namespace orvex {

namespace {
void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}
}  // namespace

void Room_Console::Awake()
{
    // The drop zone is searched from the parent, so it may be a sibling of this object, and
    // inactive ones count too. Without a parent or a zone the console still starts, but hears no
    // snap events.
    engine::Transform* parent = transform()->parent();
    dropZone = parent ? parent->gameObject()->GetComponentInChildren<engine::SnapDropZone>(true) : nullptr;
    if (dropZone) {
        m_snapToken = dropZone->ObjectSnappedToDropZone.Add(this, &Room_Console::Snapped);
        m_unsnapToken = dropZone->ObjectUnsnappedFromDropZone.Add(this, &Room_Console::Unsnapped);
    }
    audioSource = GetComponentInChildren<engine::AudioSource>(true);
    if (audioSource) {
        audioSource->setLoop(false);
        audioSource->setPlayOnAwake(false);
    }
    buttonRenderer = GetComponent<engine::Renderer>();
    isUsable = true;
    holdButtonToUse = false;
    // Starts in the state without a record, whatever the scene had switched on.
    ButtonsOff();
    VinylMissing();
}

void Room_Console::OnDestroy()
{
    // The zone holds handlers bound to this object, so they are taken off before it goes away.
    if (!dropZone) return;
    dropZone->ObjectSnappedToDropZone.Remove(m_snapToken);
    dropZone->ObjectUnsnappedFromDropZone.Remove(m_unsnapToken);
}

void Room_Console::OneShot(const engine::AudioClipPtr& clip)
{
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void Room_Console::ResetHighlight()
{
    // The key has a new look: its highlight takes its colours from that one.
    if (auto* highlighter = GetComponent<Util_InteractObjectHighlighter>()) highlighter->ResetHighlighter();
}

void Room_Console::ButtonsOn()
{
    if (m_led && m_OnMaterial) m_led->setSharedMaterial(m_OnMaterial);
    if (buttonRenderer && m_OnMaterial) buttonRenderer->setSharedMaterial(m_OnMaterial);
    if (m_label) m_label->setColor(m_OnTextColor);
    // Comes after the material change, since the highlighter picks up the look the key has at that
    // moment.
    ResetHighlight();
}

void Room_Console::ButtonsOff()
{
    // The LED follows the slot and the key follows readiness: with a cartridge in but no record,
    // the key and label go dark while the LED keeps its material.
    const bool cartridgeInSlot = dropZone && dropZone->GetCurrentSnappedObject();
    if (m_led && m_OffMaterial && !cartridgeInSlot) m_led->setSharedMaterial(m_OffMaterial);
    if (buttonRenderer && m_OffMaterial) buttonRenderer->setSharedMaterial(m_OffMaterial);
    if (m_label) m_label->setColor(m_OffTextColor);
    ResetHighlight();
}

void Room_Console::VinylMissing()
{
    hasVinyl = false;
    Show(m_cartridgeScreen, false);
    Show(m_touchScreen, false);
    Show(m_vinylScreen, true);
    ButtonsOff();
}

void Room_Console::VinylInserted()
{
    hasVinyl = true;
    Show(m_vinylScreen, false);
    // Branches on the snapped object, not on hasCartridge. The branch without a cartridge leaves
    // the lights alone, so a caller that needs them off must do that itself.
    if (snappedObject) {
        Show(m_cartridgeScreen, false);
        Show(m_touchScreen, true);
        ButtonsOn();
    } else {
        Show(m_cartridgeScreen, true);
        Show(m_touchScreen, false);
    }
}

// Also serves removal, despite its name: it repeats the record's current state so that the screens
// are chosen again.
void Room_Console::CartridgeInserted()
{
    if (hasVinyl)
        VinylInserted();
    else
        VinylMissing();
}

void Room_Console::Snapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs& e)
{
    // Recorded before the stage check, so GetCartridgeName also names a cartridge whose stage is
    // inactive; hasCartridge stays unchanged in that case.
    snappedObject = e.snappedObject;
    snappedInteractable = snappedObject ? snappedObject->GetComponent<engine::Interactable>() : nullptr;
    _stage = snappedObject ? snappedObject->GetComponentInChildren<Game_Stage>(true) : nullptr;
    // A locked stage's cartridge stays in the slot without lighting anything.
    if (!_stage || !_stage->m_stageIsActive) return;
    hasCartridge = true;
    // Lights the LED even if no record is in. CartridgeInserted then turns the key off again
    // through VinylMissing, which spares the LED while the zone reports an object.
    ButtonsOn();
    CartridgeInserted();
    OneShot(m_cartridgeAttachedClip);
}

void Room_Console::Unsnapped(engine::SnapDropZone&, const engine::SnapDropZoneEventArgs&)
{
    // Cleared before CartridgeInserted runs; with a record in, a leftover object would bring up
    // the touch screen and light the key again.
    snappedObject = nullptr;
    snappedInteractable = nullptr;
    _stage = nullptr;
    hasCartridge = false;
    ButtonsOff();
    CartridgeInserted();
    OneShot(m_cartridgeRemovedClip);
}

void Room_Console::PlayStartSound() { OneShot(m_useClip); }

// Gives an empty string when the slot is empty.
std::string Room_Console::GetCartridgeName() const { return snappedObject ? snappedObject->name() : std::string(); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_Console);
