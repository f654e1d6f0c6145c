#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
class VRControllerEvents;
}  // namespace engine

namespace orvex::Utils {

// The badge page's position picker: the pointer colour picker reduced to a
// position. The laser on the badge image (its collider tagged
// "PlayerDecalPositionPicker") gives a point in the image's own space; the
// trigger commits it through PositionSelected.
class PlayerDecalPositionPicker : public engine::Behaviour {
public:
    using PlayerDecalPositionPickerEventHandler = engine::Event<const engine::Vector3&>;

    static constexpr const char* PICKER_TAG = "PlayerDecalPositionPicker";
    static constexpr float RAY_LENGTH = 2000.0f;

    std::string LeftControllerLabel = "LeftController";
    std::string RightControllerLabel = "RightController";
    engine::GameObject* spriteImage = nullptr;
    std::uint32_t pickerLayerMask = ~0u;
    float PickerOffsetX = 0.5f, PickerOffsetY = 0.5f;
    int currentElementType = 2;  // kept for the page; the picker does not use it
    engine::GameObject* leftController = nullptr;
    engine::GameObject* rightController = nullptr;
    engine::Transform* PointerController = nullptr;
    bool CanCheckRay = false;
    bool pointerOnPicker = false;
    engine::Vector3 SelectedPosition;
    engine::Vector3 TempPosition;
    PlayerDecalPositionPickerEventHandler PositionSelected;

    void SetControllerPointer(engine::Transform* pointerHand);
    virtual engine::Transform* GetPointerOriginTransform();
    void UpdateSelectedPos(const engine::Vector3& p) { TempPosition = p; }
    void ShowPositionPreview(const engine::Vector3& p) { TempPosition = p; }
    void OnPositionSelected(const engine::Vector3& p) { PositionSelected(p); }
    void OnTriggerPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void RemoveInteractionEvents();
    // The controller may go first when the scene is torn down.
    engine::Handle<engine::VRControllerEvents> pointerEvents;
    std::uint64_t triggerToken = 0;
    int cachedAttachedHand = -1;
    engine::Transform* cachedPointerAttachPoint = nullptr;
};

}  // namespace orvex::Utils
