/*
 * Assembles two pieces of the room's player UI as object trees in code: the row that stands as a
 * template for the player list, and the panel for a single player's settings. Both builders use
 * the same small helpers, which create a child, add the component and hand back the pointer that
 * goes straight into a field of the row or panel component. The root is inactive while its
 * component is added and its fields are filled. The row is returned still inactive, whereas the
 * panel gets its earlier active state back at the end. The caller receives raw pointers into the
 * built tree.
 */
#include "shell/RoomPlayerRowLayout.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerPlayerSettings.h"
#include "shell/SceneKit.h"

namespace orvex {

namespace {

using kit::Child;

// Returns the component rather than its object, so the result can be assigned directly to a text
// field of the row or panel.
engine::Text* TextAt(engine::GameObject* parent, const char* name, const engine::Vector3& at)
{
    return Child(parent, name, at)->AddComponent<engine::Text>();
}

// A hidden icon the row shows for a player's state.
engine::GameObject* Mark(engine::GameObject* row, const char* name, float x)
{
    // The icon starts inactive, so a fresh row shows no crown, ready or missing-song mark until
    // something switches one on.
    auto* go = Child(row, name, engine::Vector3(x, 0, 0));
    go->AddComponent<engine::Image>();
    go->SetActive(false);
    return go;
}

// A plain button with its image as the graphic it tints.
engine::Button* ButtonAt(engine::GameObject* parent, const char* name, const engine::Vector3& at)
{
    // The image has to exist before the button can point at it through targetGraphic, hence the
    // order here.
    auto* go = Child(parent, name, at);
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace

engine::GameObject* BuildMultiplayerPlayerRowTemplate(engine::Transform* parent)
{
    auto* row = engine::GameObject::Create("MultiplayerPlayerItem");
    row->transform()->SetParent(parent, false);
    // Inactive before its components wake: the template itself never refreshes.
    row->SetActive(false);
    auto* item = row->AddComponent<MultiplayerPlayerItem>();
    // The row's parts sit on one line, so an offset along x is enough to place them.
    auto x = [](float at) { return engine::Vector3(at, 0, 0); };
    item->stateImage = row->AddComponent<engine::Image>();
    item->numberField = TextAt(row, "Number", x(0.0f));
    item->nameField = TextAt(row, "Name", x(0.3f));
    item->scoreField = TextAt(row, "Score", x(2.4f));
    item->hostIcon = Mark(row, "Crown", 2.0f);
    item->readyIcon = Mark(row, "Ready", 2.1f);
    // Shares the offset 2.1 with the ready icon: the two marks take the same place in the row, so
    // showing both at once would overlap them.
    item->missingSongIcon = Mark(row, "MissingSong", 2.1f);
    item->muteIcon = Child(row, "MuteIcon", x(2.9f))->AddComponent<engine::Image>();
    item->settingsButton = ButtonAt(row, "SettingsButton", x(3.2f));
    item->changeHostButton = ButtonAt(row, "ChangeHostButton", x(3.5f));
    // The four moderation buttons hang under one object that starts inactive, so a single switch
    // on ownerControls shows or hides them together. Their offsets start again at 0.0 inside this
    // group.
    auto* owner = Child(row, "OwnerControls", x(3.8f));
    owner->SetActive(false);
    item->ownerControls = owner;
    item->kickButton = ButtonAt(owner, "KickButton", x(0.0f));
    item->banButton = ButtonAt(owner, "BanButton", x(0.3f));
    item->globalMuteButton = ButtonAt(owner, "GlobalMuteButton", x(0.6f));
    // Placed at 0.6 like the global mute button, since the two are opposite halves of one control.
    item->globalUnmuteButton = ButtonAt(owner, "GlobalUnmuteButton", x(0.6f));
    item->mutedSprite = std::make_shared<engine::Sprite>();
    item->mutedSprite->name = "Muted";
    item->unmutedSprite = std::make_shared<engine::Sprite>();
    item->unmutedSprite->name = "Unmuted";
    return row;
}

// With a null parent the panel stays a root object of its own.
MultiplayerPlayerSettings* BuildMultiplayerPlayerSettingsPanel(engine::Transform* parent)
{
    auto* root = engine::GameObject::Create("MultiplayerPlayerSettings");
    if (parent) root->transform()->SetParent(parent, false);
    // The parts first: the panel takes its room-mute objects when it wakes.
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    auto* panel = root->AddComponent<MultiplayerPlayerSettings>();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->stateMachine().AddState("Hide", 0.25f);
    animator->stateMachine().AddState("Show", 0.25f);
    panel->animator = animator;
    panel->playerNameField = TextAt(root, "PlayerName", {0, 0.6f, 0});
    panel->muteButton = ButtonAt(root, "MuteButton", {-0.6f, 0.2f, 0});
    // A separate image below the button, so a change of the muted or unmuted sprite leaves the
    // button's own tinted graphic alone.
    panel->muteImage = Child(panel->muteButton->gameObject(), "MuteImage")->AddComponent<engine::Image>();
    panel->mutedSprite = std::make_shared<engine::Sprite>();
    panel->mutedSprite->name = "Muted";
    panel->unmutedSprite = std::make_shared<engine::Sprite>();
    panel->unmutedSprite->name = "Unmuted";
    panel->volumeDownButton = ButtonAt(root, "VolumeDownButton", {-0.2f, 0.2f, 0});
    panel->volumeField = TextAt(root, "Volume", {0.1f, 0.2f, 0});
    panel->volumeUpButton = ButtonAt(root, "VolumeUpButton", {0.4f, 0.2f, 0});
    panel->defaultButton = ButtonAt(root, "DefaultButton", {0.7f, 0.2f, 0});
    panel->globalMuteButton = ButtonAt(root, "GlobalMuteButton", {-0.3f, -0.2f, 0});
    // Same position as the global mute button; as in the row, the pair shares one place.
    panel->globalUnmuteButton = ButtonAt(root, "GlobalUnmuteButton", {-0.3f, -0.2f, 0});
    panel->banButton = ButtonAt(root, "BanButton", {0.3f, -0.2f, 0});
    panel->closeButton = ButtonAt(root, "CloseButton", {0.8f, 0.6f, 0});
    // The question and its two buttons hang under this wrap, so they can be shown or hidden as
    // one.
    auto* confirm = Child(root, "ConfirmBan", false);
    panel->confirmBanWrap = confirm;
    panel->confirmText = TextAt(confirm, "ConfirmText", {0, 0.2f, 0});
    panel->confirmBanButton = ButtonAt(confirm, "ConfirmBanButton", {-0.3f, -0.2f, 0});
    panel->cancelBanButton = ButtonAt(confirm, "CancelBanButton", {0.3f, -0.2f, 0});
    // Restores the state read before the parts were added. If the object was active, this is where
    // the panel wakes, with its fields already set.
    root->SetActive(wasActive);
    return panel;
}

}  // namespace orvex
