#include "notes/Game_ControllIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/vr/XR.h"
#include "engine/core/Log.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/OrbContactDecision.h"
#include "play/GameControlManager.h"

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

int Game_ControllIndicator::HandsApartTwoHandValue(int value)
{
    return static_cast<int>(std::nearbyint(static_cast<float>(value) * 0.01f));
}

void Game_ControllIndicator::OnTriggerEnter(engine::Collider& other)
{
    ResetGrade();
    engine::GameObject* object = other.gameObject();
    GameControlManager* driver = m_gameManager ? m_gameManager : GameControlManager::s_instance;
    const int key = object->GetInstanceID();
    if (object->CompareTag("EndPoint")) {
        Game_NoteEndPoint* end = driver ? driver->GetEndPointFromCache(key) : nullptr;
        if (!end && (end = object->GetComponent<Game_NoteEndPoint>()) && driver) driver->SaveToCache(key, end);
        gameNote = end ? end->GameNote() : nullptr;
        _cp = nullptr;
        if (!gameNote) return;
        gameNote->isEndPoint = true;
        CheckNoteCollition();
    } else if (object->CompareTag("ContactPoint")) {
        Game_NoteContactPoint* point = driver ? driver->GetContactPointFromCache(key) : nullptr;
        if (!point && (point = object->GetComponent<Game_NoteContactPoint>()) && driver) driver->SaveToCache(key, point);
        _cp = point;
        gameNote = point ? point->GameNote() : nullptr;
        if (!gameNote) return;
        entryVelocity = std::fabs(GetEnterVelocity());
        overlapDistance = GetOverlapDistance(false);
        overlapPoint = GetOverlapPointForTutorial();
        CheckNoteCollition();
    } else if (object->CompareTag(ORB_TAG)) {
        areControllsClose = true;
    } else if (object->CompareTag("StartPoint")) {
        if (Game_Note* note = object->GetComponentInParent<Game_Note>(true))
            note->startPointActive = false;
        else
            engine::Log::Info("StartPoint indicator error no rail note above the start point");
    }
}

void Game_ControllIndicator::CheckNoteCollition()
{
    Game_Note* note = gameNote;
    GameControlManager* d = m_gameManager ? m_gameManager : GameControlManager::s_instance;
    if (!note || !d) return;

    OrbContactDecision::NoteView view;
    view.type = note->NoteRef.Type;
    view.isRail = note->IsRail();
    view.active = note->NoteIsActive();
    view.failed = note->NoteWasFailed();
    view.powerupHost = note->hostingPowerup;
    view.isFirstEventNote = note->isSpecialNote;
    view.closesSection = note->isEndSpecialNote;
    view.canSendEventSpecial = note->canSendEventSpecial;
    view.isFirstHit = note->isFirstHit;
    view.holder = note->noteCurrentController;
    OrbContactDecision::DriverView driver;
    driver.gameOver = d->isOnGameOver;
    driver.playing = d->isPlaying;
    driver.allowedControl = static_cast<int>(d->allowedControl);
    driver.specialRunning = d->isOnSpecialMode;
    driver.tutorial = d->tutorialMode;
    OrbContactDecision::OrbView orb{isLeftController, getGrabingControllerName(), areControllsClose, overlapDistance,
                                    sibilingController ? GetOverlapDistance(true) : overlapDistance};

    const auto r = OrbContactDecision::Decide(view, driver, orb, rightControllerAlias);
    if (r.kind == OrbContactDecision::Kind::Ignore || r.kind == OrbContactDecision::Kind::Refused) {
        if (r.kind == OrbContactDecision::Kind::Refused) note->noteCurrentController = r.holder;
        return;
    }
    note->noteCurrentController = r.holder;
    if (r.kind == OrbContactDecision::Kind::YieldToCloser) return;
    if (r.kind == OrbContactDecision::Kind::HandsApartFail) {
        if (!view.isRail) {
            note->OnScorePoint(true);
        } else {
            d->OnComboBreak(false, true, note->NoteRef.ComboId, true);
            note->DoLineColorBlink();
        }
        return;
    }

    if (r.grade) {
        OrbContact contact;
        contact.overlapDistance = overlapDistance;
        contact.hardAccuracy = d->accuracityLevel == 1;
        contact.forcePlay = d->NoteNeedBePunched();
        contact.mustBePunched = note->IsBoxingNote;
        contact.forceLevel = d->notePunchThreshold;
        contact.punchThreshold = d->m_puchThreshold;
        contact.powerupHost = note->hostingPowerup;
        if (contact.forcePlay && contact.mustBePunched) {
            const bool twoHandSection = d->isOnSpecialMode && d->isType2Special &&
                                        note->NoteRef.Type == Note::NoteType::BothHandsSpecial;
            siblingVelocity = twoHandSection && sibilingController ? sibilingController->GetEnterVelocity() : entryVelocity;
            contact.force = (entryVelocity + siblingVelocity) / 2;
        }
        const OrbGrade grade = OrbHitGrading::Grade(contact);
        ApplyGrade(grade);
        for (int* value : {&note->m_noteValue, &note->m_noteValueSp1, &note->m_noteValueSp2, &note->m_noteValueRail,
                           &note->m_noteValueSp1Rail, &note->m_noteValueSp2Rail})
            *value = GetTotalValue(*value);
        if (note->NoteRef.Type == Note::NoteType::BothHandsSpecial && !note->hostingPowerup && !areControllsClose)
            note->m_noteValueSp2 = HandsApartTwoHandValue(note->m_noteValueSp2);
        if (!view.isRail) {
            note->SetCurrContactState(grade.State());
            note->OnScorePoint(GetScoringControllerObject());
        }
    }

    if (view.isRail) {
        if (note->isEndPoint) {
            note->isEndPoint = false;
            note->UpdateLineContactCount();
            if (note->LowPointsLine && !note->hostingPowerup) {
                wasBadNote = true;
                wasPerfectHit = false;
            }
            note->OnEndPointFromIndicator(GetScoringControllerObject(), 1);
        } else {
            if (note->isFirstHit) {
                note->isFirstHit = false;
                note->SetCurrContactState(OrbGrade{velocityIncrement, overlapIncrement, wasPerfectHit, wasPerfectSpeed,
                                                   wasBadNote}.State());
            }
            note->UpdateLineContactCount();
        }
    }
    if (_cp) _cp->isActive = false;
}

void Game_ControllIndicator::OnTriggerExit(engine::Collider& other)
{
    const std::string& tag = other.gameObject()->tag();
    if (tag == ORB_TAG && std::find(m_targetTag.begin(), m_targetTag.end(), tag) != m_targetTag.end())
        areControllsClose = false;
}

}  // namespace orvex
