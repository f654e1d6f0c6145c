#include "notes/Game_ControllIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/vr/XR.h"
#include "notes/Game_Note.h"

namespace orvex {

namespace {
constexpr const char* ORB_TAG = "ControllIndicator";
}

float Game_ControllIndicator::GetEnterVelocity() const
{
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    return engine::XR::controller(hand).velocity.magnitude() - engine::XR::headsetVelocity().magnitude();
}

engine::Vector3 Game_ControllIndicator::MeasuredPoint(bool ofSibling) const
{
    const engine::Vector3 self = transform()->position();
    if (ofSibling) return sibilingController ? sibilingController->transform()->position() : self;
    const bool twoHand = gameNote && gameNote->NoteRef.Type == Note::NoteType::BothHandsSpecial;
    if (twoHand && areControllsClose && sibilingController)
        return (self + sibilingController->transform()->position()) * 0.5f;
    return self;
}

float Game_ControllIndicator::GetOverlapDistance(bool ofSibling) const
{
    if (!gameNote) return 1;
    const engine::Vector3 local = gameNote->transform()->InverseTransformPoint(MeasuredPoint(ofSibling));
    return std::sqrt(local.x * local.x + local.y * local.y);
}

engine::Vector2 Game_ControllIndicator::GetOverlapPointForTutorial() const
{
    if (!gameNote) return {0, 0};
    const engine::Vector3 note = gameNote->transform()->position();
    const engine::Vector3 orb = MeasuredPoint(false);
    return {note.x - orb.x, note.y - orb.y};
}

void Game_ControllIndicator::ResetGrade()
{
    velocityIncrement = overlapIncrement = 1;
    entryVelocity = 0;
    overlapDistance = 1;
    wasPerfectHit = wasPerfectSpeed = wasBadNote = wasPerfectDirection = false;
}

void Game_ControllIndicator::ApplyGrade(const OrbGrade& grade)
{
    velocityIncrement = grade.velocityIncrement;
    overlapIncrement = grade.overlapIncrement;
    wasPerfectHit = grade.wasPerfectHit;
    wasPerfectSpeed = grade.wasPerfectSpeed;
    wasBadNote = grade.wasBadNote;
    if (grade.punchGraded) averageVelocity += grade.punchCredit;
}

void Game_ControllIndicator::InitCollidersSize(bool wider)
{
    if (!ColliderObject) return;
    ColliderObject->transform()->SetLocalScale(wider ? DefaultCollider * 1.1f : DefaultCollider);
}

engine::GameObject* Game_ControllIndicator::GetScoringControllerObject()
{
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    if (engine::GameObject* controller = engine::XR::controllerObject(hand)) {
        if (controller->name() == getGrabingControllerName()) return controller;
    }
    if (!m_aliasObject) {
        m_aliasObject = engine::GameObject::Create(getGrabingControllerName());
        m_aliasObject->transform()->SetParent(transform(), false);
        m_aliasObject->SetActive(false);
    }
    return m_aliasObject;
}

void Game_ControllIndicator::OnTriggerEnter(engine::Collider& other)
{
    ResetGrade();
    if (other.gameObject()->CompareTag(ORB_TAG)) areControllsClose = true;
}

void Game_ControllIndicator::OnTriggerExit(engine::Collider& other)
{
    const std::string& tag = other.gameObject()->tag();
    if (tag == ORB_TAG && std::find(m_targetTag.begin(), m_targetTag.end(), tag) != m_targetTag.end())
        areControllsClose = false;
}

}  // namespace orvex
