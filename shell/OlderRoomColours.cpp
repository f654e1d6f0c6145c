/*
 * Registers a callback that gives the colours code pointers to the older menu room's static
 * colours, or an empty ColourCopy while that room is not active.
 */
#include "shell/OlderRoomColours.h"

#include "shell/Room_SceneManager.h"
#include "ui/colours/ColourCopies.h"

namespace orvex {

void ShareOlderRoomColours()
{
    ColourCopies::SetOlderRoomSource([]() -> ColourCopy {
        if (!Room_SceneManager::ImActive()) return {};
        using R = Room_SceneManager;
        // The room keeps no rim colour of its own.
        return {&R::DefaultIndicatorColorLeft,
                &R::DefaultIndicatorColorRight,
                &R::OneHandSpecialIndicatorColor,
                &R::TwoHandSpecialIndicatorColor,
                &R::ObstaclesColor,
                &R::PerfectPromtColor,
                &R::GoodPromtColor,
                &R::BadPromtColor,
                nullptr};
    });
}

}  // namespace orvex
