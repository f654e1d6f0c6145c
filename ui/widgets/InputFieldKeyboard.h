#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "state/TextKeyboard.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class InputField;
class Interactable;
class Renderer;
class Text;
}  // namespace engine

namespace orvex::Utils {

// The one on-screen keyboard of the game. A caller binds it to one text
// target and, as a rule, an Enter callback, tells it which anchor to hang at,
// and closes it again. While it is open the typed text (the buffer) is the
// truth: every key writes the whole buffer into the target; Enter reads the
// target's own text and hands it to the callback.
//
// It lives across scene loads: the first keyboard stays, later copies remove
// themselves. The run-long objects create it before any menu can open it.
class InputFieldKeyboard : public engine::Behaviour, public TextKeyboard {
public:
    enum class KeyboardInputTargetType : std::int32_t { TMPInputFiled = 0, TMPText = 1, UIText = 2, UIInput = 3 };
    using Callback = std::function<void(const std::string&)>;

    static inline InputFieldKeyboard* s_instance = nullptr;

    // --- scene references ----------------------------------------------------------
    engine::GameObject* KeyboardWrapper = nullptr;
    engine::GameObject* AlphaKeyboard = nullptr;
    engine::GameObject* NumericKeyboard = nullptr;
    engine::GameObject* defaultFielWrap = nullptr;
    engine::Text* defaultInputField = nullptr;
    engine::GameObject* defaultInputDeleteAllBTN = nullptr;
    engine::GameObject* defaultInputBlinkCursor = nullptr;
    float CURSOR_WIDTH = 0.11f;
    engine::Text* defaultKeyboardTitle = nullptr;
    engine::GameObject* smallBackground = nullptr;
    engine::GameObject* closeBTN = nullptr;
    engine::GameObject* bigBackground = nullptr;
    engine::GameObject* closeBTNLG = nullptr;

    // --- the bound target (at most one) ------------------------------------------------
    // Weak: the keyboard outlives the scene its target and anchor belong to,
    // and a key pressed after that scene is gone must find nothing, not freed memory.
    engine::Handle<engine::InputField> tmpInput;
    engine::Handle<engine::Text> tmpText;
    engine::Handle<engine::InputField> UIInput;
    engine::Handle<engine::Text> UIText;

    float CursorOffset = 0.0f;
    bool ShowNumeric = false;
    bool IsUppercase = false;
    KeyboardInputTargetType inputTargetType = KeyboardInputTargetType::TMPText;
    Callback EnterCallback;
    engine::Handle<engine::GameObject> displayAnchor;
    bool delete_Tmp_Text = true;
    std::string currentInputString;

    // --- static openings (they act on the one keyboard; nothing without it) ------------

    // On its own text field, with a title (an empty one is untitled).
    static void ShowKeyboard(engine::GameObject* anchor, Callback callback, const std::string& title,
                             bool allowCloseButton);
    // On a rich-text label; the label is not written until the first key.
    static void ShowKeyboard(engine::Text* input, engine::GameObject* anchor, Callback callback, bool deleteString,
                             bool allowCloseButton, const std::string& defaultTextValue = {});
    // On an input field (rich-text or plain) or a plain label: the buffer starts empty.
    static void ShowKeyboard(engine::InputField* input, engine::GameObject* anchor, Callback callback,
                             bool plainInput = false);
    static void ShowKeyboardOnPlainText(engine::Text* input, engine::GameObject* anchor, Callback callback);
    static void CloseKeyboard();
    static bool IsKeyboardOpen() { return s_instance && s_instance->IsOpen(); }

    // --- the keys' operations ------------------------------------------------------------
    void OpenKeyboard(engine::GameObject* anchor);
    void ClearInputsRef();
    void OnKeyPressed(const std::string& s);
    void OnDeletePressed();
    void OnDeleteAll();
    void ToggeKeyboard();
    void ToggleUpperCase();
    void OnEnterPress();
    void CloseKeyboardAction() { CloseKeyboard(); }
    bool HasTarget() const { return tmpInput.get() || tmpText.get() || UIInput.get() || UIText.get(); }

    // --- TextKeyboard ---------------------------------------------------------------------
    void OpenOwnField(engine::GameObject* anchor, EnterHandler callback, const std::string& title,
                      bool allowCloseButton) override
    {
        ShowKeyboard(anchor, std::move(callback), title, allowCloseButton);
    }
    void OpenOnLabel(engine::Text* label, engine::GameObject* anchor, EnterHandler callback) override
    {
        ShowKeyboard(label, anchor, std::move(callback), false, false);
    }
    void Close() override { CloseKeyboard(); }
    bool IsOpen() const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void WriteTarget(const std::string& text);
    void CloseNow();
    bool m_isFirst = false;
};

// One key of the keyboard. Its flags pick what a use does; a letter key types
// its label's current text (so a key may type more than one character).
class InputFieldKeyboardButton : public engine::Behaviour {
public:
    InputFieldKeyboard* inputFieldKeyboard = nullptr;  // the one keyboard when not set
    bool isShiftKey = false, isDelKey = false, isSwitchKey = false, isEnterKey = false, isSpaceKey = false,
         isClipboard = false;
    int touchLayerIndex = 54;
    int untouchLacyerIndex = 51;
    engine::Renderer* hoverRenderer = nullptr;
    engine::Text* labelField = nullptr;
    engine::Interactable* interactableObject = nullptr;
    bool onUppercase = false;

    void OnClickAction();
    void OnTouchAction();
    void OnUntouchAction();

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    InputFieldKeyboard* Keyboard() const
    {
        return inputFieldKeyboard ? inputFieldKeyboard : InputFieldKeyboard::s_instance;
    }
};

// Binds a rich-text input field of a settings page to the keyboard.
class InputFieldHelper : public engine::Behaviour {
public:
    engine::InputField* field = nullptr;
    engine::GameObject* keyboardAnchor = nullptr;

    // Enter does nothing: the field's owner reads the field before the close empties it.
    void ShowKeyboard();
    void ToggleFieldVisibility();
};

}  // namespace orvex::Utils
