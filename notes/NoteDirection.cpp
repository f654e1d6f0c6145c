/*
 * Turns a note's arrow to its direction, plays its intro and then colours the pointer by how well
 * the orb's angle matches. Awake binds the parts and notes the pointer's resting place, OnEnable
 * resets colours and angle and starts DoIntro, and FixedUpdate takes over the colour once the
 * intro has completed. IntroComplete is the switch between the two.
 */
#include "notes/NoteDirection.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/PlayDriverView.h"

namespace orvex {

// Brings an angle into 0 to 360 by whole turns: -90 becomes 270 and 450 becomes 90. Both ends are
// left alone, so 360 stays 360.
float NoteDirection::NormalizeAngle(float angle)
{
    while (angle > 360) angle -= 360;
    while (angle < 0) angle += 360;
    return angle;
}

float NoteDirection::AngleFor(int directionType) { return NormalizeAngle(directionType * ANGLE_STEEP); }

engine::Color NoteDirection::PointerColor(float orbAngle, float arrowAngle, const engine::Color& parent)
{
    return std::fabs(orbAngle - arrowAngle) <= MATCH_ANGLE ? parent : engine::Color::white;
}

namespace {
// A copy made from a note template still points at the template's parts:
// it takes its own, found by name under itself.
template <class T>
void TakeOwn(T*& part, engine::Transform* root)
{
    // Parts that are null, on the root or below it are kept; only a part belonging to another
    // object is replaced.
    if (!part || part->transform() == root || part->transform()->IsChildOf(root)) return;
    // The name has to be read before the pointer is cleared. If no child carries it, the part
    // stays null, which the other methods check for.
    const std::string name = part->gameObject()->name();
    part = nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>) {
        for (engine::Transform* candidate : root->gameObject()->GetComponentsInChildren<engine::Transform>(true))
            if (!part && candidate->gameObject()->name() == name) part = candidate;
    } else {
        for (T* candidate : root->gameObject()->GetComponentsInChildren<T>(true))
            if (!part && candidate->gameObject()->name() == name) part = candidate;
    }
}
}  // namespace

void NoteDirection::Awake()
{
    engine::Transform* root = transform();
    TakeOwn(RotationPoint, root);
    TakeOwn(ContainerRenderer, root);
    TakeOwn(IndicatorRenderer, root);
    // Noted once, while the pointer is still at rest. DoIntro shifts it, so reading the place
    // there could take a half-finished intro's position as home.
    if (IndicatorRenderer) m_pointerHome = IndicatorRenderer->transform()->localPosition();
}

void NoteDirection::OnEnable()
{
    if (ContainerRenderer) ContainerRenderer->color = ParentColor;
    if (IndicatorRenderer) IndicatorRenderer->color = engine::Color::white;
    IntroColor = engine::Color(1, 1, 1, 0);
    TargetAngle = AngleFor(DirectionType);
    if (RotationPoint) RotationPoint->SetLocalRotation(engine::Quaternion::Euler(0, 0, TargetAngle));
    // A released note's arrow comes in with it.
    DoIntro();
}

void NoteDirection::DoIntro()
{
    if (IntroComplete) return;
    // An intro cut short by a new enable is dropped, so two sequences never move the same pointer.
    if (introSequence.IsActive()) introSequence.Kill();
    engine::Handle<NoteDirection> self(this);
    introSequence = engine::Tweens::NewSequence();
    if (IndicatorRenderer) {
        engine::Transform* pointer = IndicatorRenderer->transform();
        const engine::Vector3 place = m_pointerHome;
        pointer->SetLocalPosition(place + engine::Vector3(INTRO_OFFSET, 0, 0));
        // The target colour is read before the pointer is made transparent; the other way round
        // the fade would end invisible.
        const engine::Color shown = IndicatorRenderer->color;
        IndicatorRenderer->color = IntroColor;
        engine::SpriteRenderer* sprite = IndicatorRenderer;
        introSequence.Append(engine::Tweens::LocalMove(*pointer, place, IntroTime));
        // Join runs the fade alongside the move, where Append would start it after the move had
        // ended.
        introSequence.Join(engine::Tweens::To([sprite] { return sprite->color; },
                                              [sprite](const engine::Color& c) { sprite->color = c; }, shown,
                                              INTRO_FADE));
    }
    // The link ties the sequence to this component, since the completion callback writes to it.
    introSequence.SetDelay(IntroDelay).SetLink(self).OnComplete([this] { IntroComplete = true; });
}

void NoteDirection::FixedUpdate()
{
    // While the intro runs its fade owns the pointer's colour; writing it here as well would undo
    // the fade.
    if (!IntroComplete) return;
    // One-hand specials have no orb of their own; a running section lends the
    // orb of the hand it allows (the right one unless it allows only the left).
    if (!indicatorTarget && gameManager && gameManager->isOnSpecialMode)
        indicatorTarget = gameManager->allowedControl == PlayDriverView::AllowedControl::Left
                              ? gameManager->leftControllerIndicator
                              : gameManager->rightControllerIndicator;
    if (!indicatorTarget || !hasOrbAngle || !IndicatorRenderer) return;
    const float arrow = RotationPoint ? RotationPoint->eulerAngles().z : TargetAngle;
    // Recomputed on every step, so the pointer turns white again as soon as the orb leaves the
    // matching range.
    IndicatorRenderer->color = PointerColor(orbAngle, arrow, ParentColor);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NoteDirection);
