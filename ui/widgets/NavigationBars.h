#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "selection/menu/MenuScreens.h"

namespace engine {
class Animator;
class GameObject;
class Interactable;
class RecycledList;
class Selectable;
}  // namespace engine

namespace orvex {

// A bar of tab keys of which one keeps its focussed look: using a key of the
// bar focuses it and lets the others go. The keys are the animators below
// the wrapper, collected once; each key's NavBarButtonHelper holds its focus.
class NavBarHelper : public engine::Behaviour {
public:
    engine::GameObject* multiButtonWrapperGameObject = nullptr;
    std::vector<engine::Handle<engine::Animator>> buttonAnimators;

    // Collects the keys and makes a use of each focus it.
    void SetButtonListeners();
    // Shows `animator`'s key as the current one of the bar.
    void SetFocus(engine::Animator* animator);

protected:
    void Awake() override;
    // The keys look normal while the bar is away; their focus stays, so the
    // focussed key shows it again when the bar returns.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectKeys();
    bool m_collected = false;
    struct Listener {
        engine::Handle<engine::Interactable> key;
        std::uint64_t token;
    };
    std::vector<Listener> m_listeners;
};

// A short list that shows `NumVisible` of its items at a time, one under the
// other, with keys to page down and up; a key is shown only while it has a
// page to go to.
class ScrollList : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> Items;
    float YOffset = -1.2f;
    int NumVisible = 2;
    engine::GameObject* UpButton = nullptr;
    engine::GameObject* DownButton = nullptr;
    int currentIndex = 0;
    std::vector<engine::Vector3> itemsPositions;

    void RefreshList();
    void ScrollDown();
    void ScrollUp();
    void ClearList();
    void DisplayItem(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    int Count() const { return static_cast<int>(Items.size()); }
};

// Refreshes a recycling list's cells once, the first time the list is shown
// after being asked to.
class LoopScrollRefresher : public engine::Behaviour {
public:
    engine::RecycledList* targetScrollListObject = nullptr;
    bool RefreshListOnEnabled = false;

protected:
    void OnEnable() override;
};

// Moves the selection of a flat interface with the Tab key of a desktop
// keyboard: Tab to the next field, Shift+Tab to the one before, in reading
// order (top to bottom, then left to right), without wrapping round. It
// orders the selectable elements below its own object.
class UITabNavigator : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Selectable>> _orderedSelectables;

protected:
    void Start() override;
    void Update() override;

private:
    int IndexOf(const engine::GameObject* selected) const;
};

namespace Utils {

// The how-to-play panel: tab pages over a navigation bar. The bar marks the
// key of the page shown.
class HowToPlayController : public engine::Behaviour, public MenuHowToPlay {
public:
    std::vector<engine::Animator*> tabButtons;
    NavBarHelper* navBarHelper = nullptr;
    std::vector<engine::GameObject*> tabs;
    int currentTab = -1;

    const std::vector<engine::Animator*>& TabButtons() const { return tabButtons; }
    NavBarHelper* GetNavBarHelper() const { return navBarHelper; }

    // Shows page `index` alone; throws std::out_of_range for a page the
    // panel does not have, leaving the pages as they were.
    void SetTab(int index) override;

protected:
    // The key of the page shown keeps its mark and takes no press: it would
    // show the same page again.
    void LateUpdate() override;
};

}  // namespace Utils

}  // namespace orvex
