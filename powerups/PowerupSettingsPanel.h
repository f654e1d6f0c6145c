#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "state/MenuRoomHooks.h"

namespace engine {
class Button;
class GameObject;
class Interactable;
struct InteractableEventArgs;
}  // namespace engine

namespace orvex {

class PowerupModItem;
class TabFocus;

enum class PCategory { None = 0, Boosts = 1, Attacks = 2 };

// The room panel's power-up settings: the host switches power-up mode and
// each power-up type on and off and steps the multiplier bonus; every change
// goes to the whole room as event 8 through the room controller. The others
// see the same tiles read-only, with a warning that only the host decides,
// and redraw when the host's event has been applied.
class PowerupSettingsPanel : public engine::Behaviour, public PowerupPanelView {
public:
    static constexpr float THROTTLE_SECONDS = 0.25f;

    // --- scene values ---
    engine::GameObject* enableButton = nullptr;
    engine::GameObject* disableButton = nullptr;
    engine::GameObject* hostWarningWrap = nullptr;
    engine::Button* boostsButton = nullptr;
    engine::Button* attacksButton = nullptr;
    // Taken from the tabs' objects when the panel starts (unless set).
    TabFocus* boostsHelper = nullptr;
    TabFocus* attacksHelper = nullptr;
    engine::GameObject* boostsContainer = nullptr;
    engine::GameObject* attacksContainer = nullptr;
    engine::Interactable* multiplayerSettingsButtonInteractable = nullptr;
    PowerupModItem* multiplierItem = nullptr;
    PowerupModItem* shieldItem = nullptr;
    PowerupModItem* warpItem = nullptr;
    PowerupModItem* colorItem = nullptr;
    PowerupModItem* prismaticItem = nullptr;
    PowerupModItem* vanishItem = nullptr;
    PowerupModItem* smolItem = nullptr;
    PowerupModItem* enbiggenItem = nullptr;
    PowerupModItem* zorbitsItem = nullptr;
    // The menu's settings panel at a page; set by the scene that has the menu.
    std::function<void(int page)> openSettingsPanel;

    PCategory activeCategory = PCategory::Attacks;
    bool throttled = false;

    // --- scene bindings ---
    void BoostsAction() { UpdateCategory(PCategory::Boosts); }
    void AttacksAction() { UpdateCategory(PCategory::Attacks); }
    void NotHostAction() {}
    void EnableAction();
    void DisableAction();
    void ToggleMultiplier();
    void ToggleShield();
    void ToggleWarp();
    void ToggleColor();
    void TogglePrismatic();
    void ToggleVanish();
    void ToggleSmol();
    void ToggleEnbiggen();
    void ToggleZorbits();
    // Page 7 of the settings: the multiplayer page.
    void MultiplayerSettingsAction(engine::Interactable& sender, const engine::InteractableEventArgs& e);

    // --- the room controller's calls ---
    void ShowEnableButtons() override;
    // After a received event 8 was applied; the host's own echo changes nothing.
    void SyncPanelAfterEventReceived() override;

    void UpdateStrings();
    void UpdateCategory(PCategory category);
    void SyncModEnabled(PowerupModItem* item, bool enabled, bool supressEvent);
    void SyncAllEnabled();
    void EnableDisableAllModItems(bool enable);

    // "<powerupMultiplier>: \n<color=#918F8F>" and "6x", or the "valueOFF" text.
    static std::string MultiplierLabel();
    // The bonus after `current` in `options` (wrapping); index 1 when it is
    // none of them. The chosen index, 0 meaning off.
    template <class Options>
    static int NextBonusIndex(const Options& options, int current)
    {
        const int count = static_cast<int>(options.size());
        for (int i = 0; i < count; ++i)
            if (options[i] == current) return (i + 1) % count;
        return count > 1 ? 1 : 0;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsHost();
    // The host's press, outside the lock-out: starts the lock-out and says yes.
    bool AcceptPress();
    engine::Routine Throttle();
    void ToggleType(PowerupModItem* item, bool& flag);
    void UpdateButtonFocus();
    void SendEvent();
    void Hook();
    void Unhook();
};

}  // namespace orvex
