/*
 * Runs one pointer step each time the poses are updated: the activation button sets the on state,
 * a physics ray and a canvas ray are compared, and the nearer hit becomes the target. SetTarget is
 * the one place where the target changes, so touch, use and the enter and exit events stay paired.
 * Selection is handled after that, against the new target. Handlers raised along the way may
 * switch the pointer off, so state is cleared before calls go out and read again after them.
 */
#include "engine/vr/LaserPointer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"

namespace engine {

namespace {

// The event system's ray module, looked up directly: the event system picks
// its current module only in its own Update, after the pointers have run.
RayInputModule* SceneRayModule()
{
    EventSystem* system = EventSystem::current();
    if (!system) return nullptr;
    auto* module = system->GetComponent<RayInputModule>();
    return module && module->isActiveAndEnabled() ? module : nullptr;
}

}  // namespace

// Only the settings are copied. On state, target, use, listeners and the poses token start fresh,
// so a copy begins switched off and can't remove the original's subscription.
LaserPointer::LaserPointer(const LaserPointer& other)
    : Behaviour(other),
      activationButton(other.activationButton),
      holdButtonToActivate(other.holdButtonToActivate),
      selectionButton(other.selectionButton),
      maximumLength(other.maximumLength),
      layerMask(other.layerMask),
      interactWithObjects(other.interactWithObjects)
{
}

HandSide LaserPointer::hand() const
{
    auto* events = GetComponent<VRControllerEvents>();
    return events ? events->hand : HandSide::Right;
}

Ray LaserPointer::ray() const { return Ray(transform()->position(), transform()->forward()); }

void LaserPointer::TurnOn() { m_on = true; }
void LaserPointer::TurnOff() { SwitchOff(); }
void LaserPointer::ForceOff() { SwitchOff(); }

void LaserPointer::SwitchOff()
{
    // Cleared before anything is called, so handlers that run during the shutdown already see
    // IsOn() as false.
    m_on = false;
    StopUsingPointed();
    SetTarget(nullptr, nullptr);
    if (m_uiPointerActive) {
        // Skipped when no module is active, but the flag is cleared either way.
        if (RayInputModule* module = SceneRayModule()) module->ReleasePointer(GetInstanceID());
        m_uiPointerActive = false;
    }
}

void LaserPointer::StopUsingPointed()
{
    Interactable* used = m_using.get();
    // Forgotten before StopUsing is called, so a handler that comes back here finds nothing left
    // to stop.
    m_using = nullptr;
    if (used) used->StopUsing(gameObject());
}

void LaserPointer::SetTarget(GameObject* target, Interactable* interactable)
{
    GameObject* old = m_target.get();
    // The same object again is no change: no events are raised, and the touch and interactable
    // stay as they were.
    if (old == target) return;
    if (Interactable* pointed = m_pointedInteractable.get()) {
        // Hold-to-use ends when the beam leaves the object. A toggled use stays in m_using, so it
        // lasts until a later press on the same object or until the pointer goes off.
        if (m_using.get() == pointed && pointed->holdButtonToUse) StopUsingPointed();
        pointed->StopTouching(gameObject());
    }
    m_pointedInteractable = nullptr;
    const HandSide h = hand();
    // m_target still holds the old object here, while Process has already stored the new hit, so
    // point and distance are those of the new hit if there is one.
    if (old) PointerExit.Raise(*this, PointerEventArgs{old, m_hitPoint, m_hitDistance, h});
    m_target = target;
    if (!target) return;
    if (interactable && interactWithObjects) {
        m_pointedInteractable = interactable;
        interactable->StartTouching(gameObject());
    }
    PointerEnter.Raise(*this, PointerEventArgs{target, m_hitPoint, m_hitDistance, h});
}

void LaserPointer::Process()
{
    if (!isActiveAndEnabled()) return;
    const ControllerState& st = XR::controller(hand());

    ControllerButton button;
    if (ButtonOfAlias(activationButton, button)) {
        const ButtonState& b = st.button(button);
        if (holdButtonToActivate) {
            // Down is tested before up, so a press and release reported in the same frame ends
            // with the pointer off.
            if (b.down) TurnOn();
            if (b.up) TurnOff();
        } else if (b.down) {
            m_on ? TurnOff() : TurnOn();
        }
    }
    if (!m_on) return;

    ButtonState select;
    if (ButtonOfAlias(selectionButton, button)) select = st.button(button);

    const Ray r = ray();
    RaycastHit hit;
    const bool physicsHit = Physics::Raycast(r, hit, maximumLength, layerMask);
    float uiDistance = Mathf::Infinity;
    RayInputModule* module = SceneRayModule();
    if (module) {
        // Look before pressing: a collider in front of the canvas blocks it.
        PointerEventData probe(EventSystem::current());
        probe.pointerId = GetInstanceID();
        probe.ray = r;
        std::vector<RaycastResult> results;
        EventSystem::current()->RaycastAll(probe, results);
        const RaycastResult first = BaseInputModule::FindFirstRaycast(results);
        // The physics cast takes the length limit as an argument, whereas canvas hits have to be
        // cut off here. Infinity stands for no canvas hit.
        if (first.isValid() && first.distance <= maximumLength) uiDistance = first.distance;
    }

    GameObject* target = nullptr;
    Interactable* interactable = nullptr;
    // A tie goes to the canvas: with a widget at 2.0, a collider at 1.5 wins but one at 2.0 does
    // not. Widget targets carry no interactable, so they are never touched or used.
    if (module && uiDistance < Mathf::Infinity && (!physicsHit || uiDistance <= hit.distance)) {
        // Set first: a handler that switches the pointer off lets go of the module's pointer.
        m_uiPointerActive = true;
        PointerEventData& data = module->UpdatePointer(GetInstanceID(), r, select.pressed);
        // A click that switched this pointer off has let go of the widgets too.
        if (!m_on) return;
        target = data.pointerCurrentRaycast.gameObject.get();
        m_hitDistance = data.pointerCurrentRaycast.distance;
        m_hitPoint = r.GetPoint(m_hitDistance);
    } else {
        // Leaving the canvas releases the module's pointer once; the flag keeps later frames from
        // repeating it.
        if (m_uiPointerActive && module) module->ReleasePointer(GetInstanceID());
        m_uiPointerActive = false;
        if (physicsHit && hit.collider) {
            target = hit.collider->gameObject();
            interactable = hit.collider->GetComponentInParent<Interactable>();
            // A disabled interactable is not touched or used, yet its collider's object is still
            // the target and gets the events.
            if (interactable && !interactable->isActiveAndEnabled()) interactable = nullptr;
            m_hitDistance = hit.distance;
            m_hitPoint = hit.point;
        }
    }
    SetTarget(target, interactable);

    if (Interactable* pointed = m_pointedInteractable.get();
        pointed && pointed->pointerActivatesUseAction && pointed->isUsable) {
        if (select.down) {
            if (m_using.get() == pointed && !pointed->holdButtonToUse) {
                StopUsingPointed();
            } else {
                pointed->StartUsing(gameObject());
                // Remembered only if the interactable now names this object as its user, so a use
                // that did not take hold is not stopped later.
                m_using = pointed->GetUsingObject() == gameObject() ? pointed : nullptr;
            }
        } else if (select.up && m_using.get() == pointed && pointed->holdButtonToUse) {
            StopUsingPointed();
        }
    }
    if (select.up) {
        // The target is read again because a use handler above may have switched the pointer off,
        // which clears it.
        if (GameObject* t = m_target.get())
            PointerSelect.Raise(*this, PointerEventArgs{t, m_hitPoint, m_hitDistance, hand()});
    }
}

void LaserPointer::OnEnable()
{
    m_posesToken = XR::PosesUpdated().Add([this] { Process(); });
}

void LaserPointer::OnDisable()
{
    // The subscription captures this, so it has to go whenever the component is disabled.
    XR::PosesUpdated().Remove(m_posesToken);
    SwitchOff();
}

}  // namespace engine
