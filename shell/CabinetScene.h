#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "powerups/cabinet/CabinetManager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::Utils {
class GiftBox;
}

namespace orvex::Cabinet {

class CabinetBatonManager;
class CabinetBatonPool;
class CabinetBeatBox;
class CabinetBlinker;
class CabinetBonusManager;
class CabinetBonusPool;
class CabinetDissolver;
class CabinetEnemyManager;
class CabinetEnemyPool;
class CabinetHowToPlay;
class CabinetJoystick;
class CabinetPlayButton;
class CabinetPlayer;
class CabinetScoreUI;

// What the cabinet's builder made, for the room and for tests.
struct CabinetParts {
    engine::GameObject* root = nullptr;  // the cabinet, at scale 0 until its gift is opened
    engine::Transform* arena = nullptr;  // the frame the ship, enemies, batons and bonuses share
    CabinetManager* manager = nullptr;
    CabinetBeatBox* beatBox = nullptr;
    CabinetScoreUI* scoreUI = nullptr;
    CabinetPlayer* player = nullptr;
    CabinetJoystick* joystick = nullptr;
    CabinetPlayButton* playButton = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    CabinetEnemyPool* enemyPool = nullptr;
    CabinetBatonManager* batonManager = nullptr;
    CabinetBatonPool* batonPool = nullptr;
    CabinetBonusManager* bonusManager = nullptr;
    CabinetBonusPool* bonusPool = nullptr;
    CabinetBlinker* blinker = nullptr;
    CabinetDissolver* dissolver = nullptr;
    CabinetHowToPlay* howToPlay = nullptr;
    Utils::GiftBox* giftBox = nullptr;
};

// The cabinet's own playlist: loops we make, each with its tempo.
std::vector<CabinetTrack> MakeCabinetTracks();

// Builds the arcade cabinet and its gift box under `parent` (the scene root
// when null), to the player's left in the menu room with its screen facing
// the room. `left` and `right` are the hands that steer, play and unwrap.
CabinetParts BuildArcadeCabinet(engine::GameObject* parent, engine::Transform* left, engine::Transform* right);

}  // namespace orvex::Cabinet
