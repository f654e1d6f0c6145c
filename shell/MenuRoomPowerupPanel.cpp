/*
 * Builds the power-up settings panel beside the multiplayer room panel and wires it to the menu.
 * One entry point creates the panel's root, then hangs keys, tabs, two containers of tiles, a host
 * warning and a slide-in under it, storing most of them in the panel component's fields so that
 * the component can drive them. Keys reach their target in two ways: some call a panel method
 * through a callback, others click a button on their own object. Callbacks that can outlive their
 * target hold handles and check them on use.
 */
#include "shell/MenuRoomPowerupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "powerups/PowerupIncompatibleModsPanel.h"
#include "powerups/PowerupModItem.h"
#include "powerups/PowerupSettingsPanel.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/MenuRoomLayout.h"
#include "state/LocalisedText.h"
#include "ui/widgets/LaserClick.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"

#include <string>
#include <tuple>

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;

// A laser key whose use clicks a button on its own object, so the panel
// binds its presses to the button as it does in any scene.
engine::Button* ButtonKey(GameObject* parent, const std::string& name, const std::string& stringId,
                          VRKey* out = nullptr)
{
    // An empty operation still gives the key its pressed look.
    VRKey key = VRKey::Make(parent, name, stringId.empty() ? std::string() : LocalisedText::GetString(stringId), [] {});
    engine::Button* button = key.object->AddComponent<engine::Button>();
    key.object->AddComponent<LaserClick>();
    // Copies the whole key out for callers that need more than the button, such as its object and
    // label.
    if (out) *out = key;
    return button;
}

// Makes one power-up tile from a laser key with a blank label, then fills the item's fields with
// the key's parts and new icon, tooltip and border children.
PowerupModItem* Tile(GameObject* container, const std::string& name)
{
    VRKey key;
    engine::Button* button = ButtonKey(container, name, "", &key);
    auto* item = key.object->AddComponent<PowerupModItem>();
    item->button = button;
    item->label = key.label;
    // The animator is the one the key already carries; none is added here, so this relies on
    // VRKey::Make providing it.
    item->animator = key.object->GetComponent<engine::Animator>();
    item->icon = GameObject::CreateChild(key.object, "Icon")->AddComponent<engine::Image>();
    item->tooltip = GameObject::CreateChild(key.object, "Tooltip")->AddComponent<engine::Text>();
    item->borderOverlay = GameObject::CreateChild(key.object, "Border");
    return item;
}

// The slide-in that offers to switch the power-ups, or the modifiers that
// clash with them, off. It stands under the panel's warning; its keys take
// the laser only while it is slid in, and go once it has slid out.
void IncompatibleModsSlideIn(GameObject* panelRoot)
{
    GameObject* root = GameObject::CreateChild(panelRoot, "IncompatibleModsPanel");
    root->transform()->SetLocalPosition(Vector3(0.0f, -1.1f, 0.0f));
    // The keys get their own child because the animator sits on the root: switching the keys off
    // must not switch off the component that slides them back in.
    GameObject* keys = GameObject::CreateChild(root, "Keys");
    // Starts off to match the default Hide state, so the keys take no laser before the first Show.
    keys->SetActive(false);
    auto* slideIn = root->AddComponent<PowerupIncompatibleModsPanel>();
    auto* animator = root->AddComponent<engine::Animator>();
    constexpr float SLIDE_SECONDS = 0.25f;
    animator->stateMachine().AddState("Hide", SLIDE_SECONDS);
    animator->stateMachine().AddState("Show", SLIDE_SECONDS);
    animator->stateMachine().SetDefaultState("Hide");
    // A handle, not a raw pointer, so an event that fires after the keys are destroyed does
    // nothing.
    const engine::Handle<GameObject> shown(keys);
    // Fires as the slide-in begins, so the keys are visible while they move.
    animator->stateMachine().AddStateEvent("Show", 0.0f, [shown] {
        if (GameObject* k = shown.get()) k->SetActive(true);
    });
    // Fires at the end of Hide, not the start; otherwise the keys would vanish before sliding out.
    animator->stateMachine().AddStateEvent("Hide", 1.0f, [shown] {
        if (GameObject* k = shown.get()) k->SetActive(false);
    });
    slideIn->animator = animator;
    slideIn->disablePowerupsButton = ButtonKey(keys, "DisablePowerupsAction", "powerupsTurnOff");
    slideIn->disableModsButton = ButtonKey(keys, "DisableModsAction", "modifiersTurnOff");
}

}  // namespace

// Does nothing when the menu is null or has no multiplayer room panel. Each call creates a new
// panel, so call it once per room.
void BuildPowerupSettingsPanel(SongSelectionManager* menu)
{
    GameObject* room = menu ? menu->multiplayerRoomPanel : nullptr;
    if (!room) return;
    // The offset is measured from the room panel's origin: were MENU_PANEL_RIGHT 1.0, x would be
    // 2.15, leaving a 0.15 gap beside a panel that reaches 1.0 to its left.
    GameObject* root = GameObject::CreateChild(room, "PowerupSettingsPanel");
    // Beside the room panel's right edge, clear of its own keys.
    root->transform()->SetLocalPosition(Vector3(2.0f * MENU_PANEL_RIGHT + 0.15f, 0.0f, 0.0f));
    auto* panel = root->AddComponent<PowerupSettingsPanel>();
    using P = PowerupSettingsPanel;
    const engine::Handle<P> self(panel);
    // Turns a panel method into a key callback that looks the panel up on each press and skips the
    // call once it is gone.
    const auto action = [self](void (P::*op)()) {
        return [self, op] {
            if (P* p = self.get()) (p->*op)();
        };
    };
    panel->enableButton =
        VRKey::Make(root, "EnableAction", LocalisedText::GetString("powerupsEnable"), action(&P::EnableAction)).object;
    panel->disableButton =
        VRKey::Make(root, "DisableAction", LocalisedText::GetString("powerupsDisable"), action(&P::DisableAction))
            .object;
    // Each tuple pairs a button field with its key name and string id, so both tabs are built
    // alike and stored through the member pointer.
    for (auto [button, name, stringId] : {std::tuple{&P::boostsButton, "Boosts", "powerupBoosts"},
                                          std::tuple{&P::attacksButton, "Attacks", "powerupAttacks"}}) {
        engine::Button* tab = ButtonKey(root, name, stringId);
        auto* helper = tab->gameObject()->AddComponent<NavBarButtonHelper>();
        NavBarButtonHelper::AddFocusState(tab->gameObject()->GetComponent<engine::Animator>());
        helper->animator = tab->gameObject()->GetComponent<engine::Animator>();
        panel->*button = tab;
    }
    // This key has no operation of its own; the panel is handed its Interactable instead.
    VRKey settings = VRKey::Make(root, "MultiplayerSettingsAction", LocalisedText::GetString("labelSettings"), nullptr);
    panel->multiplayerSettingsButtonInteractable = settings.object->GetComponent<engine::Interactable>();
    panel->openSettingsPanel = [menu = engine::Handle<SongSelectionManager>(menu)](int page) {
        if (SongSelectionManager* m = menu.get()) m->OpenSettingsPanel(page);
    };

    // The tiles below the keys; the boosts act on the sender, the attacks on a rival.
    panel->boostsContainer = GameObject::CreateChild(root, "BoostsContainer");
    panel->attacksContainer = GameObject::CreateChild(root, "AttacksContainer");
    // Both containers get the same offset, so boosts and attacks share one area under the tabs.
    for (GameObject* container : {panel->boostsContainer, panel->attacksContainer})
        container->transform()->SetLocalPosition(Vector3(0.0f, -0.3f, 0.0f));
    panel->multiplierItem = Tile(panel->boostsContainer, "ToggleMultiplier");
    panel->shieldItem = Tile(panel->boostsContainer, "ToggleShield");
    panel->warpItem = Tile(panel->attacksContainer, "ToggleWarp");
    panel->colorItem = Tile(panel->attacksContainer, "ToggleColor");
    panel->prismaticItem = Tile(panel->attacksContainer, "TogglePrismatic");
    panel->vanishItem = Tile(panel->attacksContainer, "ToggleVanish");
    panel->smolItem = Tile(panel->attacksContainer, "ToggleSmol");
    panel->enbiggenItem = Tile(panel->attacksContainer, "ToggleEnbiggen");
    panel->zorbitsItem = Tile(panel->attacksContainer, "ToggleZorbits");

    GameObject* warning = GameObject::CreateChild(root, "HostWarning");
    warning->transform()->SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
    warning->AddComponent<engine::Text>()->setText(LocalisedText::GetString("powerupsHostOnly"));
    // Hidden from the start; the panel holds the object so that it can show it.
    warning->SetActive(false);
    panel->hostWarningWrap = warning;

    IncompatibleModsSlideIn(root);
}

}  // namespace orvex
