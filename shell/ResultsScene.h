#pragma once

namespace orvex {

class ScoreSceneLinks;

// What the game's results scene asks of the layers above it: the random way
// on draws a song itself; the selected challenge's way on and the board go
// through the scene's board panel; the achievements go to the service.
ScoreSceneLinks& GameResultsLinks();

// Registers the results scene "3.GameEnd": its controller, its groups (the
// figures, the room's ranking, the board side, the lost-connection message),
// the board panel, its music, the party name keyboard and the fade to black
// of the ways on. The builder hands `links` to the scene's controller.
void RegisterResultsScene(ScoreSceneLinks& links = GameResultsLinks());

}  // namespace orvex
