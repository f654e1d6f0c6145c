/*
 * Builds menu keys that a laser can use, and presses them by name from code. Make puts the
 * components together and connects the interactable's events to the key's helper and operation.
 * Press sends those same events, so looks, sounds and operation follow one path whether a hand or
 * code uses the key.
 */
#include "ui/widgets/VRKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "ui/widgets/Util_InteractHapticsCustom.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {

// Searches depth first, root included, and stops at the first match, so among objects of the same
// name the earliest in child order wins.
engine::GameObject* FindBelow(engine::GameObject* root, const std::string& name)
{
    if (!root) return nullptr;
    if (root->name() == name) return root;
    engine::Transform* t = root->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (auto* found = FindBelow(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace

void VRKey::AddKeyStates(engine::GameObject* object)
{
    auto* animator = object->GetComponent<engine::Animator>();
    if (!animator) animator = object->AddComponent<engine::Animator>();
    engine::AnimatorStateMachine& machine = animator->stateMachine();
    using Helper = Utils::VRTKButtonHelper;
    // Each state shares its name with the trigger that leads to it, which lets VRTKButtonHelper
    // use the same constants for firing triggers and for testing states.
    for (const char* state : {Helper::NORMAL, Helper::HOVER, Helper::OUT, Helper::PRESSED, Helper::DISABLED}) {
        machine.AddState(state);
        machine.AddTransition("", state, state);
    }
    machine.SetDefaultState(Helper::NORMAL);
}

VRKey VRKey::Make(engine::GameObject* parent, const std::string& name, const std::string& labelText,
                  std::function<void()> operation, float width, float height)
{
    VRKey key;
    key.object = engine::GameObject::CreateChild(parent, name);
    engine::RectTransform* rect = key.object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {width, height};
    // A dark face, so the label's default white reads on it.
    key.object->AddComponent<engine::Image>()->setColor(engine::Color(0.22f, 0.24f, 0.3f, 1.0f));
    // A default key of 0.3 by 0.1 gets a label rect of 0.26 by 0.08.
    auto* labelObject = engine::GameObject::CreateChild(key.object, "Label");
    // The label keeps inside the face, short of a margin, however long its text.
    labelObject->AddComponent<engine::RectTransform>()->sizeDelta = {width - 2.0f * LABEL_MARGIN,
                                                                     height - LABEL_MARGIN};
    key.label = labelObject->AddComponent<engine::Text>();
    key.label->fitToRect = true;
    key.label->alignment = engine::TextAlignment::Center;
    key.label->setText(labelText);
    auto* collider = key.object->AddComponent<engine::BoxCollider>();
    collider->SetSize(engine::Vector3(width, height, 0.02f));
    auto* interactable = key.object->AddComponent<engine::Interactable>();
    interactable->isUsable = true;
    interactable->pointerActivatesUseAction = true;
    AddKeyStates(key.object);
    // The helper's Awake looks up the interactable, collider and animator, and the sound
    // component's Awake the interactable, so all three are added before them.
    key.helper = key.object->AddComponent<Utils::VRTKButtonHelper>();
    key.object->AddComponent<Util_InteractHapticsCustom>();
    Utils::VRTKButtonHelper* helper = key.helper;
    interactable->InteractableObjectTouched.Add(
        [helper](engine::Interactable&, const engine::InteractableEventArgs&) { helper->TriggerHover(); });
    interactable->InteractableObjectUntouched.Add(
        [helper](engine::Interactable&, const engine::InteractableEventArgs&) { helper->TriggerOut(); });
    // Without an operation the key still hovers and clicks, but a use never shows the pressed
    // look.
    if (operation) {
        interactable->InteractableObjectUsed.Add(
            [helper, operation](engine::Interactable&, const engine::InteractableEventArgs&) {
                // An inactive key has no collider for the laser; a use that
                // reaches it anyway changes nothing. A key that keeps its
                // collider while inactive is a toggle whose inactive look
                // only marks it as on: its use still switches it.
                if (helper->isInactive && helper->RemoveColiderOnInactive) return;
                // The pressed trigger goes first, so a look the operation sets through the helper
                // is fired after it. On an inactive toggle this call does nothing and only the
                // operation runs.
                helper->TriggerPressed();
                operation();
            });
    }
    return key;
}

bool VRKey::Press(engine::GameObject* root, const std::string& name)
{
    engine::GameObject* key = FindBelow(root, name);
    // A key that is hidden, or whose interactable is disabled, counts as not there.
    if (!key || !key->activeInHierarchy()) return false;
    auto* interactable = key->GetComponent<engine::Interactable>();
    if (!interactable || !interactable->isActiveAndEnabled()) return false;
    engine::GameObject* hand = engine::GameObject::Find("RightController");
    if (!hand) hand = key;  // no rig: the key itself stands for the hand
    // The order mirrors a real hand, and the two stops leave the key neither used nor touched.
    interactable->StartTouching(hand);
    interactable->StartUsing(hand);
    interactable->StopUsing(hand);
    interactable->StopTouching(hand);
    // True means the events were sent; the use handler may still have declined them for an
    // inactive key.
    return true;
}

}  // namespace orvex
