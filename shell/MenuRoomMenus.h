#pragma once

namespace engine {
class GameObject;
class XRRig;
}  // namespace engine

namespace orvex {

class PacksProvider;
class SongSelectionManager;

// The ways a player gets around the menu room "1.Room": the song panel's
// pack list, whose cells open a pack, and its favourites key; the room
// panel's stage and settings keys; and the hand menu on the left controller,
// which shows its home and settings keys while the player turns that hand
// palm up. Built before the room's layout, so the panels' keys take their
// rows with the others.
void BuildMenuRoomWays(engine::XRRig* rig, SongSelectionManager* menu, PacksProvider* packs);

// The stage picture beside the song panel's stage name: the chosen stage's
// preview over its background.
void BuildStagePreviewPicture(SongSelectionManager* menu, engine::GameObject* at);

// Where the pack list stands: a column left of the song list.
void LayOutMenuRoomWays(SongSelectionManager* menu);

}  // namespace orvex
