/*
 * Holds the process-wide VR state and runs the input step that feeds it to rigs and controller
 * components. Public calls reach the state through S(), which installs the frame hook and reset
 * handler on first use. ProcessInput then steps the simulated player, commits the device, poses
 * the rigs and raises the events, in that order. Rigs, controllers and toggled behaviours are held
 * in lists of handles, so destroyed ones read as null and are pruned, and lists are copied before
 * calls that could change them.
 */
#include "engine/vr/XR.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"

namespace engine {

namespace {

struct State {
    XRDevice device;
    SimulatedPlayer player;
    bool inputFocus = true;
    bool vrFocus = true;
    bool userPresent = true;
    bool setupLoaded = false;
    std::string setupName;
    std::vector<Handle<XRRig>> rigs;
    std::vector<Handle<VRControllerEvents>> controllerEvents;
    std::vector<Handle<Behaviour>> toggles;

    Event<> recentered, inputFocusLost, inputFocusAcquired, vrFocusLost, vrFocusAcquired, mounted, unmounted,
        posesUpdated, setupChanged;
};

// Access without installing hooks, for S() itself and for Reset.
State& Raw()
{
    static State state;
    return state;
}

// The service hooks into the frame loop the first time anything touches it.
// The hooks are persistent, so they survive the engine resets between tests;
// the reset handler puts the state back.
State& S()
{
    // A static local's initialiser runs once, so the hook and the handler are added a single time
    // however often S() is called.
    static const bool installed = [] {
        Runtime::AddHook(
            FramePhase::Input, [] { XR::ProcessInput(); }, 0, true);
        Runtime::AddResetHandler([] { XR::Reset(); });
        return true;
    }();
    (void)installed;
    return Raw();
}

template <class T>
void Prune(std::vector<Handle<T>>& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<T>& h) { return h.get() == nullptr; }),
               list.end());
}

// Keeps registration order and ignores an item already listed, so registering twice is harmless
// and one RemoveItem undoes it.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item)
{
    Prune(list);
    for (const auto& h : list)
        if (h.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const Handle<T>& h) { return h.get() == nullptr || h.get() == item; }),
               list.end());
}

}  // namespace

namespace detail {
void RegisterControllerEvents(VRControllerEvents* events) { AddOnce(S().controllerEvents, events); }
void UnregisterControllerEvents(VRControllerEvents* events) { RemoveItem(S().controllerEvents, events); }
}  // namespace detail

XRDevice& XR::device() { return S().device; }
SimulatedPlayer& XR::simulatedPlayer() { return S().player; }

std::string XR::modelName()
{
    const HeadsetInfo& info = headset();
    return info.present ? info.modelName : std::string();
}

Vector3 XR::headsetVelocity()
{
    XRRig* r = rig();
    const Vector3 v = head().velocity;
    // The device reports velocity in tracking space; without a rig there is nothing to convert by,
    // and the raw value is returned.
    return r ? r->transform()->TransformVector(v) : v;
}

void XR::Recenter()
{
    device().Recenter();
    // Rigs show the recentred poses at once, as a runtime's next pose read would.
    for (const auto& h : S().rigs)
        if (XRRig* r = h.get()) r->ApplyPoses();
    // Raised last, so handlers that read a rig's transforms already see the recentred poses.
    S().recentered.Raise();
}

bool XR::hasInputFocus() { return S().inputFocus; }
void XR::SetInputFocus(bool hasFocus)
{
    State& s = S();
    if (s.inputFocus == hasFocus) return;
    // Stored before the event, so a handler that asks hasInputFocus gets the new value.
    // Runtime::SetFocus follows once those handlers have run.
    s.inputFocus = hasFocus;
    (hasFocus ? s.inputFocusAcquired : s.inputFocusLost).Raise();
    Runtime::SetFocus(hasFocus);
}

bool XR::hasVRFocus() { return S().vrFocus; }
void XR::SetVRFocus(bool hasFocus)
{
    State& s = S();
    if (s.vrFocus == hasFocus) return;
    s.vrFocus = hasFocus;
    (hasFocus ? s.vrFocusAcquired : s.vrFocusLost).Raise();
}

bool XR::isUserPresent() { return S().userPresent; }
void XR::SetUserPresent(bool present)
{
    State& s = S();
    if (s.userPresent == present) return;
    s.userPresent = present;
    (present ? s.mounted : s.unmounted).Raise();
}

Event<>& XR::Recentered() { return S().recentered; }
Event<>& XR::InputFocusLost() { return S().inputFocusLost; }
Event<>& XR::InputFocusAcquired() { return S().inputFocusAcquired; }
Event<>& XR::VRFocusLost() { return S().vrFocusLost; }
Event<>& XR::VRFocusAcquired() { return S().vrFocusAcquired; }
Event<>& XR::HMDMounted() { return S().mounted; }
Event<>& XR::HMDUnmounted() { return S().unmounted; }
Event<>& XR::PosesUpdated() { return S().posesUpdated; }
Event<>& XR::LoadedSetupChanged() { return S().setupChanged; }

void XR::LoadSetup(const std::string& name)
{
    State& s = S();
    // There is no early return here, unlike in UnloadSetup: loading over a loaded set-up replaces
    // the name, enables the behaviours again and raises the event again.
    s.setupLoaded = true;
    s.setupName = name;
    Prune(s.toggles);
    const auto toggles = s.toggles;  // a behaviour's OnEnable may register another
    for (const auto& h : toggles)
        if (Behaviour* b = h.get()) b->SetEnabled(true);
    s.setupChanged.Raise();
}

void XR::UnloadSetup()
{
    State& s = S();
    if (!s.setupLoaded) return;
    s.setupLoaded = false;
    // Cleared before the behaviours are disabled, so their OnDisable already sees no set-up
    // loaded.
    s.setupName.clear();
    Prune(s.toggles);
    const auto toggles = s.toggles;
    for (const auto& h : toggles)
        if (Behaviour* b = h.get()) b->SetEnabled(false);
    s.setupChanged.Raise();
}

bool XR::isSetupLoaded() { return S().setupLoaded; }
const std::string& XR::loadedSetup() { return S().setupName; }

void XR::RegisterToggleOnSetupChange(Behaviour* behaviour)
{
    if (!behaviour) return;
    AddOnce(S().toggles, behaviour);
    // Applies the current state at once, so a behaviour registered while no set-up is loaded is
    // switched off here until LoadSetup runs.
    behaviour->SetEnabled(S().setupLoaded);
}

void XR::UnregisterToggleOnSetupChange(Behaviour* behaviour) { RemoveItem(S().toggles, behaviour); }

XRRig* XR::rig()
{
    State& s = S();
    Prune(s.rigs);
    // Registration order decides: with two active rigs the one added first wins, and the other
    // takes over when the first is disabled.
    for (const auto& h : s.rigs)
        if (XRRig* r = h.get(); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

Transform* XR::headsetTransform()
{
    XRRig* r = rig();
    return r ? r->head.get() : nullptr;
}

Camera* XR::headsetCamera()
{
    XRRig* r = rig();
    return r ? r->headsetCamera() : nullptr;
}

GameObject* XR::controllerObject(HandSide hand)
{
    XRRig* r = rig();
    Transform* t = r ? r->controller(hand) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void XR::AddRig(XRRig* rig) { AddOnce(S().rigs, rig); }
void XR::RemoveRig(XRRig* rig) { RemoveItem(S().rigs, rig); }

void XR::ProcessInput()
{
    State& s = S();
    const float dt = Time::unscaledDeltaTime();
    // The player must write its input before Commit, which works out this frame's edges and
    // velocities from it; swapped, simulated input would show up a frame late.
    s.player.Step(s.device, dt);
    s.device.Commit(static_cast<int>(Time::frameCount()), Time::unscaledTimeAsDouble(), dt);

    Prune(s.rigs);
    // A copy, so that rigs added or removed while poses are applied do not upset the loop.
    const auto rigs = s.rigs;
    for (const auto& h : rigs)
        if (XRRig* r = h.get(); r && r->isActiveAndEnabled()) r->ApplyPoses();
    // Comes between poses and controller events, so listeners can update whatever depends on hand
    // positions before button handlers use it.
    s.posesUpdated.Raise();

    // Handlers may enable, disable or destroy controllers: walk a copy.
    Prune(s.controllerEvents);
    const auto controllers = s.controllerEvents;
    for (const auto& h : controllers)
        if (VRControllerEvents* c = h.get()) c->RaiseEvents();
}

void XR::Reset()
{
    // Sets everything directly and raises no events. The listeners are cleared as well, so whoever
    // needs events after a reset must subscribe again, and rigs, controllers and toggled
    // behaviours must register again.
    State& s = Raw();
    s.device.Reset();
    s.player.Stop();
    s.player = SimulatedPlayer{};
    s.inputFocus = s.vrFocus = s.userPresent = true;
    s.setupLoaded = false;
    s.setupName.clear();
    s.rigs.clear();
    s.controllerEvents.clear();
    s.toggles.clear();
    for (Event<>* e : {&s.recentered, &s.inputFocusLost, &s.inputFocusAcquired, &s.vrFocusLost, &s.vrFocusAcquired,
                       &s.mounted, &s.unmounted, &s.posesUpdated, &s.setupChanged})
        e->Clear();
}

}  // namespace engine
