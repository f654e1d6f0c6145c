#include "shell/MenuRoomModifiersPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/ModItem.h"
#include "modes/Modifiers.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/SceneKit.h"
#include "ui/pause/AutoEnablerButtons.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/NavBarHelper.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvex {

namespace {

using kit::Child;

using engine::GameObject;
using engine::Vector3;

constexpr float ROW_HEIGHT = 0.08f;
constexpr float STEP_KEY = 0.08f;

// One modifier: its row (marked while changed), its text, and the keys that
// step it down and up.
struct ModifierRow {
    const char* name;
    std::vector<engine::Text*> Modifiers::*labels;
    void (Modifiers::*step)(bool);
};

// The keys that step note speed down: the slowest speed has none below it.
using SlowerKeys = std::vector<Utils::VRTKButtonHelper*>;

void Row(GameObject* panel, Modifiers* modifiers, const ModifierRow& what, int index, SlowerKeys& slower)
{
    GameObject* row = Child(panel, what.name);
    row->transform()->SetLocalPosition(Vector3(0.0f, 0.4f - ROW_HEIGHT * static_cast<float>(index), 0.0f));
    auto* item = row->AddComponent<ModItem>();
    item->border = Child(row, "Border", false);
    // The text two levels under its row, where the panel looks for the row's mark.
    GameObject* wrap = Child(row, "LabelWrap");
    GameObject* label = Child(wrap, "Label");
    // Between the step keys, clear of them.
    label->AddComponent<engine::RectTransform>()->sizeDelta = {0.5f, ROW_HEIGHT};
    auto* text = label->AddComponent<engine::Text>();
    text->fitToRect = true;
    text->alignment = engine::TextAlignment::Center;
    (modifiers->*what.labels).push_back(text);
    const auto step = what.step;
    VRKey down = VRKey::Make(
        row, std::string(what.name) + "(false)", "<", [modifiers, step] { (modifiers->*step)(false); }, STEP_KEY,
        0.06f);
    down.object->transform()->SetLocalPosition(Vector3(-0.3f, 0.0f, 0.0f));
    if (step == &Modifiers::UpdateSpeed) slower.push_back(down.helper);
    VRKey up = VRKey::Make(
        row, std::string(what.name) + "(true)", ">", [modifiers, step] { (modifiers->*step)(true); }, STEP_KEY, 0.06f);
    up.object->transform()->SetLocalPosition(Vector3(0.3f, 0.0f, 0.0f));
}

void Rows(GameObject* panel, Modifiers* modifiers, const std::vector<ModifierRow>& rows, SlowerKeys& slower)
{
    for (std::size_t i = 0; i < rows.size(); ++i) Row(panel, modifiers, rows[i], static_cast<int>(i), slower);
}

// The force and endurance panels' normal and challenge keys: the chosen one is greyed out.
void SubModeKeys(GameObject* panel, const std::function<void(int)>& setSubMode, int rowsAbove)
{
    GameObject* holder = Child(panel, "SubModes", false);
    holder->transform()->SetLocalPosition(Vector3(0.0f, 0.4f - ROW_HEIGHT * static_cast<float>(rowsAbove), 0.0f));
    auto* keys = holder->AddComponent<AutoEnablerButtons>();
    VRKey normal = VRKey::Make(
        holder, "SetTrackModifierSubMode(0)", "Normal", [setSubMode] { setSubMode(0); }, 0.25f, 0.06f);
    normal.object->transform()->SetLocalPosition(Vector3(-0.15f, 0.0f, 0.0f));
    VRKey challenge = VRKey::Make(
        holder, "SetTrackModifierSubMode(1)", "Challenge", [setSubMode] { setSubMode(1); }, 0.25f, 0.06f);
    challenge.object->transform()->SetLocalPosition(Vector3(0.15f, 0.0f, 0.0f));
    keys->normal = normal.helper;
    keys->challenge = challenge.helper;
    holder->SetActive(true);
}

}  // namespace

Modifiers* BuildModifierRows(GameObject* object, const ModifierPanelActions& actions)
{
    object->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    object->AddComponent<engine::RectTransform>()->sizeDelta = {0.9f, 1.0f};
    auto* modifiers = object->AddComponent<Modifiers>();
    const std::function<void(int)> setMode = actions.setMode;

    // The navigation bar's two entries, the rhythm and the force modifiers.
    GameObject* nav = Child(object, "NavBar");
    nav->transform()->SetLocalPosition(Vector3(0.0f, 0.48f, 0.0f));
    std::vector<engine::Handle<engine::Animator>> tabs;
    const char* TAB_MODES[] = {"Rhythm", "Force"};
    for (int i = 0; i < 2; ++i) {
        const int mode = i == 0 ? 0 : 1;
        VRKey tab = VRKey::Make(
            nav, std::string("SetTrackModifierMode(") + std::to_string(mode) + ")", TAB_MODES[i],
            [setMode, mode] { setMode(mode); }, 0.3f, 0.06f);
        tab.object->transform()->SetLocalPosition(Vector3(i == 0 ? -0.17f : 0.17f, 0.0f, 0.0f));
        auto* animator = tab.object->GetComponent<engine::Animator>();
        NavBarButtonHelper::AddFocusState(animator);
        tab.object->AddComponent<NavBarButtonHelper>()->animator = animator;
        tabs.emplace_back(animator);
    }
    // The bar marks the entry used, and the panel marks its mode's entry as it shows.
    auto* bar = nav->AddComponent<NavBarHelper>();
    bar->multiButtonWrapperGameObject = nav;
    // Handles: the focus is posted, and may run after the room is gone.
    modifiers->focusNavigation = [bar = engine::Handle<NavBarHelper>(bar), tabs](bool rhythm) {
        if (bar) bar->SetFocus((rhythm ? tabs[0] : tabs[1]).get());
    };

    modifiers->HomePanel = Child(object, "HomePanel");
    modifiers->ModesPanel = Child(object, "ModesPanel");
    modifiers->NormalPanel = Child(object, "NormalPanel");
    modifiers->BoxingPanel = Child(object, "BoxingPanel");
    modifiers->EndurancePanel = Child(object, "EndurancePanel");
    using M = Modifiers;
    const std::vector<ModifierRow> rhythm = {
        {"UpdateAccuracity", &M::AccurarcityLabel, &M::UpdateAccuracity},
        {"UpdateFailMode", &M::NotFailLabel, &M::UpdateFailMode},
        {"UpdateNoteSize", &M::NoteSizeLabel, &M::UpdateNoteSize},
        {"UpdateSpeed", &M::SpeedLabel, &M::UpdateSpeed},
        {"UpdateObstacles", &M::ObsctaclesLabel, &M::UpdateObstacles},
        {"UpdateSuddenDeath", &M::SuddenLabel, &M::UpdateSuddenDeath},
        {"UpdateHoloMode", &M::HoloModeLabel, &M::UpdateHoloMode},
        {"UpdateRainbowMode", &M::RainbowModeLabel, &M::UpdateRainbowMode},
        {"UpdateColliderSize", &M::CollidersSizeLabel, &M::UpdateColliderSize},
        {"UpdateGridScale", &M::GridScaleLabel, &M::UpdateGridScale},
    };
    const std::vector<ModifierRow> force = {
        {"UpdatePunch", &M::PunchLabel, &M::UpdatePunch},
        {"UpdateFailMode", &M::NotFailLabel, &M::UpdateFailMode},
        {"UpdateNoteSize", &M::NoteSizeLabel, &M::UpdateNoteSize},
        {"UpdateSpeed", &M::SpeedLabel, &M::UpdateSpeed},
        {"UpdateObstacles", &M::ObsctaclesLabel, &M::UpdateObstacles},
        {"UpdateSuddenDeath", &M::SuddenLabel, &M::UpdateSuddenDeath},
    };
    SlowerKeys slower;
    Rows(modifiers->NormalPanel, modifiers, rhythm, slower);
    Rows(modifiers->EndurancePanel, modifiers, rhythm, slower);
    SubModeKeys(modifiers->EndurancePanel, actions.setSubMode, static_cast<int>(rhythm.size()));
    Rows(modifiers->BoxingPanel, modifiers, force, slower);
    modifiers->rowsRefreshed = [modifiers, slower] {
        for (Utils::VRTKButtonHelper* key : slower) {
            if (modifiers->currSpeed > 0)
                key->SetActive();
            else
                key->SetInactive();
        }
    };
    SubModeKeys(modifiers->BoxingPanel, actions.setSubMode, static_cast<int>(force.size()));

    // What the notes are worth with the choice, under the rows.
    GameObject* points = Child(object, "Points");
    points->transform()->SetLocalPosition(Vector3(0.0f, -0.46f, 0.0f));
    // A note, a one-hand special and a two-hand special side by side, each in its third of the row.
    const std::pair<const char*, engine::Text * Modifiers::*> values[] = {{"NormalNote", &M::NormalNoteValueField},
                                                                          {"OneHandSpecial", &M::Spc1ValueField},
                                                                          {"TwoHandSpecial", &M::Spc2ValueField}};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* field = Child(points, values[i].first);
        field->transform()->SetLocalPosition(Vector3(-0.28f + 0.28f * static_cast<float>(i), 0.0f, 0.0f));
        field->AddComponent<engine::RectTransform>()->sizeDelta = {0.26f, ROW_HEIGHT};
        auto* text = field->AddComponent<engine::Text>();
        text->fitToRect = true;
        text->alignment = engine::TextAlignment::Center;
        modifiers->*values[i].second = text;
    }
    modifiers->saveSettings = actions.save;
    modifiers->menuNoteColours = actions.noteColours;
    return modifiers;
}

void BuildModifiersPanel(SongSelectionManager* menu)
{
    if (!menu || !menu->songSelectionPanel) return;
    // It shows and hides with the song panel, where the mode keys are.
    GameObject* object = Child(menu->songSelectionPanel, "ModifiersPanel", false);
    ModifierPanelActions actions;
    actions.setMode = [menu](int mode) { menu->SetTrackModifierMode(mode); };
    actions.setSubMode = [menu](int mode) { menu->SetTrackModifierSubMode(mode); };
    actions.save = [menu] { menu->SaveSystemSettings(); };
    actions.noteColours = [menu]() -> std::optional<std::array<engine::Color, 4>> {
        return std::array<engine::Color, 4>{menu->DefaultIndicatorColorLeft, menu->DefaultIndicatorColorRight,
                                            menu->OneHandSpecialIndicatorColor, menu->TwoHandSpecialIndicatorColor};
    };
    BuildModifierRows(object, actions);
    // Beside the song panel on the player's right, clear of its mode column.
    object->transform()->SetPosition(Vector3(2.4f, 1.4f, 2.0f));
    // A mode key of the song panel shows that mode's modifiers.
    menu->setModifiersActivePanel = [] { Modifiers::SetActivePanel(); };
    object->SetActive(true);
}

}  // namespace orvex
