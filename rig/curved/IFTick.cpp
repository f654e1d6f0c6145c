/*
 * Shows a caret on a selected input field. Selecting creates the tick the first time and raises
 * bSelected; Update then gives it the field's caret size, colour and place in each frame, or hides
 * it once the flag is down. Deselecting just lowers the flag, so the tick disappears at the next
 * Update.
 */
#include "rig/curved/IFTick.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rig/curved/MeshEffect.h"

namespace orvex::ArcwellGUI {

void IFTick::Awake()
{
    inF = gameObject()->GetComponent<engine::InputField>();
    tickScale = {1.0f, 1.0f, 1.0f};
}

void IFTick::OnSelect(engine::BaseEventData&)
{
    if (!ifTick.get()) CreateTick();
    bSelected = true;
}

void IFTick::OnDeselect(engine::BaseEventData&) { bSelected = false; }

void IFTick::CreateTick()
{
    engine::InputField* field = inF.get();
    auto* tick = engine::GameObject::CreateChild(gameObject(), "Tick");
    tick->transform()->SetAsLastSibling();
    auto* image = tick->AddComponent<engine::Image>();
    tick->AddComponent<IFTickMesh>();
    auto* rect = engine::RectTransform::Of(tick);
    rect->setAnchoredPosition3D(engine::Vector3::zero);
    // At one unit square the scale set in Update is the size itself: caret width 2 and font size
    // 24 draw 2 by 24. The pivot at the top left lets it hang down from its position.
    rect->sizeDelta = {1.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    if (field) image->setColor(field->caretColor);
    tick->transform()->SetLocalRotation(engine::Quaternion::identity);
    tick->SetActive(true);
    tick->SetLayer(UI_LAYER);
    ifTick = rect;
    ifTickImage = image;
    if (field) field->caretObject()->SetActive(false);
}

void IFTick::Update()
{
    engine::RectTransform* rect = ifTick.get();
    if (!bSelected) {
        if (rect) rect->gameObject()->SetActive(false);
        return;
    }
    engine::InputField* field = inF.get();
    // PlaceTick uses both without a test of its own.
    if (!rect || !field) return;
    engine::Text* text = field->textComponent.get();
    // A field without a text keeps the last height.
    tickScale = {field->caretWidth, text ? text->fontSize() : tickScale.y, tickScale.z};
    rect->transform()->SetLocalScale(tickScale);
    if (engine::Image* image = ifTickImage.get()) {
        image->setColor(field->caretColor);
        image->Rebuild();
    }
    rect->gameObject()->SetActive(true);
    PlaceTick();
}

void IFTick::PlaceTick()
{
    engine::InputField* field = inF.get();
    engine::RectTransform* rect = ifTick.get();
    engine::Text* text = field->textComponent.get();
    if (!field->isFocused() || !text) {
        rect->setAnchoredPosition({0.0f, 0.0f});
        return;
    }
    // The caret can stand after the last character; it is drawn at that character.
    const int count = text->characterCount();
    // With 5 characters, caret 5 becomes 4. Empty text makes the upper limit -1, which the outer
    // max lifts to 0.
    const int at = std::max(0, std::min(field->caretPosition(), count - 1));
    const float ppu = text->pixelsPerUnit();
    const engine::Vector2 cursor = text->CursorPosition(at);
    // The cursor is divided by the pixels per unit to fit the anchor: 40 at 2 pixels per unit is
    // 20. A zero factor skips the division.
    rect->setAnchoredPosition(ppu != 0.0f ? cursor / ppu : cursor);
}

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(
    orvex::ArcwellGUI::IFTick,
    "only a curved canvas's ArcwellGUI gives it to its input fields, and no canvas of the game is curved");
