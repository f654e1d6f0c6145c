#pragma once

namespace orvex {

// Registers the results scene "3.GameEnd": its controller, its groups (the
// figures, the room's ranking, the board side, the lost-connection message),
// the board panel, its music, the party name keyboard and the fade to black
// of the ways on.
void RegisterResultsScene();

}  // namespace orvex
