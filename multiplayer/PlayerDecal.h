#pragma once

#include "engine/core/Behaviour.h"
#include "state/PlayerDecalData.h"

namespace orvex {

// A badge shown in the world: beside the player outside a room, over each
// player in one, and as the badge page's preview. It keeps what it was asked
// to show; the sprites it is drawn with come with the badge library.
class PlayerDecal : public engine::Behaviour {
public:
    // Shows or hides the badge and applies its four layers.
    void SetAll(bool show, const PlayerDecalElement& background, const PlayerDecalElement& backIcon,
                const PlayerDecalElement& frontIcon, const PlayerDecalElement& rim);
    // The user's own image as the whole badge, only while it is loaded and the
    // single-play badge is set to it.
    void EnableCustomDecal();

    bool shown = false;
    bool showsCustomImage = false;
    PlayerDecalData layers;
};

}  // namespace orvex
