#pragma once

namespace orvex {

// The developer tuning panels the developer setting names (TuningPanels):
// each a free-standing panel to the player's left with its mode tabs,
// variant buttons, rows, save, load and (power-ups) end-test keys, and a
// hover description panel of its own for the rows' hints. Nothing when the
// setting names none.
void PlaceTuningPanels();

}  // namespace orvex
