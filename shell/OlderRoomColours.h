#pragma once

namespace orvex {

// Hands the older menu room's static colours to the colours page while that
// room runs.
void ShareOlderRoomColours();

}  // namespace orvex
