/*
 * Turns a laser aimed at a colour image, or a typed hexadecimal value, into a committed colour.
 * Enabling picks the pointer hand, finds where its laser starts and subscribes to its trigger;
 * disabling undoes the subscription and stops the ray. While enabled, FixedUpdate casts the ray
 * and writes the colour under it to the preview alone, and the trigger handler then copies the
 * preview into SelectedColor, moves the thumb and raises the event. Typed entry skips the ray but
 * ends in the same thumb, preview and event calls.
 */
#include "selection/colour/ColorPicker.h"

#include "charts/DirectPlay.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/VRControllerEvents.h"
#include "notes/PlayDriverView.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "state/TextKeyboard.h"

#include <algorithm>
#include <cmath>

namespace orvex::Utils {

namespace {

constexpr const char* RGB_PREFIX = "RGB #";
// Must equal the number of characters in RGB_PREFIX, because the label's digits are erased from
// this index on. Prefix and six digits make 11 characters, which fit the reserved capacity.
constexpr std::size_t RGB_PREFIX_LENGTH = 5;
constexpr std::size_t RGB_CAPACITY = 12;
// Where the toolkit keeps the laser's start below a controller model.
constexpr const char* ATTACH_POINT_PATH = "AttachPoint";

// Gives -1 for a character that is no hexadecimal digit, so callers must test the sign before
// using the value.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHex(std::string& out, float channel)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as "80". The clamp keeps both
    // DIGITS lookups in range when a channel lies outside 0 to 1.
    const int value = std::clamp(static_cast<int>(std::lround(channel * 255.0f)), 0, 255);
    out.push_back(DIGITS[value >> 4]);
    out.push_back(DIGITS[value & 15]);
}

}  // namespace

// Collects the digit values first and lets their count choose the form, so one bad character or an
// odd length such as "#12345" rejects the whole text. Alpha is 1 unless a fourth channel is given.
std::optional<engine::Color> ColorPicker::ParseHexColor(const std::string& text)
{
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string digits = text.substr(1);
    std::vector<int> values;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        values.push_back(d);
    }
    // A short form passes the same digit twice: "8" becomes 8 * 16 + 8 = 136, and "F" becomes 255,
    // so full intensity is still exactly 1.
    const auto channel = [](int high, int low) { return static_cast<float>(high * 16 + low) / 255.0f; };
    switch (values.size()) {
    case 3:
    case 4: {
        // One digit a channel, each doubled.
        engine::Color c{channel(values[0], values[0]), channel(values[1], values[1]), channel(values[2], values[2]),
                        1.0f};
        if (values.size() == 4) c.a = channel(values[3], values[3]);
        return c;
    }
    case 6:
    case 8: {
        engine::Color c{channel(values[0], values[1]), channel(values[2], values[3]), channel(values[4], values[5]),
                        1.0f};
        if (values.size() == 8) c.a = channel(values[6], values[7]);
        return c;
    }
    default: return std::nullopt;
    }
}

// --- lifecycle ---------------------------------------------------------------------------

void ColorPicker::Awake()
{
    // The sprite and the rectangle are read once here; getImageColor later scales by this
    // rectangle to find a pixel.
    if (!spriteImage) return;
    if (auto* image = spriteImage->GetComponent<engine::Image>()) colorsSprite = image->sprite();
    if (auto* rect = spriteImage->GetComponentInParent<engine::RectTransform>(true)) colorsRect = rect->rect();
}

void ColorPicker::OnEnable()
{
    // A pair once found is kept over later enables; if either is missing, both are looked up
    // again.
    if (!leftController || !rightController) {
        leftController = engine::GameObject::Find(LeftControllerLabel);
        rightController = engine::GameObject::Find(RightControllerLabel);
    }
    engine::GameObject* hand = PointerHand(leftController, rightController);
    // With no hand found, null is passed on: no trigger is subscribed and the ray starts from the
    // picker's own transform.
    SetControllerPointer(hand ? hand->transform() : nullptr);
}

engine::GameObject* PointerHand(engine::GameObject* leftController, engine::GameObject* rightController,
                                bool olderRoomToo)
{
    // The right hand is the default, and each test below can only switch to the left, so their
    // order does not matter.
    engine::GameObject* hand = rightController;
    if (InfoProviderStatics::ImAlive()) {
        // The controllers forward the player's pointer-hand setting: 1 is the left hand.
        const bool leftSetting =
            InfoProviderRecords::Current()->orvexSettings && InfoProviderRecords::Current()->PointerController() == 1;
        if (PlayDriverView::Current() && leftSetting) hand = leftController;
        // The menu is asked for its own value here, independently of leftSetting.
        if (SongSelectionManager::s_instance && SongSelectionManager::s_instance->PointerController() == 1)
            hand = leftController;
        if (olderRoomToo && engine::SceneSingletons::Find<DirectPlayRoom>() && leftSetting) hand = leftController;
    }
    return hand;
}

void ColorPicker::OnDisable()
{
    // A hidden picker must not commit: the trigger would otherwise act on
    // the last hover, long after the picker went away.
    CanCheckRay = false;
    pointerOnPicker = false;
    RemoveInteractionEvents();
    // Nor may its typed entry stay open: Enter would set a colour the player
    // no longer sees.
    if (TypingHere()) HideKeyboard();
}

void ColorPicker::OnDestroy()
{
    // The trigger handler captures this object, so it must not outlive it. After OnDisable has
    // already removed it the token is 0 and the call does nothing.
    RemoveInteractionEvents();
    ColorRGBField = nullptr;
}

void ColorPicker::SetControllerPointer(engine::Transform* pointerHand)
{
    CanCheckRay = false;
    PointerController = pointerHand;
    // The cache is keyed only by left or right, so a different transform for the same side would
    // otherwise keep the old attach point.
    cachedPointerAttachPoint = nullptr;
    cachedAttachedHand = -1;
    GetPointerOriginTransform();
    AddInteractionEvents();
    // Set last, once origin and trigger belong to the new hand.
    CanCheckRay = true;
    // An empty buffer makes the next label update write the prefix afresh.
    rgbBuilder.clear();
}

void ColorPicker::AddInteractionEvents()
{
    if (!PointerController) return;
    // Dropping the earlier subscription first keeps a single handler; with two, one pull of the
    // trigger would commit twice.
    RemoveInteractionEvents();
    pointerEvents = PointerController->gameObject()->GetComponent<engine::VRControllerEvents>();
    if (pointerEvents)
        triggerToken = pointerEvents->TriggerPressed.Add(
            [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { OnTriggerPressed(); });
}

void ColorPicker::RemoveInteractionEvents()
{
    if (pointerEvents && triggerToken) pointerEvents->TriggerPressed.Remove(triggerToken);
    pointerEvents = nullptr;
    triggerToken = 0;
}

// Looks the attach point up only when the side changes or nothing is cached. A controller without
// that child serves as the origin itself.
engine::Transform* ColorPicker::GetPointerOriginTransform()
{
    if (PointerController) {
        const int hand = PointerController->gameObject() == leftController ? 0 : 1;
        if (hand != cachedAttachedHand || !cachedPointerAttachPoint) {
            cachedPointerAttachPoint = PointerController->Find(ATTACH_POINT_PATH);
            if (!cachedPointerAttachPoint) cachedPointerAttachPoint = PointerController;
            cachedAttachedHand = hand;
        }
    }
    return cachedPointerAttachPoint ? cachedPointerAttachPoint : transform();
}

// --- pointing ----------------------------------------------------------------------------

void ColorPicker::FixedUpdate()
{
    if (!CanCheckRay) return;
    engine::Transform* origin = GetPointerOriginTransform();
    engine::RaycastHit hit;
    const bool hitSomething =
        engine::Physics::Raycast(origin->position(), origin->forward(), hit, RAY_LENGTH, pickerLayerMask);
    // The tag test keeps other colliders within the layer mask from counting as the picker.
    if (hitSomething && hit.collider && hit.collider->gameObject()->CompareTag(PICKER_TAG)) {
        // In the picker's own space the point can be compared with the image's local position,
        // however the picker is turned or scaled in the world.
        const engine::Vector3 local = transform()->InverseTransformPoint(hit.point);
        ShowColorPreview(getImageColor(local.x, local.y), hit.point);
        pointerOnPicker = true;
        return;
    }
    pointerOnPicker = false;
    // Off the picker the preview falls back to the committed colour, and is written only when it
    // differs.
    if (colorPreview && !(colorPreview->color() == SelectedColor)) colorPreview->setColor(SelectedColor);
}

// Moves the point from the image's origin to its rectangle's corner. With the image at x 10, a
// width of 200 and an offset of 0.5, x = -40 gives -40 - 10 + 100 = 50.
engine::Vector3 ColorPicker::mousePosToImagePos(float x, float y) const
{
    const engine::Vector3 s = spriteImage ? spriteImage->transform()->localPosition() : engine::Vector3{};
    return {x - s.x + colorsRect.width * PickerOffsetX, y - s.y + colorsRect.height * PickerOffsetY, 0.0f};
}

engine::Color ColorPicker::getImageColor(float x, float y) const
{
    // Also guards the divisions below against a rectangle with no width or height.
    if (!colorsSprite || !colorsSprite->texture() || colorsRect.width == 0.0f || colorsRect.height == 0.0f)
        return SelectedColor;
    const engine::Vector3 image = mousePosToImagePos(x, y);
    const auto& texture = *colorsSprite->texture();
    // Scales to pixels: 50 of 200 on a texture 512 wide is column 128. Floor sends -0.5 to -1,
    // where a plain cast would give column 0 for a point outside the image.
    const int column = static_cast<int>(std::floor(image.x * static_cast<float>(texture.width()) / colorsRect.width));
    const int row = static_cast<int>(std::floor(image.y * static_cast<float>(texture.height()) / colorsRect.height));
    // Off the image the texture's wrap mode decides, as any pixel read.
    return texture.GetPixel(column, row);
}

void ColorPicker::ShowColorPreview(const engine::Color& color, const engine::Vector3& position)
{
    TempPosition = position;
    if (colorPreview) colorPreview->setColor(color);
    // The label reads SelectedColor, not the colour passed in, so hovering leaves its digits as
    // they were.
    ShowRGBValueOfColor();
}

void ColorPicker::ShowRGBValueOfColor()
{
    if (!ColorRGBField) return;
    try {
        if (rgbBuilder.empty()) {
            rgbBuilder.reserve(RGB_CAPACITY);
            rgbBuilder = RGB_PREFIX;
        }
        // A fresh buffer holds just the 5 prefix characters and skips this; a used one holds 11
        // and loses its last six. The colour (1, 0.5, 0) then gives "RGB #FF8000".
        if (rgbBuilder.size() >= 6) rgbBuilder.erase(RGB_PREFIX_LENGTH, 6);
        AppendHex(rgbBuilder, SelectedColor.r);
        AppendHex(rgbBuilder, SelectedColor.g);
        AppendHex(rgbBuilder, SelectedColor.b);
        ColorRGBField->setText(rgbBuilder);
    } catch (const std::exception&) {
        // The label keeps its last text.
    }
}

void ColorPicker::OnTriggerPressed()
{
    // pointerOnPicker comes from the latest FixedUpdate, so a pull of the trigger counts only
    // while the ray rests on the picker.
    if (!pointerOnPicker || !isActiveAndEnabled()) return;
    // Takes the hovered colour from the preview image; without one the colour stays and only the
    // position changes.
    SelectedColor = colorPreview ? colorPreview->color() : SelectedColor;
    SelectedPosition = TempPosition;
    SetThumbPosition(TempPosition);
    OnColorSelected();
}

void ColorPicker::SetThumbPosition(const engine::Vector3& worldPoint)
{
    if (!thumb) return;
    thumb->SetPosition(worldPoint);
    const engine::Vector3 local = thumb->localPosition();
    // The world position is set first, then the local depth is zeroed so that the thumb lies in
    // its parent's plane.
    thumb->SetLocalPosition({local.x, local.y, 0.0f});
}

// Reads the thumb's local position at the moment of the call, so callers move the thumb first.
void ColorPicker::OnColorSelected()
{
    ColorSelected.Raise(SelectedColor, thumb ? thumb->localPosition() : engine::Vector3{});
}

void ColorPicker::UpdateSelectedColorAndPos(const engine::Color& color, const engine::Vector3& position)
{
    // Must come before ShowColorPreview, whose label update reads SelectedColor.
    SelectedColor = color;
    if (thumb) thumb->SetLocalPosition(position);
    ShowColorPreview(color, position);
}

// --- typed entry -------------------------------------------------------------------------

void ColorPicker::ShowRGBColorInput()
{
    TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>();
    if (!keyboard) return;
    engine::GameObject* anchor = SongSelectionManager::s_instance
                                     ? SongSelectionManager::s_instance->searchKeyboardAnchorDisplay
                                     : colorKeyboardAnchor;
    keyboard->OpenOwnField(
        anchor, [this](const std::string& text) { OnRGBEntered(text); }, "Color RGB", true);
    // Read after opening, so that it names this opening; TypingHere compares against it.
    typedOpening = keyboard->Openings();
}

bool ColorPicker::TypingHere() const
{
    const TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>();
    // An open keyboard is not enough: if this entry stored 4 and the keyboard now reports 5, it
    // belongs to another field and OnDisable must leave it open.
    return keyboard && typedOpening != 0 && keyboard->IsOpen() && keyboard->Openings() == typedOpening;
}

bool ColorPicker::CanOpenTypedEntry() const { return engine::SceneSingletons::Find<TextKeyboard>() && !TypingHere(); }

void ColorPicker::HideKeyboard()
{
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

void ColorPicker::OnRGBEntered(const std::string& text)
{
    try {
        // Closes the keyboard before any early return, so even an empty or rejected entry ends the
        // typing.
        HideKeyboard();
        if (text.empty()) return;
        // The player may type the "#" or leave it out; anything that is not
        // a colour then keeps the colour instead of committing white.
        const std::optional<engine::Color> color = ParseHexColor(text[0] == '#' ? text : "#" + text);
        if (!color) return;
        SelectedColor = *color;
        // A typed colour has no hit point, so the zero vector stands in as its position.
        SelectedPosition = engine::Vector3{};
        SetThumbPosition(SelectedPosition);
        ShowColorPreview(SelectedColor, SelectedPosition);
        OnColorSelected();
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error in ShowRGBColorInput ") + e.what());
    }
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::ColorPicker);
