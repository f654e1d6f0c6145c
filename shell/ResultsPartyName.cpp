#include "shell/ResultsPartyName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/LastPartyModeUserItem.h"
#include "notes/LastPartyModeUsersView.h"
#include "notes/PartyModeKeyboard.h"
#include "ui/widgets/VRKey.h"

namespace orvex {

namespace {

// The name buttons are laid out in the view's own units, 4.35 apart; the
// view's scale brings a row of five to the keyboard's width.
constexpr float VIEW_SCALE = 0.1f;
constexpr float BUTTON_WIDTH = 4.0f, BUTTON_HEIGHT = 2.0f;

LastPartyModeUserItem* NameButtonTemplate()
{
    auto* holder = engine::GameObject::CreateTemplate("Party Name Buttons");
    VRKey key = VRKey::Make(holder, "Party Name", "", nullptr, BUTTON_WIDTH, BUTTON_HEIGHT);
    auto* item = key.object->AddComponent<LastPartyModeUserItem>();
    item->label = key.label;
    item->interactable = key.object->GetComponent<engine::Interactable>();
    return item;
}

}  // namespace

void BuildPartyNameKeyboard(engine::GameObject* root, Game_ScoreSceneController& controller)
{
    auto* object = engine::GameObject::CreateChild(root, "[PartyModeKeyboard]");
    auto* keyboard = object->AddComponent<PartyModeKeyboard>();
    keyboard->keyboardAnchor = engine::GameObject::CreateChild(object, "KeyboardAnchor");
    auto* wrap = engine::GameObject::CreateChild(object, "Wrap");
    wrap->AddComponent<engine::Image>()->setColor(engine::Color(0, 0, 0, 0.6f));
    keyboard->wrap = wrap;
    keyboard->field = engine::GameObject::CreateChild(wrap, "Field")->AddComponent<engine::Text>();

    // On the backdrop: the names show with the keyboard and go with it.
    auto* names = engine::GameObject::CreateChild(wrap, "LastPartyModeUsers");
    names->transform()->SetLocalPosition(engine::Vector3(-0.87f, -0.3f, 0));
    names->transform()->SetLocalScale(engine::Vector3::one * VIEW_SCALE);
    auto* view = names->AddComponent<LastPartyModeUsersView>();
    view->buttonTemplate = NameButtonTemplate();
    view->sceneController = &controller;
    controller.lastPartyModeUsersView = view;
}

}  // namespace orvex
