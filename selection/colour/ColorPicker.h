#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
class VRControllerEvents;
struct ControllerInteractionEventArgs;
}  // namespace engine

namespace orvex::Utils {

// A colour chosen by pointing the laser at a colour image and pulling the
// trigger, or typed as hexadecimal RGB on the VR keyboard. Every committed
// choice is raised through ColorSelected with the colour and the thumb's
// local position; the owning panel pushes a stored pair back with
// UpdateSelectedColorAndPos, which raises nothing.
//
// The colours, badge and cover editors own pickers: listen to ColorSelected
// while the editor shows, and call UpdateSelectedColorAndPos with what was
// stored (or a position out of sight) when the edited colour changes.
// The hand a laser picker follows: the left one when the running driver's or menu's
// pointer-hand setting is 1, else the right one. With `olderRoomToo` the older
// menu room's setting counts as well (the badge's position picker follows it).
engine::GameObject* PointerHand(engine::GameObject* leftController, engine::GameObject* rightController,
                                bool olderRoomToo = false);

class ColorPicker : public engine::Behaviour {
public:
    // Listeners get the colour and the thumb's position in its parent's space.
    using ColorPickerEventHandler = engine::Event<const engine::Color&, const engine::Vector3&>;

    std::string LeftControllerLabel = "LeftController";
    std::string RightControllerLabel = "RightController";
    engine::Transform* thumb = nullptr;
    // The image showing the colour sprite; a child of the picker.
    engine::GameObject* spriteImage = nullptr;
    engine::Image* colorPreview = nullptr;
    std::uint32_t pickerLayerMask = ~0u;
    // Where the image's origin lies in its rectangle, as fractions.
    float PickerOffsetX = 0.5f;
    float PickerOffsetY = 0.5f;
    bool CanCheckRay = false;
    std::shared_ptr<engine::Sprite> colorsSprite;
    engine::Rect colorsRect;
    bool pointerOnPicker = false;
    engine::Color SelectedColor = engine::Color::white;
    engine::Vector3 SelectedPosition;
    engine::Vector3 TempPosition;
    ColorPickerEventHandler ColorSelected;
    engine::GameObject* leftController = nullptr;
    engine::GameObject* rightController = nullptr;
    engine::Transform* PointerController = nullptr;
    engine::Text* ColorRGBField = nullptr;
    engine::GameObject* colorKeyboardAnchor = nullptr;

    static constexpr float RAY_LENGTH = 2000.0f;
    static constexpr const char* PICKER_TAG = "ColorPicker";

    // Sets the committed colour and the thumb, and shows them; raises nothing.
    void UpdateSelectedColorAndPos(const engine::Color& color, const engine::Vector3& position);
    void SetControllerPointer(engine::Transform* pointerHand);
    // Where the laser starts: the pointer hand, else the picker itself.
    virtual engine::Transform* GetPointerOriginTransform();
    void ShowRGBColorInput();
    void HideKeyboard();
    // Whether the keyboard is open on this picker's typed entry (not on
    // another field's, and not closed since).
    bool TypingHere() const;
    // Whether the typed entry's key can open the keyboard: there is one, and
    // it is not already open here.
    bool CanOpenTypedEntry() const;
    // A typed entry: an optional "#" and 3, 4, 6 or 8 hexadecimal digits.
    // Anything else keeps the colour and raises nothing.
    void OnRGBEntered(const std::string& text);

    // The colour under image point (x, y) of the picker's own space.
    engine::Color getImageColor(float x, float y) const;
    engine::Vector3 mousePosToImagePos(float x, float y) const;
    void ShowColorPreview(const engine::Color& color, const engine::Vector3& position);
    void SetThumbPosition(const engine::Vector3& worldPoint);
    // The label's text buffer: "RGB #" and six digits, edited in place.
    const std::string& RGBText() const { return rgbBuilder; }
    // The trigger of the pointer hand.
    void OnTriggerPressed();
    engine::VRControllerEvents* PointerEvents() const { return pointerEvents; }

    // "#" and an HTML hexadecimal colour (3, 4, 6 or 8 digits), or nothing.
    static std::optional<engine::Color> ParseHexColor(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnColorSelected();
    void ShowRGBValueOfColor();
    void AddInteractionEvents();
    void RemoveInteractionEvents();

    engine::VRControllerEvents* pointerEvents = nullptr;
    std::uint64_t triggerToken = 0;
    int cachedAttachedHand = -1;
    engine::Transform* cachedPointerAttachPoint = nullptr;
    std::string rgbBuilder;
    std::uint64_t typedOpening = 0;  // the keyboard's opening for this picker's entry, 0 before one
};

}  // namespace orvex::Utils
