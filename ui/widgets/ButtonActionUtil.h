#pragma once

#include "ui/widgets/PS4Visibility.h"

namespace orvex {

class AchievementsList;

// The achievements list key: a click plays the menu's back sound and asks the
// achievements service the scene hands over for its list. Like every console-only item it hides
// itself when made for the console headset's scene.
class ButtonActionUtil : public Util::PS4::Visibility::PS4Visibility {
public:
    // The achievements service (online); without one a click only plays the sound.
    AchievementsList* achievements = nullptr;

    void OnButtonClickAction();
};

}  // namespace orvex
