#pragma once

#include <string>

namespace engine {
class LaserPointer;
}

namespace orvex {

class Game_InfoProvider;
class Game_Track_Kelvo;
struct StageModel;

// The steps a song's start from the menu takes whichever key started it (the
// song panel's play key, a pack's non-stop key or a challenge's play key).

// What kind of play starts, for the scenes after the menu; a started play
// also means the player has seen the menu. Nothing without the state.
void MarkPlayStart(Game_InfoProvider* info, bool nonStop, bool challenge);

// The pointer that chose the song goes off and stays off into the stage scene.
void TurnPointerOff(engine::LaserPointer* pointer);

// Makes the song current for the stage scene, on the chosen stage and at the
// difficulty chosen in the menu.
void HandOverSong(Game_InfoProvider& info, Game_Track_Kelvo& track, const StageModel& stage);

// Reports the start as "song_selected": the song, how it is played (in a room,
// at a party or alone), the difficulty and modifier mode, and the pack it was
// chosen from.
void SendSongSelected(const Game_InfoProvider& info, const Game_Track_Kelvo& track, bool inRoom,
                      const std::string& pack, bool nonStop);

}  // namespace orvex
