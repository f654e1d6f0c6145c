#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
}  // namespace engine

namespace orvex::ArcwellGUI {

// An input field's caret on a curved canvas. The field's own caret would stay
// on the flat plane, so it is hidden and this one, an image bent by an
// IFTickMesh, follows the field's caret position instead.
class IFTick : public engine::Behaviour, public engine::ISelectHandler, public engine::IDeselectHandler {
public:
    static constexpr int UI_LAYER = 5;

    engine::Handle<engine::RectTransform> ifTick;
    engine::Handle<engine::Image> ifTickImage;
    bool bSelected = false;
    engine::Vector3 tickScale{1.0f, 1.0f, 1.0f};
    engine::Handle<engine::InputField> inF;

    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateTick();
    void PlaceTick();
};

}  // namespace orvex::ArcwellGUI
