/*
 * Turns laser pointer events into hover and teleport calls on the lobby's position controller, and
 * switches particle objects off when their time is up. Subscriptions are made on enable, kept as
 * three tokens for each live pointer, and released in the same order on disable. A target's place
 * in `targets` serves as the platform index, so that list must follow the controller's platform
 * order.
 */
#include "multiplayer/LobbySpaceScene.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"

namespace orvex {

void LobbyPlatformPointer::OnEnable()
{
    for (const auto& handle : pointers) {
        engine::LaserPointer* pointer = handle.get();
        if (!pointer) continue;
        // The handlers capture this object, so they must be removed before it goes away.
        m_tokens.push_back(pointer->PointerEnter.Add(
            [this](engine::LaserPointer&, const engine::PointerEventArgs& e) { Hover(e.target, true); }));
        m_tokens.push_back(pointer->PointerExit.Add(
            [this](engine::LaserPointer&, const engine::PointerEventArgs& e) { Hover(e.target, false); }));
        m_tokens.push_back(pointer->PointerSelect.Add([this](engine::LaserPointer&, const engine::PointerEventArgs& e) {
            const int index = PlatformOf(e.target);
            if (MultiplayerAvatarPositionController* controller = lobby.get(); controller && index >= 0)
                controller->ForceTeleport(index);
        }));
    }
}

void LobbyPlatformPointer::OnDisable()
{
    std::size_t next = 0;
    for (const auto& handle : pointers) {
        engine::LaserPointer* pointer = handle.get();
        if (!pointer) continue;
        // Tokens are matched by position: the first pointer owns 0 to 2, the second 3 to 5.
        // `pointers` must therefore stay unchanged while enabled.
        if (next + 3 > m_tokens.size()) break;
        pointer->PointerEnter.Remove(m_tokens[next++]);
        pointer->PointerExit.Remove(m_tokens[next++]);
        pointer->PointerSelect.Remove(m_tokens[next++]);
    }
    m_tokens.clear();
}

int LobbyPlatformPointer::PlatformOf(const engine::GameObject* target) const
{
    // Without this test a null target would match an empty handle in the list.
    if (!target) return -1;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].get() == target) return static_cast<int>(i);
    return -1;
}

void LobbyPlatformPointer::Hover(const engine::GameObject* target, bool show)
{
    const int index = PlatformOf(target);
    MultiplayerAvatarPositionController* controller = lobby.get();
    if (index < 0 || !controller || index >= static_cast<int>(controller->platforms.size())) return;
    if (MultiplayerAvatarPlatform* platform = controller->platforms[static_cast<std::size_t>(index)].get())
        platform->ShowHover(show);
}

void LobbyParticleBurst::Update()
{
    // OnEnable zeroes the age, so a reused object plays its full lifetime again.
    m_age += engine::Time::deltaTime();
    if (m_age >= lifetime) gameObject()->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LobbyParticleBurst);
ENGINE_COMPONENT(orvex::LobbyPlatformPointer);
