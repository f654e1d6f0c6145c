#pragma once

#include "ui/widgets/PS4Visibility.h"

namespace orvex {

// The achievements list key: a click plays the menu's back sound and asks the
// achievements service for its list. Like every console-only item it hides
// itself when made for the console headset's scene.
class ButtonActionUtil : public Util::PS4::Visibility::PS4Visibility {
public:
    void OnButtonClickAction();
};

}  // namespace orvex
