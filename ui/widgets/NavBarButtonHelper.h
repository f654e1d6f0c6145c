#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "powerups/TabFocus.h"
#include "selection/lists/SongListSortFilterSettings.h"

#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"

namespace orvex {

// A tab key of a navigation bar that keeps a focussed look while its page
// is up: "Focussed" is played again whenever the key's animator leaves it,
// and a key that lost focus goes back to "Normal". Nothing changes while the
// key's object is away. A key given a face also shows its focus there, lit
// while focussed and back to its own colour when not, so a chosen switch
// stays marked in the player's eyes and not only in its animator.
class NavBarButtonHelper : public engine::Behaviour, public TabFocus, public KeyFocus {
public:
    static constexpr const char* FOCUSSED = "Focussed";
    static constexpr const char* NORMAL = "Normal";

    // A handle, so a copy of a tab looks at its own animator.
    engine::Handle<engine::Animator> animator;
    bool maintainFocus = true;
    bool focussed = false;
    // Unset, the key's face keeps its colour whatever the focus.
    engine::Image* face = nullptr;
    engine::Color litColour{0.12f, 0.46f, 0.78f, 1.0f};

    void Focus() override;
    void Unfocus() override;
    bool Focussed() const override { return focussed; }

    // The "Focussed" state, beside the states the key already has.
    static void AddFocusState(engine::Animator* animator);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowFocusOnFace();
    engine::Color m_restColour;
    bool m_restColourKnown = false;
};

}  // namespace orvex
