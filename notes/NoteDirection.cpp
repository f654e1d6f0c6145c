#include "notes/NoteDirection.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/PlayDriverView.h"

namespace orvex {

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

void NoteDirection::OnEnable()
{
    if (ContainerRenderer) ContainerRenderer->color = ParentColor;
    if (IndicatorRenderer) IndicatorRenderer->color = engine::Color::white;
    IntroColor = engine::Color(1, 1, 1, 0);
    TargetAngle = AngleFor(DirectionType);
    if (RotationPoint) RotationPoint->SetLocalRotation(engine::Quaternion::Euler(0, 0, TargetAngle));
}

void NoteDirection::FixedUpdate()
{
    if (!IntroComplete) return;
    // One-hand specials have no orb of their own; a running section lends the
    // orb of the hand it allows (the right one unless it allows only the left).
    if (!indicatorTarget && gameManager && gameManager->isOnSpecialMode)
        indicatorTarget = gameManager->allowedControl == PlayDriverView::AllowedControl::Left
                              ? gameManager->leftControllerIndicator
                              : gameManager->rightControllerIndicator;
    if (!indicatorTarget || !hasOrbAngle || !IndicatorRenderer) return;
    const float arrow = RotationPoint ? RotationPoint->eulerAngles().z : TargetAngle;
    IndicatorRenderer->color = PointerColor(orbAngle, arrow, ParentColor);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NoteDirection);
