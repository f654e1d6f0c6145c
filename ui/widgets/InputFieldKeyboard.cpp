/*
 * Collects key presses in one text buffer and copies that buffer to the label or field that is
 * bound. An opening drops the old binding, stores callback, target and target type, and then shows
 * the wrapper. Typing and deleting change the buffer and go through WriteTarget, which picks the
 * handle by that type. Closing clears the target while it is still bound, then drops the binding
 * and hides the wrapper. The key class turns controller events into these operations and follows
 * the shared uppercase flag.
 */
#include "ui/widgets/InputFieldKeyboard.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/util/Unicode.h"
#include "engine/util/Utf.h"
#include "engine/vr/Clipboard.h"
#include "engine/vr/Interactable.h"

namespace orvex::Utils {

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

bool Shown(engine::GameObject* object) { return object && object->activeSelf(); }

// Drops the last character (a whole code point, never half of one).
void DropLast(std::string& text)
{
    if (text.empty()) return;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the loop walks back to the lead byte.
    // For 61 C3 A9 (an "a" and an accented "e"), end goes from 2 to 1 and only the "a" is left.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
}

}  // namespace

// --- life --------------------------------------------------------------------------------

void InputFieldKeyboard::Awake()
{
    // A later copy returns before m_isFirst is set, so its OnDisable skips CloseNow and s_instance
    // still points at the first keyboard.
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    m_isFirst = true;
    s_instance = this;
    // Read once, before LateUpdate starts to move the cursor; read later, it would already contain
    // a text width.
    if (defaultInputBlinkCursor) CursorOffset = defaultInputBlinkCursor->transform()->localPosition().x;
    // Lives across scene loads and clears its own pointer; scenes below the
    // menus reach it as the TextKeyboard.
    engine::SceneSingletons::Expose<InputFieldKeyboard, TextKeyboard>(&s_instance);
    engine::Object::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    CloseNow();
}

void InputFieldKeyboard::OnDisable()
{
    if (m_isFirst) CloseNow();
}

void InputFieldKeyboard::OnDestroy()
{
    // A duplicate is destroyed while the first keyboard is still registered, so the pointer is
    // cleared only by its owner.
    if (s_instance == this) s_instance = nullptr;
}

bool InputFieldKeyboard::IsOpen() const { return Shown(KeyboardWrapper); }

void InputFieldKeyboard::LateUpdate()
{
    // The handle gives null once the anchor is gone; the keyboard then stays at its last position.
    if (engine::GameObject* anchorObject = displayAnchor.get(); anchorObject && Shown(KeyboardWrapper)) {
        // Hangs at the anchor and follows it.
        engine::Transform* anchor = anchorObject->transform();
        transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
        transform()->SetLocalScale(engine::Vector3::one);
    }
    if (Shown(defaultFielWrap) && defaultInputField) {
        const bool hasText = !defaultInputField->text().empty();
        if (defaultInputDeleteAllBTN && defaultInputDeleteAllBTN->activeSelf() != hasText)
            defaultInputDeleteAllBTN->SetActive(hasText);
        // Empty text counts as width 0. With a width of 0.5, a CursorOffset of 0.02 and a
        // CURSOR_WIDTH of 0.11, the cursor sits at x = 0.63.
        const float width = hasText ? defaultInputField->renderedWidth() : 0.0f;
        if (defaultInputBlinkCursor)
            defaultInputBlinkCursor->transform()->SetLocalPosition(
                engine::Vector3(width + CursorOffset + CURSOR_WIDTH, 0.0f, 0.0f));
    }
}

// --- openings ----------------------------------------------------------------------------

void InputFieldKeyboard::ShowKeyboard(engine::GameObject* anchor, Callback callback, const std::string& title,
                                      bool allowCloseButton)
{
    if (!s_instance) return;
    InputFieldKeyboard& k = *s_instance;
    SetActive(k.defaultFielWrap, true);
    SetActive(k.defaultInputDeleteAllBTN, false);
    // Text from the last use has to go here, because the label opening called below binds its
    // target without writing to it.
    if (k.defaultInputField) k.defaultInputField->setText("");
    const bool titled = !title.empty();
    if (k.defaultKeyboardTitle) k.defaultKeyboardTitle->setText(titled ? title : "");
    SetActive(k.smallBackground, !titled);
    SetActive(k.bigBackground, titled);
    ShowKeyboard(k.defaultInputField, anchor, std::move(callback), true, allowCloseButton);
}

void InputFieldKeyboard::ShowKeyboard(engine::Text* input, engine::GameObject* anchor, Callback callback,
                                      bool deleteString, bool allowCloseButton, const std::string& defaultTextValue)
{
    if (!s_instance) return;
    InputFieldKeyboard& k = *s_instance;
    k.delete_Tmp_Text = deleteString;
    // Must come before the callback and the buffer are set, since it clears both. The previous
    // target only loses its binding and keeps the text it shows.
    k.ClearInputsRef();
    k.EnterCallback = std::move(callback);
    k.tmpText = input;
    k.inputTargetType = KeyboardInputTargetType::TMPText;
    k.currentInputString = defaultTextValue;
    SetActive(k.closeBTN, allowCloseButton);
    SetActive(k.closeBTNLG, allowCloseButton);
    k.OpenKeyboard(anchor);
}

void InputFieldKeyboard::ShowKeyboard(engine::InputField* input, engine::GameObject* anchor, Callback callback,
                                      bool plainInput)
{
    if (!s_instance) return;
    InputFieldKeyboard& k = *s_instance;
    k.ClearInputsRef();
    k.EnterCallback = std::move(callback);
    // Both handles hold the same field type. The choice decides whether WriteTarget also forces a
    // label update after each write.
    if (plainInput) {
        k.UIInput = input;
        k.inputTargetType = KeyboardInputTargetType::UIInput;
    } else {
        k.tmpInput = input;
        k.inputTargetType = KeyboardInputTargetType::TMPInputFiled;
    }
    k.OpenKeyboard(anchor);
}

void InputFieldKeyboard::ShowKeyboardOnPlainText(engine::Text* input, engine::GameObject* anchor, Callback callback)
{
    if (!s_instance) return;
    InputFieldKeyboard& k = *s_instance;
    k.ClearInputsRef();
    k.EnterCallback = std::move(callback);
    k.UIText = input;
    k.inputTargetType = KeyboardInputTargetType::UIText;
    k.OpenKeyboard(anchor);
}

void InputFieldKeyboard::CloseKeyboard()
{
    if (s_instance) s_instance->CloseNow();
}

void InputFieldKeyboard::CloseNow()
{
    // OnDeleteAll needs a bound target, so it runs before the references are dropped; the other
    // way round, the target would keep its text. With nothing bound it returns at once, and a
    // repeated close just sets the same states again.
    OnDeleteAll();
    ClearInputsRef();
    if (defaultKeyboardTitle) defaultKeyboardTitle->setText("");
    SetActive(smallBackground, true);
    SetActive(bigBackground, false);
    SetActive(KeyboardWrapper, false);
    SetActive(defaultFielWrap, false);
}

// --- keys --------------------------------------------------------------------------------

void InputFieldKeyboard::OpenKeyboard(engine::GameObject* anchor)
{
    // Counts each opening, also one that rebinds a keyboard which is already showing.
    ++m_openings;
    displayAnchor = anchor;
    SetActive(KeyboardWrapper, true);
}

void InputFieldKeyboard::ClearInputsRef()
{
    // inputTargetType keeps its old value. That has no effect while the handles are empty, because
    // the key operations stop at HasTarget.
    tmpInput = nullptr;
    tmpText = nullptr;
    UIInput = nullptr;
    UIText = nullptr;
    EnterCallback = nullptr;
    currentInputString.clear();
}

void InputFieldKeyboard::WriteTarget(const std::string& text)
{
    // The handle is resolved at each write, so a target destroyed while the keyboard is open is
    // skipped.
    switch (inputTargetType) {
    case KeyboardInputTargetType::TMPInputFiled:
        if (engine::InputField* field = tmpInput.get()) {
            field->setText(text);
            field->ForceLabelUpdate();
        }
        break;
    case KeyboardInputTargetType::TMPText:
        if (engine::Text* label = tmpText.get()) {
            label->setText(text);
            label->ForceMeshUpdate();
        }
        break;
    case KeyboardInputTargetType::UIText:
        if (engine::Text* label = UIText.get()) label->setText(text);
        break;
    case KeyboardInputTargetType::UIInput:
        if (engine::InputField* field = UIInput.get()) field->setText(text);
        break;
    }
}

void InputFieldKeyboard::OnKeyPressed(const std::string& s)
{
    if (!HasTarget()) return;
    // The uppercase flag covers the whole string but only one press: with it set, "a" adds "A" and
    // a following "b" stays "b". A pasted text is converted as a whole.
    currentInputString += IsUppercase ? engine::unicode::toUpperInvariant(s) : s;
    WriteTarget(currentInputString);
    IsUppercase = false;
}

void InputFieldKeyboard::OnDeletePressed()
{
    if (!HasTarget()) return;
    DropLast(currentInputString);
    // Also when the buffer was empty: a target that showed text is emptied.
    WriteTarget(currentInputString);
}

void InputFieldKeyboard::OnDeleteAll()
{
    if (!HasTarget()) return;
    currentInputString.clear();
    // A label opened with deleteString false keeps its text here, so a chosen text remains visible
    // after the keyboard closes. The buffer is emptied all the same, and the next key starts a new
    // text.
    const bool keepLabel = inputTargetType == KeyboardInputTargetType::TMPText && !delete_Tmp_Text;
    if (!keepLabel) WriteTarget("");
    // The exemption holds for one call. If delete-all is used while the keyboard is open, the
    // label keeps its text that time, and the close that follows empties it.
    if (inputTargetType == KeyboardInputTargetType::TMPText) delete_Tmp_Text = true;
}

void InputFieldKeyboard::ToggeKeyboard()
{
    if (!HasTarget()) return;
    // The layout choice is not reset by closing, so the next opening shows the layout that was
    // used last.
    ShowNumeric = !ShowNumeric;
    SetActive(AlphaKeyboard, !ShowNumeric);
    SetActive(NumericKeyboard, ShowNumeric);
}

void InputFieldKeyboard::ToggleUpperCase()
{
    if (!HasTarget()) return;
    IsUppercase = !IsUppercase;
}

void InputFieldKeyboard::OnEnterPress()
{
    // Without a callback Enter has no effect. With one, the keyboard stays open unless the
    // callback closes it.
    if (!HasTarget() || !EnterCallback) return;
    std::string text;
    // Reading the target also delivers text it had before any key was pressed: a label showing
    // "Bob", opened without a default value, gives "Bob" although the buffer is empty.
    switch (inputTargetType) {
    case KeyboardInputTargetType::TMPInputFiled: text = tmpInput.get() ? tmpInput->text() : ""; break;
    case KeyboardInputTargetType::TMPText: text = tmpText.get() ? tmpText->text() : ""; break;
    case KeyboardInputTargetType::UIText: text = UIText.get() ? UIText->text() : ""; break;
    case KeyboardInputTargetType::UIInput: text = UIInput.get() ? UIInput->text() : ""; break;
    }
    // A copy: the callback usually closes the keyboard, which drops the stored one.
    Callback callback = EnterCallback;
    callback(text);
}

// --- one key -----------------------------------------------------------------------------

void InputFieldKeyboardButton::Awake()
{
    if (!labelField) labelField = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!interactableObject) interactableObject = gameObject()->GetComponentInChildren<engine::Interactable>(true);
    if (!interactableObject) return;  // no hover and no action
    // The key's own actions only: whatever the scene hung there is dropped.
    interactableObject->InteractableObjectUsed.Clear();
    interactableObject->InteractableObjectTouched.Clear();
    interactableObject->InteractableObjectUntouched.Clear();
    interactableObject->InteractableObjectUsed.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnClickAction(); });
    interactableObject->InteractableObjectTouched.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnTouchAction(); });
    interactableObject->InteractableObjectUntouched.Add(
        [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnUntouchAction(); });
    // Looked up on the interactable's own object, which need not be this one. If none is found,
    // touching the key changes no sorting order.
    if (!hoverRenderer) hoverRenderer = interactableObject->gameObject()->GetComponent<engine::Renderer>();
}

void InputFieldKeyboardButton::OnClickAction()
{
    InputFieldKeyboard* keyboard = Keyboard();
    if (!keyboard) return;
    // The first flag that is set wins, so a key with both isDelKey and isSpaceKey deletes. The
    // label is typed only when no flag is set.
    if (isShiftKey)
        keyboard->ToggleUpperCase();
    else if (isDelKey)
        keyboard->OnDeletePressed();
    else if (isSwitchKey)
        keyboard->ToggeKeyboard();
    else if (isEnterKey)
        keyboard->OnEnterPress();
    else if (isClipboard)
        keyboard->OnKeyPressed(engine::Clipboard::GetText());
    else if (isSpaceKey)
        keyboard->OnKeyPressed(" ");
    else if (labelField)
        keyboard->OnKeyPressed(labelField->text());
}

void InputFieldKeyboardButton::OnTouchAction()
{
    // With the default values a touched key goes from 51 to 54 and is drawn above neighbours that
    // still have 51.
    if (hoverRenderer) hoverRenderer->sortingOrder = touchLayerIndex;
}

void InputFieldKeyboardButton::OnUntouchAction()
{
    if (hoverRenderer) hoverRenderer->sortingOrder = untouchLacyerIndex;
}

// A key disabled while touched would otherwise come back with the raised order if no untouch event
// followed.
void InputFieldKeyboardButton::OnDisable() { OnUntouchAction(); }

void InputFieldKeyboardButton::LateUpdate()
{
    InputFieldKeyboard* keyboard = Keyboard();
    if (!keyboard || !labelField) return;
    // onUppercase remembers the case last applied, so the label is rewritten only when the shared
    // flag changes. The way back lowercases the whole label and does not restore its first form:
    // "Ab" becomes "AB" and then "ab".
    if (keyboard->IsUppercase && !onUppercase) {
        labelField->setText(engine::unicode::toUpperInvariant(labelField->text()));
        onUppercase = true;
    } else if (!keyboard->IsUppercase && onUppercase) {
        labelField->setText(engine::unicode::toLowerInvariant(labelField->text()));
        onUppercase = false;
    }
}

// --- settings-page field -----------------------------------------------------------------

void InputFieldHelper::ShowKeyboard() { InputFieldKeyboard::ShowKeyboard(field, keyboardAnchor, nullptr); }

void InputFieldHelper::ToggleFieldVisibility()
{
    if (!field) return;
    // Any type other than Standard switches to Standard, so a field that starts as Password is
    // readable after the first toggle.
    field->setInputType(field->inputType() == engine::InputType::Standard ? engine::InputType::Password
                                                                          : engine::InputType::Standard);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::InputFieldHelper);
ENGINE_COMPONENT(orvex::Utils::InputFieldKeyboard);
ENGINE_COMPONENT(orvex::Utils::InputFieldKeyboardButton);
