#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace orvex {

// The audience-interaction shell: the game's feature switches would be sent
// to a stream's viewers. No session is made and no event leaves the game.
class GameChangerBot : public engine::Behaviour {
public:
    static inline GameChangerBot* s_instance = nullptr;
    static inline bool active = false;
    // The service's client component; the game has none.
    static inline engine::Behaviour* GameChangerInstance = nullptr;
    static inline bool connecting = false;
    static inline bool creatingSession = false;
    static inline bool sessionCreated = false;
    static inline engine::WaitForSeconds connectionInterval{5.0f};

    static GameChangerBot* GetInstance() { return s_instance; }
    static void SetInstance(GameChangerBot* bot) { s_instance = bot; }
    static bool Active() { return active; }
    static void SetActive(bool value) { active = value; }

    // "warp-enable" / "warp-disable" and so on: nothing is sent.
    static void UpdateWarp(bool /*value*/) {}
    static void UpdateSpeed(bool /*value*/) {}
    static void UpdateSuper(bool /*value*/) {}
    static void UpdateColor(bool /*value*/) {}
    static void UpdateRainbow(bool /*value*/) {}
    static void UpdateZorbits(int /*value*/) {}
    static void SendEventMessage(const std::string& /*eventname*/) {}
    static void GameChangerListener(const std::string& /*event*/) {}

    // Routines that only flag the wait; nothing starts them.
    engine::Routine Connect();
    engine::Routine CreateSession();

    // Tests: the statics as the class first had them.
    static void ResetStatics();

protected:
    // The first one is kept; a later one removes itself.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace orvex
