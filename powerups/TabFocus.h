#pragma once

namespace orvex {

// A tab key's focussed look, as the menus' navigation bar keys keep it: one
// key of a bar shows which page is up. The panels below the menus find it on
// the tab's object; the menus' nav-bar key helper implements it.
class TabFocus {
public:
    virtual ~TabFocus() = default;
    virtual void Focus() = 0;
    virtual void Unfocus() = 0;
    virtual bool Focussed() const = 0;
};

}  // namespace orvex
