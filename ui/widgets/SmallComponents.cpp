// The small behaviours that scenes put on their objects, each declared in a
// header of its own.

#include "ui/widgets/AnalyticsUI.h"
#include "ui/widgets/AnimatorReset.h"
#include "ui/widgets/EditorOnlyController.h"
#include "ui/widgets/IgnoreUiRaycastWhenInactive.h"
#include "ui/widgets/InverseEnabler.h"
#include "ui/widgets/OnScreenLog.h"
#include "ui/widgets/OpenYURUI.h"
#include "ui/widgets/PS4TransformFix.h"
#include "ui/widgets/PS4Visibility.h"
#include "ui/widgets/ToolTipBox.h"
#include "ui/widgets/Util_AutoTurnOff.h"
#include "ui/widgets/Util_HideOnRun.h"
#include "ui/widgets/Util_ResetAnimator.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/vr/Interactable.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Utils {

void InverseEnabler::Awake()
{
    // Without a target there is nothing to invert, so the component removes itself.
    if (!target) Destroy(this);
}

// The target shows the opposite of this object: hidden while this one is active, shown again by
// OnDisable.
void InverseEnabler::OnEnable()
{
    if (target && gameObject()->activeInHierarchy()) target->SetActive(false);
}

void InverseEnabler::OnDisable()
{
    if (!target) return;
    // Several objects can share one target, which returns only when the last of them is gone. If A
    // and B are linked, hiding A while B still shows leaves the target hidden; hiding B then
    // brings it back.
    for (engine::GameObject* linked : linkedEnablers)
        if (linked && linked->activeInHierarchy()) return;
    target->SetActive(true);
}

}  // namespace orvex::Utils

namespace orvex::Utils::YUR {

void OpenYURUI::Start()
{
    s_instance = this;
    engine::SceneSingletons::Register<OpenYURUI>(&s_instance);
    // An interactable set in the scene wins; otherwise the one on this object is used. With
    // neither, no touch is ever reported here.
    if (!interactable) interactable = GetComponent<engine::Interactable>();
    if (!interactable) return;
    // The returned ids are kept because OnDestroy needs them to remove the callbacks, which
    // capture this and must not outlive it.
    m_touched = interactable->InteractableObjectTouched.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { ShowNoInternet(true); });
    m_untouched = interactable->InteractableObjectUntouched.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { ShowNoInternet(false); });
}

void OpenYURUI::OnDestroy()
{
    if (interactable) {
        interactable->InteractableObjectTouched.Remove(m_touched);
        interactable->InteractableObjectUntouched.Remove(m_untouched);
    }
    // Leaves the pointer alone if another instance has replaced this one.
    if (s_instance == this) s_instance = nullptr;
}

void OpenYURUI::ShowNoInternet(bool show)
{
    // The message concerns a missing connection only, so touches change nothing while there is
    // one. ImAlive is tested first, before the connection flag is read.
    if (!InfoProviderStatics::ImAlive() || InfoProviderStatics::HasInternetConection) return;
    if (NoInternetMessage) NoInternetMessage->SetActive(show);
}

}  // namespace orvex::Utils::YUR

namespace orvex::Util::PS4::Visibility {

void PS4Visibility::Awake()
{
    // A true flag hides the object; false leaves it as it was.
    if (ItemIsVisibleWhenOnPlayStationEnvt) gameObject()->SetActive(false);
}

}  // namespace orvex::Util::PS4::Visibility

namespace orvex::Util::View {

void AnimatorReset::Reset()
{
    // An animator named in targetAnimator comes before the one on this object; with neither, the
    // reset does nothing.
    engine::Animator* animator = targetAnimator ? targetAnimator : GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger(resetTriggerName);
}

}  // namespace orvex::Util::View

namespace orvex {

void ToolTipBox::ShowMe() { gameObject()->SetActive(true); }

// This deactivates the box's own object, so the later ShowMe has to be called by something outside
// it.
void ToolTipBox::HideMe() { gameObject()->SetActive(false); }

// Each enabling starts the countdown from zero, so an object that is shown again gets its full
// time again.
void Util_AutoTurnOff::OnEnable()
{
    checkTurnOff = true;
    currentTurnOffCheck = 0.0f;
}

void Util_AutoTurnOff::Update()
{
    if (!checkTurnOff) return;
    // Frame times are added up, so the object goes off in the first frame that reaches
    // TurnOffAfter, usually a little past it. A limit of zero or less ends it on the first update.
    currentTurnOffCheck += engine::Time::deltaTime();
    if (currentTurnOffCheck >= TurnOffAfter) TurnOffMe();
}

void Util_AutoTurnOff::TurnOffMe()
{
    // Stops the countdown as well, also when TurnOffMe is called directly before the time is up.
    checkTurnOff = false;
    gameObject()->SetActive(false);
}

void Util_HideOnRun::Awake()
{
    // Either the whole object goes inactive, or only its mesh stops being drawn while its other
    // components stay enabled. Without a mesh renderer the second choice does nothing.
    if (m_hideGameObject)
        gameObject()->SetActive(false);
    else if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetEnabled(false);
}

void EditorOnlyController::Awake()
{
    // The runner is never the engine's editor.
    if (m_hideWrapperOnBuild && wrapper) wrapper->SetActive(false);
}

void Util_ResetAnimator::Start()
{
    // Fills in only the references left empty, so those set in the scene are kept.
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (!_InteractableObject) _InteractableObject = GetComponent<engine::Interactable>();
    if (!_BoxCollider) _BoxCollider = GetComponent<engine::BoxCollider>();
}

// Brings the key back in a fresh state: the animation is replayed, an interaction still held is
// broken off and the collider is switched on so that it can be touched. Missing parts are skipped
// one by one.
void Util_ResetAnimator::OnEnable()
{
    if (_animator) _animator->Play(m_ResetAnimation);
    if (_InteractableObject) _InteractableObject->ForceStopInteracting();
    if (_BoxCollider) _BoxCollider->SetEnabled(true);
}

// Point and camera are ignored: the answer depends only on whether the object is active in its
// hierarchy, so it is the same over its whole area.
bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(const engine::Vector2&, engine::Camera*)
{
    return gameObject()->activeInHierarchy();
}

}  // namespace orvex

// The entries from here on pair a component with the reason it is dormant. The reason describes
// the component's present use, so putting one to work means changing its entry too.
ENGINE_DORMANT_COMPONENT(orvex::AnalyticsUI, "it has no behaviour and nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::EditorOnlyController,
                         "it hides what only the engine's editor shows, and our scenes hold no editor-only objects");
ENGINE_DORMANT_COMPONENT(orvex::IgnoreUiRaycastWhenInactive,
                         "which interface elements filter the pointer this way is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::OnScreenLog, "it has no behaviour and nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::ToolTipBox,
                         "the tool tips it shows and hides, and what calls it, are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Util::PS4::Visibility::PS4TransformFix,
                         "only on the PlayStation VR platform, which this build lacks");
ENGINE_DORMANT_COMPONENT(orvex::Util::PS4::Visibility::PS4Visibility,
                         "only on the PlayStation VR platform, which this build lacks");
ENGINE_DORMANT_COMPONENT(orvex::Util::View::AnimatorReset,
                         "which animators reset when their object comes or goes is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Util_AutoTurnOff,
                         "which object turns itself off after a moment is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Util_HideOnRun, "it hides a scene's authoring helpers, and our scenes have none");
ENGINE_DORMANT_COMPONENT(orvex::Util_ResetAnimator,
                         "which keys reset their look when they come back is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Utils::InverseEnabler,
                         "which objects it hides while its own shows is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Utils::YUR::OpenYURUI,
                         "it opens the fitness-tracker overlay's own windows, a service this build lacks");
