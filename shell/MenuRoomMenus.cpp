#include "shell/MenuRoomMenus.h"

#include "charts/PacksProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/XRRig.h"
#include "selection/lists/CoverCells.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/MenuRoomLayout.h"
#include "shell/MenuRoomPackPages.h"
#include "shell/SceneKit.h"
#include "ui/widgets/CurrentTimeHelper.h"
#include "ui/widgets/HandMenuController.h"
#include "ui/widgets/InteractionHelpers.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/ModHomeButton.h"
#include "ui/widgets/VRKey.h"

#include <functional>
#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Key;

using engine::GameObject;
using engine::Vector3;

constexpr float PACK_CELL_WIDTH = 0.4f, PACK_CELL_HEIGHT = 0.1f;
constexpr const char* PACK_LIST = "PackList";
constexpr const char* WALL_CLOCK = "[WallClock]";

GameObject* FindChild(GameObject* parent, const std::string& name)
{
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

// A pack's cell: its face and name, lit while pointed at or while its pack is
// open; the laser's use opens the pack.
GameObject* MakePackCell()
{
    GameObject* cell = GameObject::Create("PackCell");
    auto* item = cell->AddComponent<Util::View::PackListItem>();
    cell->AddComponent<engine::RectTransform>()->sizeDelta = {PACK_CELL_WIDTH, PACK_CELL_HEIGHT};
    cell->AddComponent<engine::Image>()->setColor(SONG_CELL_FACE);
    item->itemImage = Child(cell, "Icon")->AddComponent<engine::Image>();
    // The highlight lies under the name, which stays readable on it.
    item->hoverObject = Child(cell, "Highlight", false);
    item->hoverObject->AddComponent<engine::RectTransform>()->sizeDelta = {PACK_CELL_WIDTH, PACK_CELL_HEIGHT};
    item->hoverObject->AddComponent<engine::Image>()->setColor(SONG_CELL_HIGHLIGHT);
    GameObject* name = Child(cell, "Name");
    name->AddComponent<engine::RectTransform>()->sizeDelta = {PACK_CELL_WIDTH - 0.04f, PACK_CELL_HEIGHT};
    item->nameField = name->AddComponent<engine::Text>();
    item->nameField->fitToRect = true;
    item->nameField->alignment = engine::TextAlignment::Center;
    item->newRibbon = Child(cell, "NewRibbon", false);
    auto* label = item->nameField->gameObject()->AddComponent<engine::Animator>();
    label->stateMachine().AddState("Normal");
    label->stateMachine().AddState("Hover");
    label->stateMachine().AddTransition("", "Hover", "Hover");
    label->stateMachine().SetDefaultState("Normal");
    item->labelAnimator = label;
    cell->AddComponent<engine::BoxCollider>()->SetSize(Vector3(PACK_CELL_WIDTH, PACK_CELL_HEIGHT, 0.02f));
    auto* use = cell->AddComponent<engine::Interactable>();
    use->isUsable = true;
    use->pointerActivatesUseAction = true;
    use->InteractableObjectTouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnTouch(); });
    use->InteractableObjectUntouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnUntouch(); });
    item->interactable = use;
    return cell;
}

void BuildPackList(SongSelectionManager* menu, PacksProvider* packs)
{
    GameObject* object = Child(menu->songSelectionPanel, PACK_LIST);
    auto* list = object->AddComponent<engine::RecycledList>();
    // A row along the panel's top edge, above the song list.
    list->vertical = false;
    list->cellSize = PACK_CELL_WIDTH;
    list->crossCellSize = PACK_CELL_HEIGHT;
    list->spacing = 0.04f;
    list->viewportSize = MENU_PANEL_RIGHT - MENU_PANEL_LEFT;
    list->cellFactory = MakePackCell;
    packs->targetScroll = list;
}

// Keys of the room panel that lead away from it: the stage choice, which
// brings the player back to the room, and the settings.
void BuildRoomPanelKeys(SongSelectionManager* menu)
{
    GameObject* room = menu->multiplayerRoomPanel;
    Key(room, "OpenStageSelectionMenu", "labelStages", [menu] { menu->OpenStageSelectionMenu(); });
    Key(room, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
}

// The hand menu rides on the left controller, its keys a hand's width above
// it, facing the player once the palm is turned up.
void BuildHandMenu(engine::XRRig* rig, SongSelectionManager* menu)
{
    engine::Transform* hand = rig ? rig->controller(engine::HandSide::Left) : nullptr;
    if (!hand) return;
    GameObject* object = GameObject::Create("[HandMenu]");
    object->SetActive(false);
    auto* controller = object->AddComponent<View::HandMenuController>();
    controller->grabbingControllerOrigin = hand;
    controller->VRRigTransform = rig->transform();
    GameObject* wrap = Child(object, "VisibleWrap", false);
    wrap->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    wrap->AddComponent<engine::RectTransform>()->sizeDelta = {0.3f, 0.08f};
    wrap->transform()->SetLocalPosition(Vector3(-0.08f, 0.0f, 0.0f));
    wrap->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -90.0f));
    controller->VisibleWrap = wrap;
    // The panel the gesture brings up takes a touch of the other hand as any
    // prop does; lasers pass through it to its keys.
    wrap->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.3f, 0.08f, 0.01f));
    wrap->SetLayer(engine::Physics::IgnoreRaycastLayer);
    wrap->AddComponent<Util_GestureInteractableObject>();
    VRKey home = VRKey::Make(
        wrap, "OpenHomeMenu", "Home", [menu] { menu->OpenHomeMenu(); }, 0.12f, 0.05f);
    home.object->transform()->SetLocalPosition(Vector3(-0.07f, 0.0f, 0.0f));
    VRKey settings = Key(wrap, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
    settings.object->GetComponent<engine::RectTransform>()->sizeDelta = {0.12f, 0.05f};
    if (auto* box = settings.object->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(0.12f, 0.05f, 0.02f));
    settings.object->transform()->SetLocalPosition(Vector3(0.07f, 0.0f, 0.0f));
    object->SetActive(true);
}

// The home panel's large keys: each grows and sparkles while the laser is
// on it, through a face of its own behind the key (the face takes no laser,
// so the key stays the one the laser uses).
void BuildHomeKeyLooks(SongSelectionManager* menu)
{
    engine::Transform* panel = menu->homePanel->transform();
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        GameObject* key = panel->GetChild(i)->gameObject();
        auto* use = key->GetComponent<engine::Interactable>();
        if (!use) continue;
        GameObject* face = Child(key, "HomeKeyFace");
        face->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.01f));
        auto* look = face->AddComponent<Utils::ModHomeButton>();
        look->targetScale = Vector3(1.1f, 1.1f, 1.1f);
        look->ParticlesGO = Child(face, "Particles", false);
        use->InteractableObjectTouched.Add(
            [look](engine::Interactable&, const engine::InteractableEventArgs&) { look->DoHover(); });
        use->InteractableObjectUntouched.Add(
            [look](engine::Interactable&, const engine::InteractableEventArgs&) { look->DoOut(); });
    }
}

// The clock on the wall above the panels, with the key that switches it
// between the time of day and the time played.
void BuildWallClock(GameObject* root)
{
    GameObject* clock = Child(root, WALL_CLOCK);
    auto* helper = clock->AddComponent<Utils::CurrentTimeHelper>();
    helper->timeField = Child(clock, "Time")->AddComponent<engine::Text>();
    helper->SessionLabel = Child(clock, "SessionLabel", false);
    helper->SessionLabel->AddComponent<engine::Text>()->setText("Session");
    VRKey::Make(
        clock, "TogleTimeDisplay", "Time", [helper] { helper->TogleTimeDisplay(); }, 0.15f, 0.06f);
    helper->Enable();
}

}  // namespace

void BuildMenuRoomWays(engine::XRRig* rig, SongSelectionManager* menu, PacksProvider* packs)
{
    if (!menu) return;
    if (packs && menu->songSelectionPanel) BuildPackList(menu, packs);
    BuildPackPages(menu, packs);
    // Beside the play modes and the stage key, at the panel's right edge.
    if (GameObject* column = FindChild(menu->songSelectionPanel, "ModesRow"))
        VRKey::Make(column, "ShowFavorites", "Favorites", [menu] { menu->ShowFavorites(); });
    if (menu->multiplayerRoomPanel) BuildRoomPanelKeys(menu);
    BuildHandMenu(rig, menu);
    if (menu->homePanel) BuildHomeKeyLooks(menu);
    if (GameObject* root = menu->gameObject()->transform()->parent()
                               ? menu->gameObject()->transform()->parent()->gameObject()
                               : nullptr)
        BuildWallClock(root);
}

void BuildStagePreviewPicture(SongSelectionManager* menu, engine::GameObject* at)
{
    if (!menu || !at) return;
    engine::GameObject* object = Child(at, "StagePicture");
    auto* item = object->AddComponent<Util::View::StageListItem>();
    item->BacgkgroundRenderer = Child(object, "Background")->AddComponent<engine::SpriteRenderer>();
    item->CoverRenderer = Child(object, "Cover")->AddComponent<engine::SpriteRenderer>();
    menu->selectedStagePreviewItem = item;
}

void LayOutMenuRoomWays(SongSelectionManager* menu)
{
    if (!menu || !menu->songSelectionPanel) return;
    if (engine::Transform* room = menu->gameObject()->transform()->parent()) {
        for (std::size_t i = 0; i < room->childCount(); ++i) {
            GameObject* clock = room->GetChild(i)->gameObject();
            if (clock->name() != WALL_CLOCK) continue;
            // High on the wall behind the panels, its key under it.
            clock->transform()->SetPosition(Vector3(0.0f, 2.6f, 2.6f));
            engine::Transform* t = clock->transform();
            for (std::size_t k = 0; k < t->childCount(); ++k)
                if (t->GetChild(k)->gameObject()->name() == "TogleTimeDisplay")
                    t->GetChild(k)->SetLocalPosition(Vector3(0.0f, -0.12f, 0.0f));
        }
    }
    LayOutPackPages(menu);
    engine::Transform* panel = menu->songSelectionPanel->transform();
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        GameObject* child = panel->GetChild(i)->gameObject();
        if (child->name() != PACK_LIST) continue;
        // Above the song list, clear of the panel's top edge.
        child->transform()->SetLocalPosition(Vector3(MENU_PANEL_LEFT, MENU_PANEL_TOP + 0.2f, 0.0f));
        child->transform()->SetLocalScale(Vector3::one);
        // The row its cells fill as it scrolls, from its left end down.
        auto* rect = engine::RectTransform::Of(child);
        rect->pivot = {0.0f, 1.0f};
        rect->sizeDelta = {MENU_PANEL_RIGHT - MENU_PANEL_LEFT, PACK_CELL_HEIGHT};
    }
    HoldWhatTheSongPanelShows(*menu);
}

}  // namespace orvex
