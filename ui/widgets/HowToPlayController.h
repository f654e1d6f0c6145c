#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "selection/menu/MenuScreens.h"
#include "ui/widgets/NavBarHelper.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace orvex {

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
