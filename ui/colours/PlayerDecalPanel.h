#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class PlayerDecal;

// The badge page of the colours settings. So far it only shows the stored
// badge, or the user's own image, on the badge beside the player; the layer
// editor comes with the colours pages.
class PlayerDecalPanel : public engine::Behaviour {
public:
    // The badge shown beside the player outside a room (may be missing).
    PlayerDecal* singlePlayerDecal = nullptr;

    // The stored badge's four layers, switched on only for the composed badge (mode 1).
    void ShowStandardPlayerDecal();
    // The user's own image in place of the layers, when the single-play badge is set to it (mode 2).
    void ShowCustomPlayerDecal();
};

}  // namespace orvex
