#pragma once

namespace orvex {

// Lets the versus mode end the running song when its host quits. Called
// when the driver wakes.
void RegisterVersusDriverHooks();

}  // namespace orvex
