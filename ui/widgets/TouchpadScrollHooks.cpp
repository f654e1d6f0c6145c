/*
 * Hooks one callback to the touchpads of both controllers and keeps searching until each hand has
 * one. Start stores the callback, searches at once and again at every scene load; Stop undoes the
 * controller and scene subscriptions. The handlers capture this, so the object must stay at the
 * same address until Stop has run.
 */
#include "ui/widgets/TouchpadScrollHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/vr/VRControllerEvents.h"

#include <utility>

namespace orvex {

void TouchpadScrollHooks::Start(std::function<void(float)> onVertical)
{
    m_onVertical = std::move(onVertical);
    Find();
    m_sceneToken = engine::SceneManager::sceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) { Find(); });
}

void TouchpadScrollHooks::Stop()
{
    Unhook();
    if (m_sceneToken) engine::SceneManager::sceneLoaded().Remove(m_sceneToken);
    m_sceneToken = 0;
}

void TouchpadScrollHooks::Find()
{
    if (m_right && m_left) return;
    // With one hand missing both are unhooked and looked up afresh, so the hand found earlier is
    // not subscribed twice.
    Unhook();
    const auto find = [](const char* name) -> engine::VRControllerEvents* {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<engine::VRControllerEvents>() : nullptr;
    };
    const auto moved = [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs& e) {
        if (m_onVertical) m_onVertical(e.touchpadAxis.y);
    };
    if (engine::VRControllerEvents* right = find("RightController")) {
        m_right = right;
        m_rightToken = right->TouchpadAxisChanged.Add(moved);
    }
    if (engine::VRControllerEvents* left = find("LeftController")) {
        m_left = left;
        m_leftToken = left->TouchpadAxisChanged.Add(moved);
    }
}

void TouchpadScrollHooks::Unhook()
{
    if (m_rightToken && m_right) m_right->TouchpadAxisChanged.Remove(m_rightToken);
    if (m_leftToken && m_left) m_left->TouchpadAxisChanged.Remove(m_leftToken);
    // Zero marks "not subscribed", so a repeated Unhook removes nothing.
    m_rightToken = m_leftToken = 0;
    m_right = nullptr;
    m_left = nullptr;
}

}  // namespace orvex
