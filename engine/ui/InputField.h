#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

enum class InputContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9
};
enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
enum class InputLineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

// An editable line of text shown through a Text label. `text` is the real
// text, always readable by its owner; the label shows it, or for a password
// field one asteriskChar per character. The content type limits what can be
// typed (integer: digits and a leading '-'; decimal: also one '.';
// alphanumeric: letters and digits; pin: digits; email: letters, digits and
// the address signs; name: letters, spaces and apostrophes), characterLimit
// (> 0) caps the length; both apply to text set from code too.
//
// There is no keyboard here: the game (or the VR keyboard) types with
// InsertText/Backspace/Submit on a focused field, or sets text directly.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;
    WidgetEvent<const std::string&> onSubmit;
    WidgetEvent<const std::string&> onSelect;
    WidgetEvent<const std::string&> onDeselect;

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the text is empty
    char32_t asteriskChar = U'*';
    int characterLimit = 0;
    bool readOnly = false;
    InputLineType lineType = InputLineType::SingleLine;
    float caretWidth = 1.0f;
    Color caretColor{0.196f, 0.196f, 0.196f, 1.0f};

    const std::string& text() const { return m_text; }
    void setText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    InputContentType contentType() const { return m_contentType; }
    void setContentType(InputContentType type);
    InputType inputType() const { return m_inputType; }
    // Switching between standard and password keeps the content type in step.
    void setInputType(InputType type);
    // What the label shows: the text, or the mask for a password field.
    std::string displayText() const;

    // Caret and selection, in characters (code points) of `text`.
    int caretPosition() const { return m_caret; }
    void setCaretPosition(int position);
    int selectionAnchorPosition() const { return m_anchor; }
    int selectionFocusPosition() const { return m_caret; }
    void SelectAll();

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    // Ends editing: onEndEdit with the text.
    void DeactivateInputField();

    // Typing into a focused, editable field: replaces the selection, then validates
    // every character; returns false when nothing could be typed.
    bool InsertText(const std::string& typed);
    void Backspace();
    void DeleteForward();
    // Enter: onSubmit and onEndEdit, then the field loses focus (a newline in multi-line newline mode).
    void Submit();

    // The field's own caret: the child "<name> Input Caret", made when the
    // field is first focused (or asked for).
    GameObject* caretObject();

    // Rewrites the label from the text now.
    void ForceLabelUpdate();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData&) override {}
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    // Whether `c` may stand at `position` of `text` under `type` (the rule typing and setting use).
    static bool IsValidCharacter(InputContentType type, const std::u32string& text, int position, char32_t c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetText(const std::string& value, bool sendCallback);
    std::u32string Validate(const std::u32string& value) const;
    void Changed(bool sendCallback);

    std::string m_text;
    InputContentType m_contentType = InputContentType::Standard;
    InputType m_inputType = InputType::Standard;
    int m_caret = 0;
    int m_anchor = 0;
    bool m_focused = false;
    Handle<GameObject> m_caretObject;
};

}  // namespace engine
