#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// The one VR text keyboard (the menus' InputFieldKeyboard), as scenes below
// the menus open it: on its own text field, with an Enter callback that gets
// that field's text. It lives across scene loads; find it through
// engine::SceneSingletons::Find<TextKeyboard>() (none before it exists).
class TextKeyboard {
public:
    using EnterHandler = std::function<void(const std::string&)>;
    virtual ~TextKeyboard() = default;

    // Opens on its own field, hanging at `anchor`; an empty title is an untitled opening.
    virtual void OpenOwnField(engine::GameObject* anchor, EnterHandler callback, const std::string& title,
                              bool allowCloseButton) = 0;
    // Opens on a label of the scene that shows what is typed (the label is
    // written from the first key on); without a close key.
    virtual void OpenOnLabel(engine::Text* label, engine::GameObject* anchor, EnterHandler callback)
    {
        (void)label;
        OpenOwnField(anchor, std::move(callback), "", false);
    }
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // How many times it has been opened: an owner that keeps the count of its
    // own opening knows whether the keyboard still types for it.
    std::uint64_t Openings() const { return m_openings; }

protected:
    std::uint64_t m_openings = 0;
};

}  // namespace orvex
