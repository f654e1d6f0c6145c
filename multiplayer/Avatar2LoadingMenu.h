#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "multiplayer/AvatarMenuHost.h"

#include <vector>

namespace orvex {

// The avatar settings page's waiting state while the newer avatar loads: the
// page's items swap, the controllers show a loading animation instead of the
// pointer, and a load that has not answered after `timeOutForAvatarLoad`
// seconds falls back to the legacy avatar.
class Avatar2LoadingMenu : public engine::Behaviour {
public:
    // --- scene values ---
    AvatarSettingToggle* game_pauseMenu = nullptr;
    std::vector<engine::Handle<engine::GameObject>> itemsToDisable;
    std::vector<engine::Handle<engine::GameObject>> itemsToEnable;
    engine::Handle<engine::GameObject> Avatar2EditorButton;
    engine::Handle<engine::GameObject> loadingAnimation;
    float timeOutForAvatarLoad = 45.0f;

    // --- live values ---
    engine::Handle<engine::GameObject> leftControllerAnimation;
    engine::Handle<engine::GameObject> rightControllerAnimation;
    bool avatar2HasLoadSuccess = false;
    bool avatarMenuLoadInProgress = false;

    void StartLoadingAvatar();
    void Avatar2HasLoaded();
    void Avatar2HasFailed();
    void PlayerHasNoAvatar();
    void SetVisbilityAvatarEditorButton(bool state);
    void EnableDisablePlayerControllers(bool state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetItems(bool state);
    void EndLoadFailed(bool noAvatar);
    engine::Routine TimeOutRoutine(float seconds);

    engine::RoutineHandle Avatar2TimeOutChecker;
    engine::Event<>::Token m_loadedToken = 0;
    engine::Event<>::Token m_failedToken = 0;
    engine::Event<>::Token m_noAvatarToken = 0;
};

}  // namespace orvex
