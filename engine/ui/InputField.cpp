/*
 * Keeps an editable UTF-8 string with a caret and a selection anchor, and mirrors it to a label.
 * Typed text and text set from code pass the same per-character rule. The editing methods decode
 * to code points, splice around the selection, encode back and end in Changed, which refreshes the
 * label before it tells listeners. Caret and anchor count code points and must stay within the
 * text, because the splices index with them. Typing and deleting need a focused field that is not
 * read-only.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII count as letters for names and alphanumeric text.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
}  // namespace

// `text` holds the characters accepted so far and `position` is where `c` would go in it, so the
// answer depends on what was kept, not on the raw input.
bool InputField::IsValidCharacter(InputContentType type, const std::u32string& text, int position, char32_t c)
{
    switch (type) {
    case InputContentType::IntegerNumber:
        return IsDigit(c) || (c == U'-' && position == 0 && text.find(U'-') == std::u32string::npos);
    case InputContentType::DecimalNumber:
        if (IsDigit(c)) return true;
        if (c == U'-') return position == 0 && text.find(U'-') == std::u32string::npos;
        // Point and comma share one slot: "1.5,2" comes out as "1.52".
        return (c == U'.' || c == U',') && text.find(U'.') == std::u32string::npos &&
               text.find(U',') == std::u32string::npos;
    case InputContentType::Pin: return IsDigit(c);
    case InputContentType::Alphanumeric: return IsDigit(c) || IsLetter(c);
    case InputContentType::Name: return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
    case InputContentType::EmailAddress:
        if (IsDigit(c) || IsAsciiLetter(c)) return true;
        if (c == U'@') return text.find(U'@') == std::u32string::npos;
        return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    // Standard, Autocorrected, Password and Custom take everything but the null character.
    default: return c != 0;
    }
}

std::u32string InputField::Validate(const std::u32string& value) const
{
    std::u32string out;
    bool single = lineType == InputLineType::SingleLine;
    for (char32_t c : value) {
        if (single && (c == U'\n' || c == U'\r')) continue;
        // Testing against `out` lets a sign count as leading once junk before it is dropped: for
        // an integer "x-5" gives "-5", while "1-2" gives "12".
        if (!IsValidCharacter(m_contentType, out, static_cast<int>(out.size()), c)) continue;
        out.push_back(c);
    }
    // Cut after filtering, so rejected characters use up none of the limit: "1a2b3" as an integer
    // with limit 3 stays "123".
    if (characterLimit > 0 && static_cast<int>(out.size()) > characterLimit)
        out.resize(static_cast<size_t>(characterLimit));
    return out;
}

void InputField::SetText(const std::string& value, bool sendCallback)
{
    std::string valid = RichText::EncodeUtf8(Validate(RichText::DecodeUtf8(value)));
    // Compared after validation: setting "12x" on an integer field holding "12" invokes no
    // callback and only refreshes the label.
    if (valid == m_text) {
        ForceLabelUpdate();
        return;
    }
    m_text = valid;
    int length = static_cast<int>(RichText::CodePointCount(m_text));
    // A shorter text could leave caret or anchor past its end, where the later substr and erase
    // calls would throw.
    m_caret = std::min(m_caret, length);
    m_anchor = std::min(m_anchor, length);
    Changed(sendCallback);
}

void InputField::Changed(bool sendCallback)
{
    ForceLabelUpdate();
    if (sendCallback) onValueChanged.Invoke(m_text);
}

void InputField::setContentType(InputContentType type)
{
    m_contentType = type;
    m_inputType = type == InputContentType::Password        ? InputType::Password
                  : type == InputContentType::Autocorrected ? InputType::AutoCorrect
                                                            : InputType::Standard;
    // Puts the existing text through the new rule: "a1b2" switched to IntegerNumber becomes "12"
    // and invokes onValueChanged.
    SetText(m_text, true);
}

void InputField::setInputType(InputType type)
{
    m_inputType = type;
    if (type == InputType::Password)
        m_contentType = InputContentType::Password;
    else if (m_contentType == InputContentType::Password)
        m_contentType = InputContentType::Standard;
    // No validation is needed here: a content type changed above becomes Password or Standard, and
    // both accept whatever the text can hold.
    ForceLabelUpdate();
}

std::string InputField::displayText() const
{
    if (m_inputType != InputType::Password) return m_text;
    // Counts code points, not bytes, so an accented letter that takes two bytes still shows as one
    // mask character.
    std::u32string mask(RichText::CodePointCount(m_text), asteriskChar);
    return RichText::EncodeUtf8(mask);
}

void InputField::ForceLabelUpdate()
{
    if (Text* label = textComponent.get()) {
        label->setText(displayText());
        label->Rebuild();
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(m_text.empty());
}

void InputField::setCaretPosition(int position)
{
    int length = static_cast<int>(RichText::CodePointCount(m_text));
    m_caret = m_anchor = std::clamp(position, 0, length);
}

void InputField::SelectAll()
{
    m_anchor = 0;
    m_caret = static_cast<int>(RichText::CodePointCount(m_text));
}

void InputField::ActivateInputField()
{
    // A field that is already focused returns here, so a second click leaves its caret and
    // selection alone.
    if (!isActiveAndEnabled() || !IsInteractable() || m_focused) return;
    m_focused = true;
    caretObject();
    m_caret = m_anchor = static_cast<int>(RichText::CodePointCount(m_text));
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField()
{
    if (!m_focused) return;
    // Cleared before the event, so a listener that calls back in returns at the check above and
    // onEndEdit is not invoked twice.
    m_focused = false;
    m_anchor = m_caret;
    onEndEdit.Invoke(m_text);
}

bool InputField::InsertText(const std::string& typed)
{
    if (!m_focused || readOnly) return false;
    std::u32string text = RichText::DecodeUtf8(m_text);
    // The anchor may lie on either side of the caret, depending on how the selection was made.
    int lo = std::min(m_anchor, m_caret), hi = std::max(m_anchor, m_caret);
    std::u32string left = text.substr(0, static_cast<size_t>(lo));
    std::u32string right = text.substr(static_cast<size_t>(hi));
    bool any = false;
    for (char32_t c : RichText::DecodeUtf8(typed)) {
        if (lineType == InputLineType::SingleLine && (c == U'\n' || c == U'\r')) continue;
        // Breaks rather than skips, since no later character could fit either. The selected text
        // is already out of the count, so a full field still accepts a replacement.
        if (characterLimit > 0 && static_cast<int>(left.size() + right.size()) >= characterLimit) break;
        if (!IsValidCharacter(m_contentType, left + right, static_cast<int>(left.size()), c)) continue;
        left.push_back(c);
        any = true;
    }
    // With a selection the edit goes on even if no character was accepted: "234" selected in
    // "12345" and "x" typed into an integer field leaves "15", invokes onValueChanged and returns
    // false.
    if (!any && lo == hi) return false;
    m_text = RichText::EncodeUtf8(left + right);
    m_caret = m_anchor = static_cast<int>(left.size());
    Changed(true);
    return any;
}

void InputField::Backspace()
{
    if (!m_focused || readOnly) return;
    std::u32string text = RichText::DecodeUtf8(m_text);
    int lo = std::min(m_anchor, m_caret), hi = std::max(m_anchor, m_caret);
    // With nothing selected, the range grows by one character to the left; at the start of the
    // text there is nothing to delete and no event.
    if (lo == hi) {
        if (lo == 0) return;
        --lo;
    }
    text.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
    m_text = RichText::EncodeUtf8(text);
    m_caret = m_anchor = lo;
    Changed(true);
}

void InputField::DeleteForward()
{
    if (!m_focused || readOnly) return;
    std::u32string text = RichText::DecodeUtf8(m_text);
    int lo = std::min(m_anchor, m_caret), hi = std::max(m_anchor, m_caret);
    // The mirror of Backspace: the empty range grows to the right, and the caret stays where it
    // was.
    if (lo == hi) {
        if (hi >= static_cast<int>(text.size())) return;
        ++hi;
    }
    text.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
    m_text = RichText::EncodeUtf8(text);
    m_caret = m_anchor = lo;
    Changed(true);
}

void InputField::Submit()
{
    if (!m_focused) return;
    if (lineType == InputLineType::MultiLineNewline) {
        // Goes through the normal typing path, so it replaces a selection, and a content type such
        // as Pin refuses the newline.
        InsertText("\n");
        return;
    }
    onSubmit.Invoke(m_text);
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    if (!m_focused) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    onSelect.Invoke(m_text);
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    // After Submit the focus is already gone, so this does nothing and onEndEdit is not repeated.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(m_text);
}

GameObject* InputField::caretObject()
{
    if (GameObject* existing = m_caretObject.get()) return existing;
    GameObject* caret = GameObject::CreateChild(gameObject(), gameObject()->name() + " Input Caret");
    caret->SetLayer(gameObject()->layer());
    RectTransform::Of(caret);
    m_caretObject = caret;
    return caret;
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    ForceLabelUpdate();
}

void InputField::OnDisable()
{
    // Set directly instead of through DeactivateInputField, so disabling a field in mid-edit does
    // not invoke onEndEdit.
    m_focused = false;
    Selectable::OnDisable();
}

}  // namespace engine
