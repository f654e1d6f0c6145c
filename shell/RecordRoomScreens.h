#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Room_SceneManager;
class Util_SongFinder;

// The record-player room "1.Room 2"'s screens and props that the room's
// builder places one by one.

// One record in each sleeve, carrying the song of the room's list it stands
// for (the first built-in songs), snapped into the sleeve's zone as the
// room starts, so the sleeves slide it out and the record player plays it.
void PlaceRecordRoomRecords(engine::GameObject& roomRoot);

// The props' feedback: the record player's button, the sleeves and the
// console pulse the controller that touches, grabs or uses them, and light
// up while touched.
void PlaceRecordRoomPropFeedback(engine::GameObject& roomRoot);

// Where the props stand in the room, within the player's reach: the record
// player at the front left with its sleeves beside it, the console at the
// front right. Each has a collider the hands touch and grab by; the record
// player's play key is also the laser's, usable while a record lies on it.
void PlaceRecordRoomProps(engine::GameObject& roomRoot);

// The TV on the wall: the older board service's global entries, following
// the song finder's board lookup.
void PlaceRecordRoomTVScreen(engine::GameObject& roomRoot, Util_SongFinder& finder);

// The modifiers panel as the song finder's modifier window: the rows of the
// chosen play mode, shown by the room menu's modifiers key.
void PlaceRecordRoomModifiers(Util_SongFinder& finder);

// The credits video in the window the room menu's credits key opens,
// covered until it plays.
void PlaceRecordRoomCreditsVideo(Room_SceneManager& room);

}  // namespace orvex
