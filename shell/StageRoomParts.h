#pragma once

namespace orvex {

class Game_ScoreManager;

// What a song in a room shows on the stage: the "waiting for the other
// players" text, and the live board's three rows (name, rank, score), all
// hidden until the room play shows them.
void MakeStageRoomParts(Game_ScoreManager& score);

}  // namespace orvex
