#pragma once

#include "engine/core/Event.h"
#include "engine/vr/Interactable.h"

namespace engine {

class Slider3D;

struct Slider3DEventArgs {
    float value = 0.0f;            // the raw value
    float normalizedValue = 0.0f;  // 0..1 along the track
};

// A grabbable slider handle in the scene: the object this component is on
// slides along a straight track between `minimumPosition` and
// `maximumPosition` (local positions in its parent's space) and reads a value
// from `minimumValue` to `maximumValue` by where it is. While a hand holds it,
// it follows the hand's movement along the track (not across it). Every
// change of value raises ValueChanged, whether the hand or SetValue moved it.
//
// With `isUsable` and `pointerActivatesUseAction` a laser drags it too: while
// the laser's button holds it, the handle goes to the point of the track
// nearest the laser's ray.
class Slider3D : public Interactable {
public:
    using SliderEvent = Event<Slider3D&, const Slider3DEventArgs&>;

    Vector3 minimumPosition{-0.5f, 0.0f, 0.0f};
    Vector3 maximumPosition{0.5f, 0.0f, 0.0f};
    float minimumValue = 0.0f;
    float maximumValue = 100.0f;
    float stepSize = 0.1f;

    SliderEvent ValueChanged;

    float GetValue() const;
    float GetNormalizedValue() const { return m_normalized; }
    // `value` rounded to the nearest step from the minimum, within the range.
    float GetStepValue(float value) const;
    // Moves the handle to where `value` lies (clamped to the range).
    void SetValue(float value);
    void SetPositionTarget(float normalized);

    void Grabbed(GameObject* grabbingObject) override;

    Slider3D();
    Slider3D(const Slider3D& other);

protected:
    void Awake() override;
    void Update() override;

private:
    float NormalizedAt(const Vector3& localPoint) const;
    void MoveTo(float normalized);
    Vector3 HandInParentSpace(const GameObject* hand) const;

    float m_normalized = 0.0f;
    float m_grabOffset = 0.0f;  // handle minus hand, along the track, at the grab
};

}  // namespace engine
