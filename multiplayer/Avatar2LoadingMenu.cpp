/*
 * Runs the settings page's wait for the newer avatar, with its state held in
 * `avatarMenuLoadInProgress` and `avatar2HasLoadSuccess`. StartLoadingAvatar opens the wait; a
 * loaded, failed or no-avatar event, or the time-out, closes it. Success goes through
 * Avatar2HasLoaded and the other endings through EndLoadFailed, and both give the pointer and the
 * page's items back. The events are heard only between OnEnable and OnDisable.
 */
#include "multiplayer/Avatar2LoadingMenu.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "multiplayer/OculusAvatarEvents.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"

#include <fmt/format.h>

namespace orvex {

void Avatar2LoadingMenu::OnEnable()
{
    m_loadedToken = OculusAvatarEvents::OnLocalAvatar2Loaded.Add(this, &Avatar2LoadingMenu::Avatar2HasLoaded);
    m_failedToken = OculusAvatarEvents::OnLocalAvatar2Failed.Add(this, &Avatar2LoadingMenu::Avatar2HasFailed);
    m_noAvatarToken = ModdedSampleAvatarEntity::NoAvatar2ForUserEvent.Add(this, &Avatar2LoadingMenu::PlayerHasNoAvatar);
}

void Avatar2LoadingMenu::OnDisable()
{
    OculusAvatarEvents::OnLocalAvatar2Loaded.Remove(m_loadedToken);
    OculusAvatarEvents::OnLocalAvatar2Failed.Remove(m_failedToken);
    ModdedSampleAvatarEntity::NoAvatar2ForUserEvent.Remove(m_noAvatarToken);
}

void Avatar2LoadingMenu::StartLoadingAvatar()
{
    if (!InfoProviderSettings::ShowOculusAvatar()) return;
    avatar2HasLoadSuccess = false;
    avatarMenuLoadInProgress = true;
    SetItems(false);
    EnableDisablePlayerControllers(false);
    // The flags do not tell one load from the next, so the earlier timer has to go: started 30
    // seconds before a retry, it would end the new load after 15 seconds instead of the default
    // 45.
    if (Avatar2TimeOutChecker) StopCoroutine(Avatar2TimeOutChecker);
    Avatar2TimeOutChecker = StartCoroutine(TimeOutRoutine(timeOutForAvatarLoad));
}

engine::Routine Avatar2LoadingMenu::TimeOutRoutine(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    // The endings leave the timer running, so after a finished load it wakes here and must do
    // nothing.
    if (!avatarMenuLoadInProgress || avatar2HasLoadSuccess) co_return;
    ErrorLogWriter::WriteToLogFile(
        fmt::format("Loading Avatar2 via CDN took longer than {0} for full response, reverting to Avatar1", seconds));
    // A load that answers after the time-out must not bring the newer avatar
    // back: the menu has already turned it off.
    EndLoadFailed(false);
}

// True is the resting page, with `itemsToDisable` shown and `itemsToEnable` hidden; false is the
// waiting page.
void Avatar2LoadingMenu::SetItems(bool state)
{
    for (auto& item : itemsToDisable)
        if (item) item->SetActive(state);
    for (auto& item : itemsToEnable)
        if (item) item->SetActive(!state);
}

// The setting decides, not the argument: callers pass true even after a failure.
void Avatar2LoadingMenu::SetVisbilityAvatarEditorButton(bool /*state*/)
{
    if (Avatar2EditorButton) Avatar2EditorButton->SetActive(InfoProviderSettings::ShowOculusAvatar());
}

void Avatar2LoadingMenu::EnableDisablePlayerControllers(bool state)
{
    AvatarMenuHost* menu = AvatarMenuHost::s_menu;
    if (state) {
        if (menu) menu->EnablePointer();
        // Clearing both handles lets this branch run again without harm, as when two failure
        // reports arrive.
        if (leftControllerAnimation) engine::Destroy(leftControllerAnimation.get());
        if (rightControllerAnimation) engine::Destroy(rightControllerAnimation.get());
        leftControllerAnimation = nullptr;
        rightControllerAnimation = nullptr;
        return;
    }
    if (menu) menu->HidePointer();
    auto spawnOn = [this](const char* name) -> engine::GameObject* {
        engine::GameObject* controller = engine::GameObject::Find(name);
        // A null result leaves that hand's handle empty, and the later clean-up skips it.
        if (!controller || !loadingAnimation) return nullptr;
        engine::Transform* t = controller->transform();
        return engine::Object::Instantiate(loadingAnimation.get(), t->position(), t->rotation(), t);
    };
    leftControllerAnimation = spawnOn("LeftController");
    rightControllerAnimation = spawnOn("RightController");
}

void Avatar2LoadingMenu::Avatar2HasLoaded()
{
    // A load that answers outside a wait, for instance after the time-out, leaves the page as it
    // is.
    if (!avatarMenuLoadInProgress) return;
    avatar2HasLoadSuccess = true;
    avatarMenuLoadInProgress = false;
    EnableDisablePlayerControllers(true);
    SetItems(true);
    SetVisbilityAvatarEditorButton(true);
}

void Avatar2LoadingMenu::Avatar2HasFailed() { EndLoadFailed(false); }

void Avatar2LoadingMenu::PlayerHasNoAvatar() { EndLoadFailed(true); }

void Avatar2LoadingMenu::EndLoadFailed(bool noAvatar)
{
    avatar2HasLoadSuccess = false;
    avatarMenuLoadInProgress = false;
    EnableDisablePlayerControllers(true);
    // Off whatever it was: a toggle would turn a failed avatar back on when a
    // second failure report arrives.
    if (game_pauseMenu) game_pauseMenu->SetOculusAvatarOff();
    SetItems(true);
    // Has to follow SetOculusAvatarOff, because the button's visibility is read from the setting.
    SetVisbilityAvatarEditorButton(true);
    if (AvatarMenuHost* menu = AvatarMenuHost::s_menu) {
        if (noAvatar)
            menu->OpenOculusHasNoAvatarPromptPanel();
        else
            menu->OpenOculusAvatarFailPromptPanel();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Avatar2LoadingMenu);
