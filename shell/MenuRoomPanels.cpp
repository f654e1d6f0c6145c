#include "shell/MenuRoomPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "selection/colour/ColorPicker.h"
#include "selection/lists/CoverCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "selection/profiles/MenuPanelsContent.h"
#include "selection/profiles/ProfileCells.h"
#include "shell/ColoursPageLayout.h"
#include "shell/MenuRoomLayout.h"
#include "shell/SceneKit.h"
#include "ui/LoopScrollArrowController.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <functional>
#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Key;
using kit::Label;

using engine::GameObject;
using engine::Vector3;

constexpr const char* PLAYLISTS_GROUP = "[PlaylistsPanel]";
constexpr const char* PROFILES_CANVAS = "ModifierProfilesPanel";
constexpr const char* ADD_SONG_KEYS = "PlaylistSongKeys";
// The groups below a panel's top row of keys, and the list beside it.
constexpr float UNDER_TOP_KEYS = -0.45f;
// The profiles canvas stands above the song panel, clear of its keys.
const Vector3 PROFILES_PLACE(0.0f, 1.3f, 0.0f);
// A label fits its rect (metres); the layout below moves and sizes it.
constexpr engine::Vector2 LABEL_SIZE{0.3f, 0.06f};

engine::Image* Picture(GameObject* parent, const std::string& name)
{
    return GameObject::CreateChild(parent, name)->AddComponent<engine::Image>();
}

std::string Call(const std::string& operation, int argument)
{
    return operation + "(" + std::to_string(argument) + ")";
}

GameObject* ChildNamed(GameObject* parent, const std::string& name)
{
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

void Place(GameObject* object, const Vector3& at)
{
    if (object) object->transform()->SetLocalPosition(at);
}

// A label's place and rect (its centre and size), and how its text sits in it.
void Fit(engine::Text* text, const Vector3& centre, engine::Vector2 size,
         engine::TextAlignment alignment = engine::TextAlignment::Center)
{
    if (!text) return;
    Place(text->gameObject(), centre);
    engine::RectTransform::Of(text->gameObject())->sizeDelta = size;
    text->fitToRect = true;
    text->alignment = alignment;
}

void Fit(GameObject* parent, const std::string& name, const Vector3& centre, engine::Vector2 size,
         engine::TextAlignment alignment = engine::TextAlignment::Center)
{
    GameObject* object = ChildNamed(parent, name);
    Fit(object ? object->GetComponent<engine::Text>() : nullptr, centre, size, alignment);
}

// A cover cell of a panel's list: the gradient face, the texture over it,
// the icon or the initial, the name beside them and the highlight behind; the
// laser's use opens the cell's row.
template <class Cell>
GameObject* MakeCoverCell()
{
    constexpr float WIDTH = 0.3f;
    constexpr float HEIGHT = 0.1f;
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<engine::RectTransform>()->sizeDelta = {WIDTH, HEIGHT};
    auto* item = cell->AddComponent<Cell>();
    GameObject* hover = Child(cell, "Highlight", false);
    hover->AddComponent<engine::RectTransform>()->sizeDelta = {WIDTH, HEIGHT};
    hover->AddComponent<engine::Image>()->setColor(SONG_CELL_HIGHLIGHT);
    item->hoverObject = hover;
    item->ColorImage = Picture(cell, "Gradient");
    item->TextureImage = Picture(cell, "Texture");
    item->itemImage = Picture(cell, "Icon");
    // The cover's square on the left, the initial on it, the name beside it.
    constexpr float COVER = HEIGHT - 0.02f;
    const Vector3 coverAt(-WIDTH * 0.5f + 0.01f + COVER * 0.5f, 0.0f, 0.0f);
    for (engine::Image* picture : {item->ColorImage, item->TextureImage, item->itemImage}) {
        Place(picture->gameObject(), coverAt);
        engine::RectTransform::Of(picture->gameObject())->sizeDelta = {COVER, COVER};
    }
    item->iconNameField = Label(cell, "Initial", LABEL_SIZE);
    Fit(item->iconNameField, coverAt, {COVER, COVER * 0.8f});
    engine::Text* name = Label(cell, "Name", LABEL_SIZE);
    const float nameLeft = coverAt.x + COVER * 0.5f + 0.01f, nameWidth = WIDTH * 0.5f - 0.01f - nameLeft;
    Fit(name, Vector3(nameLeft + nameWidth * 0.5f, 0.0f, 0.0f), {nameWidth, HEIGHT - 0.03f},
        engine::TextAlignment::Left);
    item->nameField = name;
    auto* animator = cell->AddComponent<engine::Animator>();
    animator->stateMachine().AddState("Normal");
    animator->stateMachine().AddState("Out");
    animator->stateMachine().AddTransition("", "Out", "Out");
    animator->stateMachine().SetDefaultState("Normal");
    item->animator = animator;
    cell->AddComponent<engine::BoxCollider>()->SetSize(Vector3(WIDTH, HEIGHT, 0.02f));
    auto* use = cell->AddComponent<engine::Interactable>();
    use->isUsable = true;
    use->pointerActivatesUseAction = true;
    use->InteractableObjectTouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->ShowHoverObject(); });
    use->InteractableObjectUntouched.Add(
        [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->HideHoverObject(); });
    item->interactable = use;
    return cell;
}

// A vertical list of cover cells, one per item.
engine::RecycledList* CellList(GameObject* parent, const std::string& name, std::function<GameObject*()> factory)
{
    GameObject* object = Child(parent, name);
    auto* list = object->AddComponent<engine::RecycledList>();
    list->cellSize = 0.1f;
    list->spacing = 0.04f;
    list->viewportSize = 0.5f;
    list->crossCellSize = 0.3f;
    list->cellFactory = std::move(factory);
    // Arrows step the list a page of three at a time.
    auto* arrows = object->AddComponent<LoopScrollArrowController>();
    arrows->loopScroll = list;
    arrows->stepCount = 3;
    arrows->hideArrowsAutomatically = true;
    arrows->upArrowGameObject = Key(object, "ScrollUp", "labelPrevious", [arrows] { arrows->ScrollUp(); }).object;
    arrows->downArrowGameObject = Key(object, "SrollDown", "labelNext", [arrows] { arrows->SrollDown(); }).object;
    return list;
}

// The arrows above and below a list's cells.
void PlaceArrows(GameObject* list)
{
    Place(ChildNamed(list, "ScrollUp"), Vector3(0.15f, 0.1f, 0.0f));
    Place(ChildNamed(list, "SrollDown"), Vector3(0.15f, -0.8f, 0.0f));
}

// The pointer colour picker of a cover editor, laid out as every picker is;
// its two keys read in the menu's language.
Utils::ColorPicker* BuildPicker(GameObject* parent)
{
    PointerPicker built = BuildPointerColorPicker(parent, "labelColorRGB", "labelClose");
    for (const auto& [key, stringId] :
         {std::pair{built.typeKey, "labelColorRGB"}, std::pair{built.closeKey, "labelClose"}}) {
        auto* helper = key.label->gameObject()->AddComponent<LocalizationHelper>();
        helper->m_TextMeshUI = key.label;
        helper->StringID = stringId;
    }
    return built.picker;
}

// The cover editor's previews, swatches, number labels and keys, shared by
// both panels; `panel` is either controller.
template <class Panel>
GameObject* BuildCoverEditor(GameObject* parent, Panel* panel, std::function<void()> keep, std::function<void()> drop)
{
    GameObject* editor = Child(parent, "CoverEditor");
    for (int i = 0; i < 4; ++i) {
        static constexpr const char* COLOUR_IDS[] = {"labelCoverTop", "labelCoverBottom", "labelCoverTexture",
                                                     "labelCoverText"};
        VRKey key = Key(editor, Call("Interface__OnTypeOfColorSelectedChanged", i), COLOUR_IDS[i],
                        [panel, i] { panel->Interface__OnTypeOfColorSelectedChanged(i); });
        panel->cover.colourTypeKeys[i] = key.helper;
        panel->cover.colourSwatches[i] = Picture(key.object, "Swatch");
    }
    Key(editor, "Interface__ChangeSelectedModifiersProfileTexture(false)", "labelPrevious",
        [panel] { panel->Interface__ChangeSelectedModifiersProfileTexture(false); });
    Key(editor, "Interface__ChangeSelectedModifiersProfileTexture(true)", "labelNext",
        [panel] { panel->Interface__ChangeSelectedModifiersProfileTexture(true); });
    Key(editor, "Interface__ChangeSelectedModifiersProfileIcon(false)", "labelPrevious",
        [panel] { panel->Interface__ChangeSelectedModifiersProfileIcon(false); });
    Key(editor, "Interface__ChangeSelectedModifiersProfileIcon(true)", "labelNext",
        [panel] { panel->Interface__ChangeSelectedModifiersProfileIcon(true); });
    Key(editor, "KeepCover", "labelAccept", std::move(keep));
    Key(editor, "DropCover", "labelCancel", std::move(drop));
    panel->cover.gradientPreview = Picture(editor, "GradientPreview");
    panel->cover.texturePreview = Picture(editor, "TexturePreview");
    panel->cover.initialPreview = Label(editor, "InitialPreview", LABEL_SIZE);
    panel->cover.iconPreview = Picture(editor, "IconPreview");
    panel->cover.textureNumberLabel = Label(editor, "TextureNumber", LABEL_SIZE);
    panel->cover.iconNumberLabel = Label(editor, "IconNumber", LABEL_SIZE);
    panel->cover.colorPicker = BuildPicker(editor);
    editor->SetActive(false);
    return editor;
}

void BuildPlaylistsPanel(GameObject* root, SongSelectionManager* menu)
{
    GameObject* view = menu->playlistPanel;
    GameObject* object = Child(root, PLAYLISTS_GROUP, false);
    auto* panel = object->AddComponent<PlaylistManagementController>();
    panel->Pf_CustomProfileTextureOptionsList = MenuPanelsContent::CoverTextures();
    panel->Cp_CustomProfileIconsOptionsList = MenuPanelsContent::CoverIcons();

    Key(view, "Interface__CreateNewPlaylist", "labelNewPlaylist", [panel] { panel->Interface__CreateNewPlaylist(); });
    Key(view, "Interface__SetSongSelectionType(0)", "labelMusicPacks",
        [panel] { panel->Interface__SetSongSelectionType(0); });
    // Its twin lists the playlists: without it a player who has made none
    // yet would find the panel's list empty.
    Key(view, "Interface__SetSongSelectionType(1)", "labelPlaylists",
        [panel] { panel->Interface__SetSongSelectionType(1); });
    panel->cellList = CellList(view, "PlaylistList", MakeCoverCell<Util::View::PlaylistScrollItem>);
    panel->arrows = panel->cellList->gameObject()->GetComponent<LoopScrollArrowController>();
    panel->selectionPlaylists = panel->cellList->gameObject();
    panel->playlistWrapper = Child(view, "PlaylistWrapper");

    GameObject* header = Child(view, "PlaylistHeader", false);
    panel->playlistHeader = header;
    panel->headerGradient = Picture(header, "Gradient");
    panel->headerTexture = Picture(header, "Texture");
    panel->headerIcon = Picture(header, "Icon");
    panel->headerTitle = Label(header, "Initial", LABEL_SIZE);
    panel->playlistNameField = Label(view, "PlaylistName", LABEL_SIZE);
    panel->playlistDescriptionField = Label(view, "PlaylistDescription", LABEL_SIZE);
    panel->nameEditIcon = Child(view, "NameEditIcon", false);
    panel->keyboardAnchor = Child(view, "KeyboardAnchor");

    GameObject* edit = Child(view, "EditControls", false);
    panel->playlistEditControls = edit;
    Key(edit, "Interface__ShowEditPlaylistTitleKeyboard", "labelRename",
        [panel] { panel->Interface__ShowEditPlaylistTitleKeyboard(); });
    Key(edit, "Interface__ShowEditPlaylistDescriptionKeyboard", "labelDescribe",
        [panel] { panel->Interface__ShowEditPlaylistDescriptionKeyboard(); });
    Key(edit, "Interface__ShowCoverEditionPanel", "labelCover", [panel] { panel->Interface__ShowCoverEditionPanel(); });
    Key(edit, "Interface__TryDeleteCurrentCustomSelectedPlaylist", "labelDelete",
        [panel] { panel->Interface__TryDeleteCurrentCustomSelectedPlaylist(); });
    Key(edit, "Interface__TryAddSongsToSelectredPlaylist", "labelAddSongs", [panel, menu] {
        // The songs are chosen on the song panel, shown first: the first
        // song, chosen for the player, then shows there with its preview.
        menu->BackFromPlaylistMenu();
        panel->Interface__TryAddSongsToSelectredPlaylist();
    });

    // Cancel puts the cover back as stored and leaves the editor for the
    // playlist's home, as accept does and as the profiles' cancel does.
    panel->coverEditor = BuildCoverEditor(
        view, panel, [panel] { panel->Interface__SaveCoversAndColorsToPlaylist(); },
        [panel] {
            panel->Interface__ResetSelectedCustomProfileValues(0);
            panel->Interface__OnPlaylistScrollItemClick(panel->currentPlaylistIndex);
        });

    GameObject* prompt = Child(view, "DeletePrompt", false);
    panel->deletePrompt = prompt;
    panel->deletePromptNameLabel = Label(prompt, "Name", LABEL_SIZE);
    Key(prompt, "Interface__DeleteCurrentSelectedPlaylistFromList", "labelDelete",
        [panel] { panel->Interface__DeleteCurrentSelectedPlaylistFromList(); });
    Key(prompt, "Interface__CancelDeletePrompt", "labelCancel", [panel] { panel->Interface__CancelDeletePrompt(); });

    // While a playlist takes songs, the chosen song goes in from the song panel.
    GameObject* songKeys = Child(menu->songSelectionPanel, ADD_SONG_KEYS);
    panel->selectSongKeys = Child(songKeys, "SelectSongKeys", false);
    Key(panel->selectSongKeys, "Interface__OnSongSelectedForPlaylist", "labelAddToPlaylist", [panel, menu] {
        panel->Interface__OnSongSelectedForPlaylist();
        menu->OpenPlaylistMenu();
    });
    panel->removeFromPlaylistKey =
        Key(songKeys, "Interface__TryDeleteSongFromPlaylist", "labelRemoveFromPlaylist", [panel] {
            panel->Interface__TryDeleteSongFromPlaylist();
        }).object;
    panel->removeFromPlaylistKey->SetActive(false);
    object->SetActive(true);
}

void BuildProfilesPanel(GameObject* root, SongSelectionManager* menu)
{
    using P = ProfilesManagementController;
    GameObject* view = Child(menu->songSelectionPanel, PROFILES_CANVAS);
    view->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    view->AddComponent<engine::RectTransform>()->sizeDelta = {2.0f, 1.2f};
    GameObject* object = Child(root, "[ProfilesPanel]", false);
    auto* panel = object->AddComponent<P>();
    panel->defaultModifiersProfiles = MenuPanelsContent::DefaultProfiles();
    panel->md_ModifiersItemList = MenuPanelsContent::ModifierRows();
    panel->cp_CustomProfileTextureOptionsList = MenuPanelsContent::CoverTextures();
    panel->cp_CustomProfileIconsOptionsList = MenuPanelsContent::CoverIcons();

    // The top keys: default profiles, pages, gameplay type and the two creations.
    for (int i = 0; i < static_cast<int>(panel->defaultModifiersProfiles.size()); ++i) {
        VRKey key = VRKey::Make(view, Call("Interface__OnDefaultProfileClick", i),
                                panel->defaultModifiersProfiles[static_cast<std::size_t>(i)].Name.value_or(""),
                                [panel, i] { panel->Interface__OnDefaultProfileClick(i); });
        // The key stays lit while its default profile is the selected one.
        auto* item = key.object->AddComponent<Util::View::ProfileListItem>();
        item->IsDefaultProfileItem = true;
        item->itemIndex = i;
        item->hoverObject = Child(key.object, "Highlight", false);
        item->itemImage = Picture(key.object, "Icon");
    }
    const auto arg = [panel](void (P::*f)(int), int value) { return [panel, f, value] { (panel->*f)(value); }; };
    panel->defaultPageKey = Key(view, "Interface__SetProfilesDisplayed(1)", "labelCustomProfiles",
                                arg(&P::Interface__SetProfilesDisplayed, 1))
                                .object;
    panel->customPageKey = Key(view, "Interface__SetProfilesDisplayed(0)", "labelDefaultProfiles",
                               arg(&P::Interface__SetProfilesDisplayed, 0))
                               .object;
    Key(view, "Interface__SetGamePlayType(0)", "modsRhythmLabel", arg(&P::Interface__SetGamePlayType, 0));
    Key(view, "Interface__SetGamePlayType(1)", "modsForceLabel", arg(&P::Interface__SetGamePlayType, 1));
    panel->editDefaultProfileKey =
        Key(view, "Interface__TryToSaveCustomProfileFromDefault", "labelKeepAsProfile", [panel] {
            panel->Interface__TryToSaveCustomProfileFromDefault();
        }).object;
    Key(view, "Interface__CreateCustomProfile", "labelNewProfile",
        [panel] { panel->Interface__CreateCustomProfile(); });
    panel->headerLabel = Label(view, "Header", LABEL_SIZE);
    panel->headerCopyLabel = Label(view, "HeaderCopy", LABEL_SIZE);
    panel->gameplayTypeLabel = Label(view, "GameplayType", LABEL_SIZE);
    panel->rhythmHeaderIcon = Child(view, "RhythmIcon");
    panel->forceHeaderIcon = Child(view, "ForceIcon");
    panel->defaultPage = Child(view, "DefaultPage");
    panel->customPage = Child(view, "CustomPage", false);
    panel->cellList = CellList(panel->customPage, "CustomProfileList", MakeCoverCell<Util::View::ProfileListItem>);
    panel->arrows = panel->cellList->gameObject()->GetComponent<LoopScrollArrowController>();
    for (int i = 0; i < 3; ++i) panel->notePointLabels[i] = Label(view, Call("NotePoints", i), LABEL_SIZE);

    // The modifiers home: the row pages and their keys, save and reset.
    GameObject* modifiers = Child(view, "ModifiersPanel");
    panel->modifiersPanel = modifiers;
    VRKey reset = Key(modifiers, "Interface__ResetModifiersToDefault", "labelReset",
                      [panel] { panel->Interface__ResetModifiersToDefault(); });
    panel->resetModifiersKey = reset.object;
    panel->resetModifiersKeyLook = reset.helper;
    VRKey save = Key(modifiers, "Interface__SaveModifiersToCustomProfile", "labelSave",
                     [panel] { panel->Interface__SaveModifiersToCustomProfile(); });
    panel->saveToProfileKey = save.object;
    panel->saveToProfileKeyLook = save.helper;
    panel->basicButtons = Key(modifiers, "Interface__SetVisibilityLevel(1)", "labelMoreModifiers",
                              arg(&P::Interface__SetVisibilityLevel, 1))
                              .object;
    panel->extraButtons = Key(modifiers, "Interface__SetVisibilityLevel(0)", "labelBasicModifiers",
                              arg(&P::Interface__SetVisibilityLevel, 0))
                              .object;
    panel->totalSelectedNumber = Label(modifiers, "TotalNumber", LABEL_SIZE);
    panel->totalSelectedLabel = Label(modifiers, "TotalLabel", LABEL_SIZE);
    panel->basicRows = Child(modifiers, "BasicRows");
    panel->extraRows = Child(modifiers, "ExtraRows", false);
    // The first six modifiers on the basic page, the others on the extra one.
    for (int i = 0; i < static_cast<int>(panel->md_ModifiersItemList.size()); ++i) {
        SingleModifier& row = panel->md_ModifiersItemList[static_cast<std::size_t>(i)];
        VRKey key = Key(i < 6 ? panel->basicRows : panel->extraRows, Call("Interface__SetModifierState", i), row.name,
                        arg(&P::Interface__SetModifierState, i));
        auto* cell = key.object->AddComponent<ModifierRowCell>();
        // The modifier's name on the key's upper half, its value and points side by side below.
        constexpr float W = 0.3f - 2.0f * VRKey::LABEL_MARGIN, H = 0.1f;
        Fit(key.label, Vector3(0.0f, H * 0.22f, 0.0f), {W, H * 0.45f});
        cell->valueLabel = Label(key.object, "Value", LABEL_SIZE);
        Fit(cell->valueLabel, Vector3(-W * 0.25f, -H * 0.24f, 0.0f), {W * 0.5f, H * 0.4f});
        cell->valueTextLabel = Label(key.object, "Points", LABEL_SIZE);
        Fit(cell->valueTextLabel, Vector3(W * 0.25f, -H * 0.24f, 0.0f), {W * 0.5f, H * 0.4f});
        cell->border = Child(key.object, "Border", false);
        cell->keyLook = key.helper;
        row.DisplayObject = cell;
    }

    // The custom profile's home: its name, summary and keys.
    GameObject* home = Child(view, "CustomProfileHome", false);
    panel->customProfileHome = home;
    Key(home, "Interface__EditCurrentCustomProfileModifiers", "labelEdit",
        [panel] { panel->Interface__EditCurrentCustomProfileModifiers(); });
    Key(home, "Interface__ShowEditCustomProfileTitleKeyboard", "labelRename",
        [panel] { panel->Interface__ShowEditCustomProfileTitleKeyboard(); });
    Key(home, "Interface__ShowCoverEditionPanel", "labelCover", [panel] { panel->Interface__ShowCoverEditionPanel(); });
    Key(home, "Interface__TryDeleteCurrentCustomSelectedProfile", "labelDelete",
        [panel] { panel->Interface__TryDeleteCurrentCustomSelectedProfile(); });
    panel->profileNameField = Label(home, "Name", LABEL_SIZE);
    panel->nameEditIcon = Child(home, "NameEditIcon");
    panel->homeTotalSelectedNumber = Label(home, "TotalNumber", LABEL_SIZE);
    panel->homeTotalSelectedLabel = Label(home, "TotalLabel", LABEL_SIZE);
    for (int i = 0; i < 2; ++i)
        panel->gameplayTypeIcons[i] = Child(home, Call("TypeIcon", i))->AddComponent<CustomProfileModifierIcon>();
    for (int i = 0; i < P::TOTAL_AMOUNT_MODIFIERS_SUPPORTED; ++i) {
        auto* icon = Child(home, Call("ModifierIcon", i))->AddComponent<CustomProfileModifierIcon>();
        icon->nameLabel = Label(icon->gameObject(), "Name", LABEL_SIZE);
        icon->valueLabel = Label(icon->gameObject(), "Value", LABEL_SIZE);
        panel->modifierSummaryIcons.push_back(icon);
    }
    panel->keyboardAnchor = Child(view, "KeyboardAnchor");

    panel->coverEditor = BuildCoverEditor(
        view, panel, [panel] { panel->Interface__SaveModifiersToCustomProfile(); },
        [panel] { panel->Interface__ResetSelectedCustomProfileValues(0); });

    GameObject* prompt = Child(view, "DeletePrompt", false);
    panel->deletePrompt = prompt;
    panel->deletePromptNameLabel = Label(prompt, "Name", LABEL_SIZE);
    Key(prompt, "Interface__DeleteCurrentSelectedCustomProfileFromList", "labelDelete",
        [panel] { panel->Interface__DeleteCurrentSelectedCustomProfileFromList(); });
    Key(prompt, "CancelDelete", "labelCancel",
        [panel] { panel->Interface__OnCustomProfileClick(panel->currentCustomModifierIndex); });

    // Shown last, with every part set: the selection kept in the settings is
    // restored now. The menu hears of the player's choices from here on.
    object->SetActive(true);
    panel->ProfileModifierClickAction.Add([menu](const SingleModifier& row) { menu->OnModifierItemClicked(row); });
    panel->ProfileItemClickAction.Add([menu](const ModifiersProfile& profile) { menu->OnProfileItemClicked(profile); });
    panel->ProfileGamePlayTypeChanged.Add([menu](GameplayType type) { menu->OnGamepLayTypeChanged(type); });
}

// A key made narrower: its face, the laser's box and its label's rect.
void Narrow(GameObject* key, float width)
{
    if (!key) return;
    auto* rect = engine::RectTransform::Of(key);
    rect->sizeDelta.x = width;
    if (auto* box = key->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(width, rect->sizeDelta.y, 0.02f));
    if (GameObject* label = ChildNamed(key, "Label"))
        engine::RectTransform::Of(label)->sizeDelta.x = width - 2.0f * VRKey::LABEL_MARGIN;
}

// A cover editor, in its group's own plane (its keys' rows start at
// MENU_PANEL_TOP, as every group's): the four colour keys and the accept
// key, the preview at the row's end; under them the texture's and the
// icon's step keys with the number chosen between each pair, and cancel.
// Its colour picker stands under the step keys, on the same canvas, its
// colour image at the rows' left edge.
void LayOutCoverEditor(GameObject* editor)
{
    if (!editor) return;
    // Four colour keys, accept and the preview fit the playlist canvas right of its list.
    constexpr float KEY = 0.26f, STEP = 0.2f, NUMBER = 0.1f, GAP = 0.02f, ROW = 0.14f;
    constexpr float TOP_ROW = MENU_PANEL_TOP - 0.05f, STEP_ROW = TOP_ROW - ROW;
    float x = MENU_PANEL_LEFT;
    const auto put = [editor, &x](const std::string& name, float width, float y) {
        if (GameObject* key = ChildNamed(editor, name)) Place(key, Vector3(x + width * 0.5f, y, 0.0f));
        x += width + GAP;
    };
    for (int i = 0; i < 4; ++i) {
        Narrow(ChildNamed(editor, Call("Interface__OnTypeOfColorSelectedChanged", i)), KEY);
        put(Call("Interface__OnTypeOfColorSelectedChanged", i), KEY, TOP_ROW);
    }
    Narrow(ChildNamed(editor, "KeepCover"), KEY);
    put("KeepCover", KEY, TOP_ROW);
    const Vector3 preview(x + 0.06f, TOP_ROW, 0.0f);
    for (const char* picture : {"GradientPreview", "TexturePreview", "IconPreview"})
        if (GameObject* object = ChildNamed(editor, picture)) {
            Place(object, preview);
            engine::RectTransform::Of(object)->sizeDelta = {0.1f, 0.1f};
        }
    Fit(editor, "InitialPreview", preview, {0.1f, 0.08f});
    x = MENU_PANEL_LEFT;
    for (const char* what : {"Texture", "Icon"}) {
        const std::string step = std::string("Interface__ChangeSelectedModifiersProfile") + what;
        Narrow(ChildNamed(editor, step + "(false)"), STEP);
        put(step + "(false)", STEP, STEP_ROW);
        Fit(editor, std::string(what) + "Number", Vector3(x + NUMBER * 0.5f, STEP_ROW, 0.0f), {NUMBER, 0.06f});
        x += NUMBER + GAP;
        Narrow(ChildNamed(editor, step + "(true)"), STEP);
        put(step + "(true)", STEP, STEP_ROW);
        x += GAP;
    }
    Narrow(ChildNamed(editor, "DropCover"), KEY);
    put("DropCover", KEY, STEP_ROW);
    // The picker's parts reach 0.3 m left of its centre and 0.1 m above it
    // (its colour image, 0.2 m tall): under the step keys, 0.03 m clear.
    constexpr float PICKER_LEFT = 0.3f, PICKER_UP = 0.1f, STEP_KEY_HALF = 0.05f;
    Place(ChildNamed(editor, "ColorPicker"),
          Vector3(MENU_PANEL_LEFT + PICKER_LEFT, STEP_ROW - STEP_KEY_HALF - 0.03f - PICKER_UP, 0.0f));
}

// The profiles canvas's texts, between its two top rows of keys and its
// groups' keys (which stand UNDER_TOP_KEYS lower): the profile's name and
// where it came from on the left, its gameplay type and what the notes are
// worth on the right; each group's count of chosen modifiers beside its
// keys, and the custom profile's name and summary under them.
void LayOutProfileLabels(GameObject* profiles)
{
    if (!profiles) return;
    using A = engine::TextAlignment;
    constexpr float LEFT = MENU_PANEL_LEFT, NAME_WIDTH = 0.9f;
    Fit(profiles, "Header", Vector3(LEFT + NAME_WIDTH * 0.5f, 0.25f, 0.0f), {NAME_WIDTH, 0.07f}, A::Left);
    Fit(profiles, "HeaderCopy", Vector3(LEFT + NAME_WIDTH * 0.5f, 0.175f, 0.0f), {NAME_WIDTH, 0.05f}, A::Left);
    Fit(profiles, "GameplayType", Vector3(0.3f, 0.25f, 0.0f), {0.5f, 0.07f}, A::Left);
    for (int i = 0; i < 3; ++i)
        Fit(profiles, Call("NotePoints", i), Vector3(0.15f + 0.22f * static_cast<float>(i), 0.175f, 0.0f),
            {0.2f, 0.05f});
    // In the groups' own places: their keys' row starts at MENU_PANEL_TOP.
    constexpr float KEYS_MIDDLE = MENU_PANEL_TOP - 0.05f;
    for (const char* group : {"ModifiersPanel", "CustomProfileHome"}) {
        GameObject* object = ChildNamed(profiles, group);
        Fit(object, "TotalNumber", Vector3(0.5f, KEYS_MIDDLE, 0.0f), {0.1f, 0.06f}, A::Right);
        Fit(object, "TotalLabel", Vector3(0.78f, KEYS_MIDDLE, 0.0f), {0.42f, 0.06f}, A::Left);
    }
    GameObject* home = ChildNamed(profiles, "CustomProfileHome");
    Fit(home, "Name", Vector3(LEFT + NAME_WIDTH * 0.5f, KEYS_MIDDLE - 0.12f, 0.0f), {NAME_WIDTH, 0.07f});
    // The summary: a modifier that is on in each cell of rows of four.
    constexpr int COLUMNS = 4;
    constexpr float CELL_WIDTH = (MENU_PANEL_RIGHT - MENU_PANEL_LEFT) / COLUMNS, CELL_HEIGHT = 0.07f;
    for (int i = 0; i < ProfilesManagementController::TOTAL_AMOUNT_MODIFIERS_SUPPORTED; ++i) {
        GameObject* icon = ChildNamed(home, Call("ModifierIcon", i));
        if (!icon) continue;
        Place(icon, Vector3(LEFT + CELL_WIDTH * (static_cast<float>(i % COLUMNS) + 0.5f),
                            KEYS_MIDDLE - 0.22f - CELL_HEIGHT * static_cast<float>(i / COLUMNS), 0.0f));
        Fit(icon, "Name", Vector3(-CELL_WIDTH * 0.15f, 0.0f, 0.0f), {CELL_WIDTH * 0.65f, CELL_HEIGHT - 0.01f},
            A::Right);
        Fit(icon, "Value", Vector3(CELL_WIDTH * 0.33f, 0.0f, 0.0f), {CELL_WIDTH * 0.3f, CELL_HEIGHT - 0.01f}, A::Left);
    }
}

// The playlist canvas's texts: the open playlist's name and description
// right of the list and above its edit keys, the cover editor's numbers,
// and the delete prompt's question under the edit keys.
void LayOutPlaylistLabels(GameObject* playlists)
{
    if (!playlists) return;
    using A = engine::TextAlignment;
    constexpr float LEFT = MENU_PANEL_LEFT + 0.4f, WIDTH = MENU_PANEL_RIGHT - LEFT;
    if (GameObject* header = ChildNamed(playlists, "PlaylistHeader")) {
        Place(header, Vector3(LEFT + 0.05f, 0.3f, 0.0f));
        for (const char* picture : {"Gradient", "Texture", "Icon"})
            if (GameObject* object = ChildNamed(header, picture))
                engine::RectTransform::Of(object)->sizeDelta = {0.1f, 0.1f};
        Fit(header, "Initial", Vector3::zero, {0.1f, 0.08f});
    }
    constexpr float TEXT_LEFT = LEFT + 0.12f, TEXT_WIDTH = MENU_PANEL_RIGHT - TEXT_LEFT;
    Fit(playlists, "PlaylistName", Vector3(TEXT_LEFT + TEXT_WIDTH * 0.5f, 0.33f, 0.0f), {TEXT_WIDTH, 0.07f}, A::Left);
    Fit(playlists, "PlaylistDescription", Vector3(TEXT_LEFT + TEXT_WIDTH * 0.5f, 0.26f, 0.0f), {TEXT_WIDTH, 0.06f},
        A::Left);
    // The edit keys under the name, in rows over the right of the canvas.
    if (GameObject* edit = ChildNamed(playlists, "EditControls")) {
        Place(edit, Vector3::zero);
        LayOutKeyRows(edit, LEFT, 0.18f, MENU_PANEL_RIGHT);
    }
    // The keyboard that renames or describes the playlist opens under the
    // panel and nearer the player, as the search keyboard does, clear of the edit keys.
    Place(ChildNamed(playlists, "KeyboardAnchor"), Vector3(0.0f, -0.65f, -0.3f));
    if (GameObject* prompt = ChildNamed(playlists, "DeletePrompt")) {
        Place(prompt, Vector3::zero);
        Fit(prompt, "Name", Vector3(LEFT + WIDTH * 0.5f, -0.2f, 0.0f), {WIDTH, 0.07f});
        LayOutKeyRows(prompt, LEFT, -0.26f, MENU_PANEL_RIGHT);
    }
}

}  // namespace

void BuildPlaylistsAndProfilesPanels(GameObject* root, SongSelectionManager* menu)
{
    if (!root || !menu || !menu->songSelectionPanel || !menu->playlistPanel) return;
    BuildPlaylistsPanel(root, menu);
    BuildProfilesPanel(root, menu);
}

void LayOutPlaylistsAndProfilesPanels(SongSelectionManager* menu)
{
    if (!menu) return;
    // The playlist canvas: its own keys on top, the list on the left below
    // them, the edit keys, cover editor and prompt right of the list.
    GameObject* playlists = menu->playlistPanel;
    Place(ChildNamed(playlists, "PlaylistList"), Vector3(MENU_PANEL_LEFT, 0.25f, 0.0f));
    PlaceArrows(ChildNamed(playlists, "PlaylistList"));
    Place(ChildNamed(playlists, "CoverEditor"), Vector3(0.4f, UNDER_TOP_KEYS, 0.0f));
    // The add-song keys stand on the song panel under its difficulty and
    // practice keys, beside the song they take, clear of the modifiers panel.
    if (GameObject* keys = ChildNamed(menu->songSelectionPanel, ADD_SONG_KEYS)) {
        constexpr float LEFT = MENU_PANEL_LEFT + SONG_CELL_WIDTH * SONG_LIST_SCALE + 0.1f, Y = -0.5f;
        Place(keys, Vector3::zero);
        GameObject* select = ChildNamed(keys, "SelectSongKeys");
        Place(select, Vector3::zero);
        Place(ChildNamed(select, "Interface__OnSongSelectedForPlaylist"), Vector3(LEFT + 0.15f, Y, 0.0f));
        Place(ChildNamed(keys, "Interface__TryDeleteSongFromPlaylist"), Vector3(LEFT + 0.49f, Y, 0.0f));
    }

    GameObject* profiles = ChildNamed(menu->songSelectionPanel, PROFILES_CANVAS);
    Place(profiles, PROFILES_PLACE);
    for (const char* group : {"ModifiersPanel", "CustomProfileHome", "CoverEditor", "DeletePrompt"})
        Place(ChildNamed(profiles, group), Vector3(0.0f, UNDER_TOP_KEYS, 0.0f));
    if (GameObject* modifiers = ChildNamed(profiles, "ModifiersPanel")) {
        Place(ChildNamed(modifiers, "BasicRows"), Vector3(0.0f, -0.15f, 0.0f));
        Place(ChildNamed(modifiers, "ExtraRows"), Vector3(0.0f, -0.15f, 0.0f));
    }
    // The custom list stands beside the canvas's right edge.
    GameObject* customPage = ChildNamed(profiles, "CustomPage");
    Place(customPage, Vector3(MENU_PANEL_RIGHT + 0.25f, MENU_PANEL_TOP - 0.2f, 0.0f));
    PlaceArrows(ChildNamed(customPage, "CustomProfileList"));
    // The canvas's board holds the list beside it, so its picture shows the list's cells and page keys.
    HoldWhatThePanelShowsOf(profiles, customPage);
    LayOutProfileLabels(profiles);
    LayOutPlaylistLabels(playlists);
    for (GameObject* panel : {profiles, playlists}) LayOutCoverEditor(ChildNamed(panel, "CoverEditor"));
}

}  // namespace orvex
