/*
 * Builds a rig of scene objects for the head and hands and copies the device's poses onto them.
 * Create assembles the hierarchy and fills in the handles that ApplyPoses, AddInteraction and
 * headsetCamera go through; those skip a missing object. Enabling registers the rig with XR and
 * may load a named set-up, and disabling reverses both.
 */
#include "engine/vr/XRRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vr/InteractGrab.h"
#include "engine/vr/InteractTouch.h"
#include "engine/vr/InteractUse.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XR.h"

namespace engine {

// Leaves out m_loadedName on purpose of ownership: the copy has loaded nothing itself, so
// disabling it must not unload the set-up of the source rig.
XRRig::XRRig(const XRRig& other)
    : Behaviour(other),
      head(other.head),
      leftController(other.leftController),
      rightController(other.rightController),
      setupName(other.setupName),
      loadSetupOnEnable(other.loadSetupOnEnable)
{
}

XRRig* XRRig::Create(const std::string& name, bool withHeadset)
{
    GameObject* root = GameObject::Create(name);
    if (withHeadset) {
        GameObject* h = GameObject::Create(kHeadName);
        h->SetTag("MainCamera");
        h->transform()->SetParent(root->transform(), false);
        h->AddComponent<Camera>();
    }
    for (HandSide hand : {HandSide::Left, HandSide::Right}) {
        GameObject* c = GameObject::Create(hand == HandSide::Left ? kLeftName : kRightName);
        c->transform()->SetParent(root->transform(), false);
        c->AddComponent<VRControllerEvents>()->hand = hand;
    }
    // Added last so the children exist when it first runs.
    XRRig* rig = root->AddComponent<XRRig>();
    if (withHeadset) rig->head = root->transform()->Find(kHeadName);
    rig->leftController = root->transform()->Find(kLeftName);
    rig->rightController = root->transform()->Find(kRightName);
    // Places the children at once, now that the handles are set, so the caller gets a rig already
    // in the device's current pose.
    rig->ApplyPoses();
    return rig;
}

// Adds just the components that are absent, so calling it again makes no duplicates and keeps ones
// set up by hand.
void XRRig::AddInteraction()
{
    for (HandSide hand : {HandSide::Left, HandSide::Right}) {
        Transform* c = controller(hand);
        if (!c) continue;
        GameObject* go = c->gameObject();
        if (!go->GetComponent<InteractTouch>()) go->AddComponent<InteractTouch>();
        if (!go->GetComponent<InteractUse>()) go->AddComponent<InteractUse>();
        if (!go->GetComponent<InteractGrab>()) go->AddComponent<InteractGrab>();
        if (!go->GetComponent<LaserPointer>()) go->AddComponent<LaserPointer>();
    }
}

Camera* XRRig::headsetCamera() const
{
    Transform* h = head.get();
    return h ? h->GetComponent<Camera>() : nullptr;
}

void XRRig::ApplyPoses()
{
    const XRDevice& d = XR::device();
    // An untracked head keeps its last local pose, like a lost controller below.
    if (Transform* h = head.get(); h && d.head().tracked) {
        h->SetLocalPosition(d.head().pose.position);
        h->SetLocalRotation(d.head().pose.rotation);
    }
    for (HandSide hand : {HandSide::Left, HandSide::Right}) {
        Transform* c = controller(hand);
        const ControllerState& st = d.controller(hand);
        if (!c || !st.connected) continue;  // a lost controller stays where it was last seen
        c->SetLocalPosition(st.pose.position);
        c->SetLocalRotation(st.pose.rotation);
    }
}

void XRRig::OnEnable()
{
    XR::AddRig(this);
    if (loadSetupOnEnable) {
        // The name is remembered as loaded, so OnDisable compares against the right one even if
        // setupName or the object's name changes in between.
        m_loadedName = setupName.empty() ? gameObject()->name() : setupName;
        XR::LoadSetup(m_loadedName);
    }
}

void XRRig::OnDisable()
{
    XR::RemoveRig(this);
    if (!m_loadedName.empty()) {
        // Another rig may have loaded its own set-up since; leave that alone.
        if (XR::isSetupLoaded() && XR::loadedSetup() == m_loadedName) XR::UnloadSetup();
        m_loadedName.clear();
    }
}

}  // namespace engine
