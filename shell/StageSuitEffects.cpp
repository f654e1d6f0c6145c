/*
 * Builds the haptic suit's object tree and hands back its manager. Each effect is a component on
 * its own child object, gets its clips by name and is then linked to a field of the manager, which
 * is how the manager reaches it. The tree stays inactive until the last link is set.
 */
#include "shell/StageSuitEffects.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "rig/bhaptics/BhapticsNoteHit.h"
#include "rig/bhaptics/BhapticsNoteMiss.h"
#include "rig/bhaptics/BhapticsRadialClip.h"
#include "rig/bhaptics/BhapticsSpecialClear.h"
#include "rig/bhaptics/BhapticsWallHit.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"

namespace orvex::Bhaptics {

namespace {

// Makes a new clip object on each call, so no two effects share one.
HapticClipPtr Clip(const char* name) { return std::make_shared<engine::HapticClip>(name); }

}  // namespace

OrvexBhapticsManager* MakeStageSuitEffects()
{
    auto* object = engine::GameObject::Create("[OrvexBhapticsManager]");
    // Inactive first, so that no component starts working with clips or effect links still unset.
    object->SetActive(false);
    auto* manager = object->AddComponent<OrvexBhapticsManager>();

    auto* hit = engine::GameObject::CreateChild(object, "Note Hit")->AddComponent<BhapticsNoteHit>();
    hit->handClipLeft = Clip("NoteHit_Hand_L"), hit->armClipLeft = Clip("NoteHit_Arm_L"),
    hit->vestClipLeft = Clip("NoteHit_Vest_L");
    hit->handClipRight = Clip("NoteHit_Hand_R"), hit->armClipRight = Clip("NoteHit_Arm_R"),
    hit->vestClipRight = Clip("NoteHit_Vest_R");
    manager->noteHit = hit;

    auto* miss = engine::GameObject::CreateChild(object, "Note Miss")->AddComponent<BhapticsNoteMiss>();
    miss->vestClip = Clip("NoteMiss_Vest");
    manager->noteMiss = miss;

    // The wall effect has two radial clips, top and bottom, on children of its own object, plus a
    // plain clip for the head.
    engine::GameObject* wallObject = engine::GameObject::CreateChild(object, "Wall Hit");
    auto* wall = wallObject->AddComponent<BhapticsWallHit>();
    wall->radialClipTop = engine::GameObject::CreateChild(wallObject, "Top")->AddComponent<BhapticsRadialClip>();
    wall->radialClipTop->vestHapticClip = Clip("WallHit_Vest_Top");
    wall->radialClipBottom = engine::GameObject::CreateChild(wallObject, "Bottom")->AddComponent<BhapticsRadialClip>();
    wall->radialClipBottom->vestHapticClip = Clip("WallHit_Vest_Bottom");
    wall->headClip = Clip("WallHit_Head");
    manager->wallHit = wall;

    auto* clear = engine::GameObject::CreateChild(object, "Special Clear")->AddComponent<BhapticsSpecialClear>();
    clear->vestClip = Clip("SpecialClear_Vest");
    manager->specialClear = clear;

    // Game over has no effect component; its clip sits on the manager itself.
    manager->gameOver = Clip("GameOver_Vest");
    object->SetActive(true);
    return manager;
}

}  // namespace orvex::Bhaptics
