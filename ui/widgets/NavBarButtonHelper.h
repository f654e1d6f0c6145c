#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "powerups/TabFocus.h"
#include "selection/lists/SongListSortFilterSettings.h"

#include "engine/render/Animator.h"

namespace orvex {

// A tab key of a navigation bar that keeps a focussed look while its page
// is up: "Focussed" is played again whenever the key's animator leaves it,
// and a key that lost focus goes back to "Normal". Nothing changes while the
// key's object is away.
class NavBarButtonHelper : public engine::Behaviour, public TabFocus, public KeyFocus {
public:
    static constexpr const char* FOCUSSED = "Focussed";
    static constexpr const char* NORMAL = "Normal";

    // A handle, so a copy of a tab looks at its own animator.
    engine::Handle<engine::Animator> animator;
    bool maintainFocus = true;
    bool focussed = false;

    void Focus() override;
    void Unfocus() override;
    bool Focussed() const override { return focussed; }

    // The "Focussed" state, beside the states the key already has.
    static void AddFocusState(engine::Animator* animator);

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace orvex
