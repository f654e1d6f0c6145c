#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

class Game_ScoreSceneController;
class LastPartyModeUserItem;

// The last party names as buttons beside the party name keyboard of the
// results scene: using one saves the party score under that name, as typing
// it would. The buttons are laid out once, in text order, in rows of
// `yBreakAt`, the first time the view shows; a name added later shows the
// next time the scene is built.
class LastPartyModeUsersView : public engine::Behaviour {
public:
    LastPartyModeUserItem* buttonTemplate = nullptr;
    float xOffset = 4.35f;
    float yOffset = -2.5f;
    int yBreakAt = 5;
    Game_ScoreSceneController* sceneController = nullptr;
    bool isInstantiated = false;

    // Puts the name first among the last names; the others keep text order,
    // and the one sorting last drops out of a full list. A known name changes nothing.
    void AddNameToUserList(const std::string& username);
    // A name button's action.
    void OnButtonUse(const std::string& username);

protected:
    void OnEnable() override;
};

}  // namespace orvex
