// Small scene components of the record-player room: the object tool tip, the
// slider follower, the two triggers and the trumpet prop.
#include "ui/recordroom/SwitchHight.h"
#include "ui/recordroom/TriggerUI.h"
#include "ui/recordroom/TriggerVolumeControllers.h"
#include "ui/recordroom/TrumpetController.h"
#include "ui/recordroom/Util_ObjectTooltip.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"

namespace orvex {

// The base draws first, then the marker moves to the world position of the line's target, so it
// follows on each redraw. Without a marker or a target the tip draws as the base does.
void Util_ObjectTooltip::DrawLine()
{
    engine::ObjectTooltip::DrawLine();
    if (m_buttonMarker && drawLineTo) m_buttonMarker->SetPosition(drawLineTo.get()->position());
}

void SwitchHight::Update()
{
    // Without a slider the object stays where it was placed.
    if (!slider) return;
    const float v = slider->value();
    const float a = hightRange.x, b = hightRange.y;
    const float dt = engine::Time::smoothDeltaTime();
    // Works on a copy of the local position and changes y alone, so x and z keep their scene
    // values.
    engine::Vector3 position = transform()->localPosition();
    // Covers a fraction dt of the distance still left to the slider's height. With range 0 to 4,
    // slider 0.5, y at 0 and dt 0.02, the target is 2 and y1 becomes 0.04. The clamp keeps a frame
    // longer than a second from overshooting the target.
    const float y1 = position.y + (engine::Mathf::Lerp(a, b, v) - position.y) * engine::Mathf::Clamp01(dt);
    const float y2 = engine::Mathf::MoveTowards(a, b, v);
    position.y = engine::Mathf::MoveTowards(y1, y2, dt);
    adjustedPosition = position;
    transform()->SetLocalPosition(position);
}

// Enter and exit both arrive here, and onTriggerExit picks which one acts; the other is ignored,
// so one pass through the volume acts once.
void TriggerUI::OnTriggerEnter(engine::Collider& other)
{
    if (!onTriggerExit) Act(other);
}

void TriggerUI::OnTriggerExit(engine::Collider& other)
{
    if (onTriggerExit) Act(other);
}

void TriggerUI::Act(engine::Collider& other)
{
    // The tag counts only while onlyShowWithTag is set; otherwise whatever collider arrives shows
    // the object.
    if (onlyShowWithTag && !other.gameObject()->CompareTag(objectTag)) return;
    if (setActiveObj) setActiveObj->SetActive(true);
}

void TriggerVolumeControllers::OnTriggerEnter(engine::Collider& other)
{
    if (other.gameObject()->CompareTag("Finish")) theEvent.Invoke();
}

// Takes the valves' placed positions as the base that Update writes over. Their z, and the middle
// valve's x, come from here and are not changed afterwards.
void TrumpetController::Start()
{
    if (buttonA) animatedPositionA = buttonA->localPosition();
    if (buttonB) animatedPositionB = buttonB->localPosition();
    if (buttonC) animatedPositionC = buttonC->localPosition();
}

void TrumpetController::Update()
{
    // While not animating, the valves stay at their last height instead of returning to rest.
    if (!isAnimating) return;
    const float low = yOriginalLocation * meshScaleFactor;
    const float high = yDestinationLocation * meshScaleFactor;
    // Press 0 puts a valve at low and 1 at high. With scale 2, original 0.1 and destination 0.05,
    // low is 0.2 and high 0.1, so a press of 0.5 gives y 0.15.
    auto place = [&](engine::Transform* valve, engine::Vector3& animated, float x, bool keepX, float press) {
        if (!valve) return;
        if (!keepX) animated.x = x;
        animated.y = engine::Mathf::Lerp(low, high, press);
        valve->SetLocalPosition(animated);
    };
    // The outer valves sit at equal distances on either side of local x 0, while the middle one
    // keeps its placed x.
    place(buttonA, animatedPositionA, xOffset * meshScaleFactor, false, buttonAPressAmount);
    place(buttonB, animatedPositionB, 0.0f, true, buttonBPressAmount);
    place(buttonC, animatedPositionC, -(xOffset * meshScaleFactor), false, buttonCPressAmount);
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::SwitchHight,
                         "the slider it follows and the object it raises are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::TriggerUI, "its trigger volume and the object it shows are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::TriggerVolumeControllers,
                         "its trigger volume and the scene event it raises are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::TrumpetController,
                         "the trumpet prop and the animation that presses its valves are scene data we do not have");
ENGINE_COMPONENT(orvex::Util_ObjectTooltip);
