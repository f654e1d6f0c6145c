/*
 * Builds the object trees of three colour pages in code: it creates the children, adds components,
 * binds keys to controller methods and stores the references the controllers use. Small helpers
 * make the repeated parts and the three Build functions assemble them. The trees are filled while
 * inactive, so a controller does not start with empty references. Keys hold raw pointers to a
 * controller on the same page, and loop indices double as the controllers' slot numbers, so the
 * order of the name tables matters.
 */
#include "ui/colours/ColoursPageLayout.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "multiplayer/PlayerDecal.h"
#include "selection/colour/ColorPicker.h"
#include "selection/profiles/MenuPanelsContent.h"
#include "ui/colours/ColorsPanelController.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/colours/PlayerDecalPositionPicker.h"
#include "ui/colours/TexturesPreviewController.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Child(GameObject* parent, const std::string& name)
{
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

engine::Text* Label(GameObject* parent, const std::string& name)
{
    return Child(parent, name)->AddComponent<engine::Text>();
}

// Draws a 16 by 16 grey pattern: kind 1 gives stripes, kind 2 rings, and other kinds stay plain
// white. The shade goes equally into red, green and blue, so a tint keeps its hue and is only
// darkened.
std::shared_ptr<engine::Texture> Pattern(int kind)
{
    constexpr int SIZE = 16;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Pixels run from 0 to 15, so 7.5 is the middle and the rings are centred between the
            // four inner pixels.
            const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float shade = 1.0f;
            // Bands are two rows high: rows 0 and 1 give 0 and stay white, rows 2 and 3 give 1 and
            // drop to 0.55, row 4 is white again.
            if (kind == 1) shade = (y / 2) % 2 == 0 ? 1.0f : 0.55f;
            // Rings are two pixels wide. At (7, 7) the distance is about 0.71, halved and cut to
            // 0, so white; at (10, 7) it is about 2.55, which gives 1 and the shade 0.4.
            if (kind == 2) shade = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 2.0f) % 2 == 0 ? 1.0f : 0.4f;
            texture->SetPixel(x, y, engine::Color(shade, shade, shade, 1));
        }
    texture->Apply();
    return texture;
}

// Makes a new material on each call; a single shared one would let a colour set for one sample
// show on the others.
std::shared_ptr<engine::Material> NoteMaterial()
{
    auto material = std::make_shared<engine::Material>("Standard");
    for (const char* colour : {"_Color", "_EmissionColor", "_TintColor"}) material->SetColor(colour, engine::Color::white);
    return material;
}

// The picker object stays inactive until its image, thumb, preview, label and keyboard anchor are
// in place, and is switched on last.
Utils::ColorPicker* Picker(GameObject* parent)
{
    GameObject* object = Child(parent, "ColorPicker");
    object->SetActive(false);
    auto* picker = object->AddComponent<Utils::ColorPicker>();
    GameObject* image = Child(object, "ColorsImage");
    image->AddComponent<engine::RectTransform>()->sizeDelta = {0.4f, 0.2f};
    image->AddComponent<engine::Image>()->setSprite(MenuPanelsContent::PickerColours());
    image->SetTag(Utils::ColorPicker::PICKER_TAG);
    // The same 0.4 by 0.2 as the picture, so the area that can be pointed at ends where the
    // colours do.
    image->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.2f, 0.01f));
    picker->spriteImage = image;
    picker->thumb = Child(object, "Thumb")->transform();
    picker->colorPreview = Child(object, "Swatch")->AddComponent<engine::Image>();
    picker->ColorRGBField = Label(object, "RGB");
    picker->colorKeyboardAnchor = Child(object, "KeyboardAnchor");
    VRKey::Make(object, "ShowRGBColorInput", "Color RGB", [picker] { picker->ShowRGBColorInput(); });
    VRKey::Make(object, "HideKeyboard", "Close", [picker] { picker->HideKeyboard(); });
    object->SetActive(true);
    return picker;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture>> AuthoredNoteTextures() { return {Pattern(0), Pattern(1), Pattern(2)}; }

Utils::ColorsPanelController* BuildColorsPanel(GameObject* parent)
{
    using Panel = Utils::ColorsPanelController;
    GameObject* root = Child(parent, "ColorsPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    static constexpr const char* PANELS[] = {"Controller", "Obstacles", "PointsPromt"};
    static constexpr const char* COLOURS[] = {"LeftHand", "RightHand", "SpecialOne", "SpecialTwo", "Obstacles",
                                              "PerfectPoints", "GoodPoints", "BadPoints", "ObstaclesRim"};
    // One index serves the tab key, its sub-panel and its picker, and is passed to SetActivePanel.
    // The keys added further down use colorPanels[0] to [2] directly, so reordering PANELS would
    // put them under the wrong tab.
    for (int i = 0; i < 3; ++i) {
        panel->panelButtons[static_cast<std::size_t>(i)] =
            VRKey::Make(root, std::string("SetActivePanel ") + PANELS[i], PANELS[i], [panel, i] { panel->SetActivePanel(i); }).helper;
        GameObject* sub = Child(root, PANELS[i]);
        panel->colorPanels[static_cast<std::size_t>(i)] = sub;
        panel->colorPickers[static_cast<std::size_t>(i)] = Picker(sub);
        sub->SetActive(false);
    }
    // The index is cast to ColorButtonType, so COLOURS must follow that enum's order. GroupOf
    // decides which sub-panel a colour's keys go to, which is why the sub-panels have to exist
    // first.
    for (int b = 0; b < 9; ++b) {
        GameObject* sub = panel->colorPanels[static_cast<std::size_t>(Panel::GroupOf(static_cast<Panel::ColorButtonType>(b)))];
        Panel::ColorButtonComposite& composite = panel->colorButtons[static_cast<std::size_t>(b)];
        composite.SelectButton =
            VRKey::Make(sub, std::string("SetActiveButton ") + COLOURS[b], COLOURS[b], [panel, b] { panel->SetActiveButton(b); }).helper;
        // This key passes no index, so the panel itself has to know which colour is meant. The
        // label is empty because the key's image doubles as the colour's swatch.
        VRKey reset = VRKey::Make(sub, std::string("RestButtonColor ") + COLOURS[b], "", [panel] { panel->RestButtonColor(); });
        composite.ResetButton = reset.helper;
        composite.swatch = reset.object->GetComponent<engine::Image>();
    }
    VRKey::Make(panel->colorPanels[0], "ResetNotes", "Reset", [panel] { panel->ResetNotes(); });
    VRKey::Make(panel->colorPanels[0], "SwapControlColors", "Swap", [panel] { panel->SwapControlColors(); });
    VRKey::Make(panel->colorPanels[0], "SetChromaControll", "Chroma", [panel] { panel->SetChromaControll(true); });
    panel->chromaControllField = Label(panel->colorPanels[0], "ChromaValue");
    VRKey::Make(panel->colorPanels[0], "ChangeIdTexture -", "<", [panel] { panel->ChangeIdTexture(-1); });
    VRKey::Make(panel->colorPanels[0], "ChangeIdTexture +", ">", [panel] { panel->ChangeIdTexture(1); });
    panel->textureIndexField = Label(panel->colorPanels[0], "TextureIndex");
    VRKey::Make(panel->colorPanels[1], "ResetObstacles", "Reset", [panel] { panel->ResetObstacles(); });
    VRKey::Make(panel->colorPanels[1], "SetObstacleOpcity -", "-", [panel] { panel->SetObstacleOpcity(false); });
    VRKey::Make(panel->colorPanels[1], "SetObstacleOpcity +", "+", [panel] { panel->SetObstacleOpcity(true); });
    panel->opacityField = Label(panel->colorPanels[1], "OpacityValue");
    VRKey::Make(panel->colorPanels[2], "ResetScore", "Reset", [panel] { panel->ResetScore(); });
    VRKey::Make(root, "ResetAllColors", "Reset All", [panel] { panel->ResetAllColors(); });

    GameObject* preview = Child(root, "PreviewNote");
    panel->noteTransform = preview->transform();
    panel->note = preview->AddComponent<engine::MeshRenderer>();
    panel->note->setSharedMaterial(NoteMaterial());
    panel->textureHover = Child(root, "TextureHover")->AddComponent<engine::Image>();

    // The same defaults as the menu controller's.
    panel->defaultLeftColor = {0.0f, 0.8745098f, 1.0f, 1.0f};
    panel->defaultRightColor = {0.9254902f, 0.019607844f, 0.4509804f, 1.0f};
    panel->defaultSpecialOneColor = {0.2901961f, 0.7372549f, 0.03137255f, 1.0f};
    panel->defaultSpecialTwoColor = {0.9843137f, 0.6156863f, 0.06666667f, 1.0f};
    panel->defaultOpstacleColor = {0.5372549f, 0.14901961f, 1.0f, 1.0f};
    // Takes the value set just above, so a change to the second special colour's default changes
    // this one too, and this line has to stay below it.
    panel->defaultPerfectColor = panel->defaultSpecialTwoColor;
    panel->defaultGoodColor = engine::Color::white;
    panel->defaultBadColor = engine::Color::white;
    root->SetActive(true);
    return panel;
}

void BuildTexturesPreview(GameObject* parent)
{
    GameObject* root = Child(parent, "TexturesPreview");
    root->SetActive(false);
    auto* page = root->AddComponent<Util::View::TexturesPreviewController>();
    static constexpr const char* KINDS[] = {"LeftNotesRenders", "RightNotesRenders", "OneHandNotesRenders",
                                            "BothHandsNotesRenders"};
    static constexpr const char* LABELS[] = {"LeftNoteTex", "RightNoteTex", "OneNoteTex", "BothNoteTex"};
    // Kinds 0 to 3 are left, right, one hand and both hands. The number picks the renderer, the
    // label and the first argument of ChangeIdTexture, so KINDS and LABELS must keep the same
    // order.
    for (int kind = 0; kind < 4; ++kind) {
        GameObject* sample = Child(root, KINDS[kind]);
        auto* renderer = sample->AddComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(NoteMaterial());
        page->NotesRenders[static_cast<std::size_t>(kind)] = renderer;
        page->NoteTexLabels[static_cast<std::size_t>(kind)] = Label(root, LABELS[kind]);
        VRKey::Make(root, std::string(LABELS[kind]) + " -", "<", [page, kind] { page->ChangeIdTexture(kind, -1); });
        VRKey::Make(root, std::string(LABELS[kind]) + " +", ">", [page, kind] { page->ChangeIdTexture(kind, 1); });
    }
    page->WallRenders = Child(root, "WallRenders")->AddComponent<engine::MeshRenderer>();
    page->WallRenders->setSharedMaterial(NoteMaterial());
    page->WallBorderRenderer = Child(root, "WallBorderRenderer")->AddComponent<engine::MeshRenderer>();
    page->WallBorderRenderer->setSharedMaterial(NoteMaterial());
    page->PerfectPrompt = Label(root, "PerfectPrompt");
    page->GoodPrompt = Label(root, "GoodPrompt");
    page->BadPrompt = Label(root, "BadPrompt");
    VRKey::Make(root, "Interface__ResetNotesTexture", "Reset", [page] { page->Interface__ResetNotesTexture(); });
    root->SetActive(true);
}

void BuildDecalPanel(GameObject* page)
{
    // The component goes on the page itself, which must still be inactive here: Awake subscribes
    // to colorPicker and positionPicker, and both are set only further down. If Awake ran now it
    // would find them null, and later picks would not reach the panel.
    auto* panel = page->AddComponent<PlayerDecalPanel>();
    panel->panelDecal = PlayerDecal::Create(Child(page, "PanelDecal")->transform());
    panel->colorPicker = Picker(page);
    GameObject* positions = Child(page, "PositionPicker");
    positions->SetActive(false);
    panel->positionPicker = positions->AddComponent<Utils::PlayerDecalPositionPicker>();
    GameObject* badgeImage = Child(positions, "BadgeImage");
    badgeImage->SetTag(Utils::PlayerDecalPositionPicker::PICKER_TAG);
    badgeImage->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.01f));
    panel->positionPicker->spriteImage = badgeImage;
    positions->SetActive(true);

    // The position in this table is the number SetCurrentElement receives, so it has to match the
    // panel's layer order; UpdateSubtitleText indexes the same four names in the same way.
    static constexpr const char* LAYERS[] = {"btnBackground", "btnBackDecal", "btnFrontDecal", "btnRim"};
    for (int layer = 0; layer < 4; ++layer)
        VRKey::Make(page, std::string("SetCurrentElement ") + LAYERS[layer], LAYERS[layer],
                    [panel, layer] { panel->SetCurrentElement(layer); });
    using Step = void (PlayerDecalPanel::*)(bool);
    // Each method becomes two keys: the one ending in "-" calls it with false, the one ending in
    // "+" with true.
    const std::pair<const char*, Step> steps[] = {{"ChangeDecal", &PlayerDecalPanel::ChangeDecal},
                                                  {"ChangeSeason", &PlayerDecalPanel::ChangeSeason},
                                                  {"ChangeRotation", &PlayerDecalPanel::ChangeRotation},
                                                  {"ChangeScale", &PlayerDecalPanel::ChangeScale}};
    for (const auto& [name, step] : steps) {
        // The binding is copied into a new capture because C++17 lambdas cannot capture a
        // structured binding by name.
        VRKey::Make(page, std::string(name) + " -", "<", [panel, step = step] { (panel->*step)(false); });
        VRKey::Make(page, std::string(name) + " +", ">", [panel, step = step] { (panel->*step)(true); });
    }
    // The two season keys are found by the object names made in the loop above, so a rename there
    // has to be made here too.
    panel->seasonalLeftButton = page->transform()->Find("ChangeSeason -")->gameObject();
    panel->seasonalRightButton = page->transform()->Find("ChangeSeason +")->gameObject();
    panel->decalText = Label(page, "DecalName");
    panel->seasonNameText = Label(page, "SeasonName");
    panel->rotationText = Label(page, "Rotation");
    panel->scaleText = Label(page, "Scale");
    panel->subtitleText = Label(page, "Subtitle");
    using Action = void (PlayerDecalPanel::*)();
    const std::pair<const char*, Action> toggles[] = {{"ShowToggle", &PlayerDecalPanel::ShowToggleAction},
                                                      {"FlipXToggle", &PlayerDecalPanel::FlipXToggleAction},
                                                      {"FlipYToggle", &PlayerDecalPanel::FlipYToggleAction},
                                                      {"SeasonalToggle", &PlayerDecalPanel::SeasonalAction}};
    // Addresses of the panel's fields, in the same order as the table above, so entry i of both
    // means the same toggle.
    engine::Toggle** fields[] = {&panel->showToggle, &panel->flipXToggle, &panel->flipYToggle, &panel->seasonalToggle};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* toggle = Child(page, toggles[i].first)->AddComponent<engine::Toggle>();
        // The new value is ignored; the show and flip handlers read isOn from the panel's own
        // toggle fields.
        toggle->onValueChanged.AddListener([panel, action = toggles[i].second](bool) { (panel->*action)(); });
        *fields[i] = toggle;
    }
    VRKey::Make(page, "Apply", "Apply", [panel] { panel->Apply(); });
    VRKey::Make(page, "Cancel", "Cancel", [panel] { panel->Cancel(); });
}

}  // namespace orvex
