/*
 * Lets the room's host choose the power-up mode and the types in play, and shows guests the same
 * choice. A press passes a shared throttle, changes a process-wide rule, updates its tile and then
 * has the menu's room panel send the selection. On a guest the received rules are read back into
 * the tiles and nothing is sent. One table ties each tile to its texts, rule and press handler, so
 * the loops over the tiles share one order.
 */
#include "powerups/PowerupSettingsPanel.h"

#include <array>
#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/Interactable.h"
#include "powerups/PowerupModItem.h"
#include "powerups/TabFocus.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PowerupRules.h"

namespace orvex {

namespace {

// The tiles in the order the panel draws them, with their texts and the
// room rule each one shows.
struct ItemRow {
    // A pointer to member rather than to a tile, so the one static table serves whichever panel
    // instance applies it.
    PowerupModItem* PowerupSettingsPanel::*item;
    const char* labelKey;
    const char* tooltipKey;
    // Points at the process-wide rule itself, so reading through it gives the current value, not
    // the one from when the table was built.
    bool* flag;
    void (PowerupSettingsPanel::*press)();
};

const std::array<ItemRow, 9>& ItemRows()
{
    using P = PowerupSettingsPanel;
    using R = PowerupRules;
    static const std::array<ItemRow, 9> rows = {{
        {&P::multiplierItem, "powerupMultiplier", "hintPowerupMultiplier", &R::scoreMultiplier, &P::ToggleMultiplier},
        {&P::shieldItem, "powerupShield", "hintPowerupShield", &R::shieldPowerup, &P::ToggleShield},
        {&P::warpItem, "powerupZWarp", "hintPowerupZWarp", &R::zWarp, &P::ToggleWarp},
        {&P::colorItem, "powerupColor", "hintPowerupColor", &R::colorPowerup, &P::ToggleColor},
        {&P::prismaticItem, "powerupPrismatic", "hintPowerupPrismatic", &R::prismatic, &P::TogglePrismatic},
        {&P::vanishItem, "powerupVanish", "hintPowerupVanish", &R::vanishNotes, &P::ToggleVanish},
        {&P::smolItem, "powerupSmol", "hintPowerupSmol", &R::smol, &P::ToggleSmol},
        {&P::enbiggenItem, "powerupEnbiggen", "hintPowerupEnbiggen", &R::enbiggen, &P::ToggleEnbiggen},
        {&P::zorbitsItem, "powerupZorbits", "hintPowerupZorbits", &R::zorbits, &P::ToggleZorbits},
    }};
    return rows;
}

void Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

bool ModeOn() { return InfoProviderSettings::PowerupModeEnabled() != PowerupMode::None; }

// The one panel the room controller reaches, the one enabled last.
PowerupSettingsPanel* s_hooked = nullptr;

}  // namespace

bool PowerupSettingsPanel::IsHost() { return engine::RoomService::Instance().isMasterClient(); }

// Reads both multiplier rules, so call it after they have been written.
std::string PowerupSettingsPanel::MultiplierLabel()
{
    std::string text = LocalisedText::GetString("powerupMultiplier") + ": \n<color=#918F8F>";
    if (PowerupRules::scoreMultiplier)
        text += std::to_string(PowerupRules::scoreMultiplierBonus) + "x";
    else
        text += LocalisedText::GetString("valueOFF");
    return text;
}

void PowerupSettingsPanel::Start()
{
    // A helper set beforehand is kept; otherwise it is looked up on the button and may still be
    // null.
    if (!boostsHelper && boostsButton) boostsHelper = boostsButton->GetComponent<TabFocus>();
    if (!attacksHelper && attacksButton) attacksHelper = attacksButton->GetComponent<TabFocus>();
    if (boostsButton) boostsButton->onClick.AddListener([this] { UpdateCategory(PCategory::Boosts); });
    if (attacksButton) attacksButton->onClick.AddListener([this] { UpdateCategory(PCategory::Attacks); });
    for (const ItemRow& row : ItemRows()) {
        PowerupModItem* item = this->*row.item;
        if (item && item->button) item->button->onClick.AddListener([this, press = row.press] { (this->*press)(); });
    }
    UpdateStrings();
    UpdateCategory(PCategory::Attacks);
    // On the host this also sends the current selection once, at start.
    SyncAllEnabled();
    const bool host = IsHost();
    // The host sees one of the two buttons, depending on the mode; a guest sees neither.
    Show(enableButton, !ModeOn() && host);
    Show(disableButton, ModeOn() && host);
    if (multiplayerSettingsButtonInteractable) {
        // The key may outlive the panel: the use reaches it only while it lives.
        multiplayerSettingsButtonInteractable->InteractableObjectUsed.Add(
            [self = engine::Handle<PowerupSettingsPanel>(this)](engine::Interactable& sender,
                                                                const engine::InteractableEventArgs& e) {
                if (PowerupSettingsPanel* panel = self.get()) panel->MultiplayerSettingsAction(sender, e);
            });
    }
}

void PowerupSettingsPanel::OnEnable() { Hook(); }
void PowerupSettingsPanel::OnDisable() { Unhook(); }
void PowerupSettingsPanel::OnDestroy() { Unhook(); }

void PowerupSettingsPanel::Hook()
{
    // With two panels enabled in turn, the later one takes the slot.
    s_hooked = this;
    // Exposed, not registered: the panel clears its own slot, and the scene
    // flow's clearing of the scene singletons leaves it as it was.
    engine::SceneSingletons::Expose<PowerupSettingsPanel, PowerupPanelView>(&s_hooked);
}

void PowerupSettingsPanel::Unhook()
{
    // Clears the slot only if this panel holds it: when A is enabled, then B, disabling A leaves B
    // reachable. That also makes a second call, from OnDestroy after OnDisable, harmless.
    if (s_hooked == this) s_hooked = nullptr;
}

// Both a test and a claim: a true result starts the throttle, so an action calls this once, before
// it changes anything. The throttle belongs to the panel, so a press on one tile also holds back
// the others for THROTTLE_SECONDS. Tab changes do not pass through here.
bool PowerupSettingsPanel::AcceptPress()
{
    if (!IsHost() || throttled) return false;
    StartCoroutine(Throttle());
    return true;
}

engine::Routine PowerupSettingsPanel::Throttle()
{
    throttled = true;
    co_await engine::WaitForSeconds{THROTTLE_SECONDS};
    throttled = false;
}

void PowerupSettingsPanel::EnableAction()
{
    if (!AcceptPress()) return;
    // The mode is set before the tiles are synced, because a tile ignores SetEnabled while the
    // mode is None.
    if (InfoProviderStatics::ImAlive()) InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    Show(enableButton, false);
    Show(disableButton, true);
    SyncAllEnabled();
}

void PowerupSettingsPanel::DisableAction()
{
    if (!AcceptPress()) return;
    if (InfoProviderStatics::ImAlive()) InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::None);
    // Changes the tiles' looks but not the type rules, so turning the mode on again restores the
    // same selection.
    EnableDisableAllModItems(false);
    Show(enableButton, true);
    Show(disableButton, false);
    // Needed here because EnableDisableAllModItems sends nothing itself.
    SendEvent();
}

// `flag` refers to the static rule, and it flips before the sync so that the event goes out after
// the change. While the mode is off the rule still flips, but the tile keeps its disabled look.
void PowerupSettingsPanel::ToggleType(PowerupModItem* item, bool& flag)
{
    if (!AcceptPress()) return;
    flag = !flag;
    SyncModEnabled(item, flag, false);
}

void PowerupSettingsPanel::ToggleShield() { ToggleType(shieldItem, PowerupRules::shieldPowerup); }
void PowerupSettingsPanel::ToggleWarp() { ToggleType(warpItem, PowerupRules::zWarp); }
void PowerupSettingsPanel::ToggleColor() { ToggleType(colorItem, PowerupRules::colorPowerup); }
void PowerupSettingsPanel::TogglePrismatic() { ToggleType(prismaticItem, PowerupRules::prismatic); }
void PowerupSettingsPanel::ToggleVanish() { ToggleType(vanishItem, PowerupRules::vanishNotes); }
void PowerupSettingsPanel::ToggleSmol() { ToggleType(smolItem, PowerupRules::smol); }
void PowerupSettingsPanel::ToggleEnbiggen() { ToggleType(enbiggenItem, PowerupRules::enbiggen); }
void PowerupSettingsPanel::ToggleZorbits() { ToggleType(zorbitsItem, PowerupRules::zorbits); }

// Steps through the bonus options instead of flipping a flag. Index 0 is the off step: it stores
// options[0], clears scoreMultiplier and makes the label read OFF. Index 1 stores options[1] and
// turns the type on.
void PowerupSettingsPanel::ToggleMultiplier()
{
    if (!AcceptPress()) return;
    const auto& options = PowerupRules::scoreMultiplierBonusOptions;
    const int index = NextBonusIndex(options, PowerupRules::scoreMultiplierBonus);
    PowerupRules::scoreMultiplierBonus = options[static_cast<std::size_t>(index)];
    PowerupRules::scoreMultiplier = index != 0;
    // The label is rebuilt after both rules are stored, since its text comes from them.
    if (multiplierItem) multiplierItem->LabelText(MultiplierLabel());
    SyncModEnabled(multiplierItem, PowerupRules::scoreMultiplier, false);
}

void PowerupSettingsPanel::MultiplayerSettingsAction(engine::Interactable&, const engine::InteractableEventArgs&)
{
    // Does nothing until the hook has been given a function.
    if (openSettingsPanel) openSettingsPanel(7);
}

// A standard exception ends in the error log instead of reaching the caller; objects already
// switched by then stay switched.
void PowerupSettingsPanel::ShowEnableButtons()
{
    try {
        if (IsHost()) {
            Show(enableButton, !ModeOn());
            Show(disableButton, ModeOn());
            Show(hostWarningWrap, false);
        } else {
            Show(enableButton, false);
            Show(disableButton, false);
            Show(hostWarningWrap, true);
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error in ShowEnableButtons: ") + e.what());
    }
}

// The host returns at once, as its own presses set the rules. On a guest, SyncAllEnabled ends in a
// SendEvent that does nothing, so receiving a selection never triggers another send.
void PowerupSettingsPanel::SyncPanelAfterEventReceived()
{
    if (IsHost()) return;
    Show(enableButton, false);
    Show(disableButton, false);
    SyncAllEnabled();
    // The multiplier's label carries its bonus, so a changed rule needs new text as well as a new
    // look.
    UpdateStrings();
}

void PowerupSettingsPanel::UpdateStrings()
{
    for (const ItemRow& row : ItemRows()) {
        PowerupModItem* item = this->*row.item;
        if (!item) continue;
        // The multiplier tile skips its row's label key because its text also includes the value.
        item->LabelText(item == multiplierItem ? MultiplierLabel() : LocalisedText::GetString(row.labelKey));
        item->TooltipText(LocalisedText::GetString(row.tooltipKey));
    }
}

void PowerupSettingsPanel::UpdateCategory(PCategory category)
{
    activeCategory = category;
    Show(attacksContainer, category == PCategory::Attacks);
    Show(boostsContainer, category == PCategory::Boosts);
    UpdateButtonFocus();
}

void PowerupSettingsPanel::UpdateButtonFocus()
{
    // Both tabs lose focus before one gains it, so the two are never focused together.
    if (boostsHelper) boostsHelper->Unfocus();
    if (attacksHelper) attacksHelper->Unfocus();
    if (activeCategory == PCategory::Boosts && boostsHelper) boostsHelper->Focus();
    if (activeCategory == PCategory::Attacks && attacksHelper) attacksHelper->Focus();
}

void PowerupSettingsPanel::SendEvent()
{
    if (!IsHost()) return;
    // Without a menu room panel in the scene nothing is sent, and the rules keep their new values.
    if (auto* room = engine::SceneSingletons::Find<MenuRoomPanel>()) room->SendSelectedPowerupsEvent();
}

// The event goes out even when the tile is missing, because the rule behind it may have changed
// all the same.
void PowerupSettingsPanel::SyncModEnabled(PowerupModItem* item, bool enabled, bool supressEvent)
{
    if (item) {
        if (enabled)
            item->SetEnabled();
        else
            item->SetDisabled();
    }
    if (!supressEvent) SendEvent();
}

void PowerupSettingsPanel::SyncAllEnabled()
{
    // Events are held back for each row, so nine tiles cost one event instead of nine.
    for (const ItemRow& row : ItemRows()) SyncModEnabled(this->*row.item, *row.flag, true);
    SendEvent();
}

// Sets looks only: no rule changes and no event is sent, so the caller must send one if the room
// should know.
void PowerupSettingsPanel::EnableDisableAllModItems(bool enable)
{
    for (const ItemRow& row : ItemRows()) {
        PowerupModItem* item = this->*row.item;
        if (!item) continue;
        if (enable)
            item->SetEnabled();
        else
            item->SetDisabled();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupSettingsPanel);

ENGINE_MEMBER_HOOK(orvex::PowerupSettingsPanel, openSettingsPanel);
