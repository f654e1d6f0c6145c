/*
 * Builds the colours page's widgets in code: a colours panel, a note texture preview and a badge
 * editor, with one pointer colour picker builder shared by the first and the last. Small helpers
 * create a child object, place it by its centre and give it a rect, a label or a key. The builders
 * hang a controller on an object, store the widgets in its fields and give each key a lambda that
 * calls back into it, so a press goes straight from key to controller. Where a builder makes its
 * own root, that root stays inactive until the fields are filled, an order that edits must keep.
 */
#include "shell/ColoursPageLayout.h"

#include <cmath>
#include <functional>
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
#include "shell/SceneKit.h"
#include "ui/colours/ColorsPanelController.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/colours/PlayerDecalPositionPicker.h"
#include "ui/colours/TexturesPreviewController.h"
#include "ui/widgets/KeyAvailability.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {

using kit::Child;

using engine::GameObject;
using engine::Vector3;

// The colours page stands between the tabs and the navigation bar of a
// 3 m wide menu: the note colours on the left (laid out by the menu), this
// panel in the middle and the note textures on the right.
constexpr float MIDDLE_LEFT = -0.45f;  // the middle column's left edge, 1 m wide
// The middle column ends at -0.45 + 1 = 0.55, which leaves a 0.05 gap here. This column then ends
// at 1.45, just inside the menu's edge at 1.5.
constexpr float RIGHT_LEFT = 0.6f;     // the right column's left edge, 0.85 m wide
// Rows are counted downwards from TOP_ROW by subtracting multiples of ROW. These are the heights
// of row centres, and the title row stands one pitch above the first.
constexpr float TITLE_ROW = 0.7f;
constexpr float TOP_ROW = 0.6f;
constexpr float ROW = 0.1f;
// Less than ROW, so keys on neighbouring rows keep a gap of 0.02.
constexpr float KEY_HEIGHT = 0.08f;

// The position is local to the parent and z is put back to 0. Returning the object lets a call
// wrap Child and go straight on to AddComponent.
GameObject* At(GameObject* object, float x, float y)
{
    object->transform()->SetLocalPosition(Vector3(x, y, 0.0f));
    return object;
}

// A label in its own rect at (x, y): it fits the rect, and the laser passes
// it to whatever key stands under it.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text, float x, float y,
                      float width, float height = 0.06f)
{
    GameObject* object = At(Child(parent, name), x, y);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {width, height};
    auto* label = object->AddComponent<engine::Text>();
    label->raycastTarget = false;
    label->fitToRect = true;
    label->alignment = engine::TextAlignment::Center;
    label->setText(text);
    return label;
}

// A plain image centred at (x, y). Like a caption it lets the laser through, so a swatch laid over
// a box or key doesn't take the press from it.
engine::Image* Swatch(GameObject* parent, const std::string& name, float x, float y, float width, float height)
{
    GameObject* object = At(Child(parent, name), x, y);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {width, height};
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Makes the key first and places it afterwards, since VRKey::Make is given a size but no position.
// Callers keep the returned helper or object only where a controller has a field for it; the other
// keys work through `op` alone.
VRKey KeyAt(GameObject* parent, const std::string& name, const std::string& text, std::function<void()> op, float x,
            float y, float width, float height = KEY_HEIGHT)
{
    VRKey key = VRKey::Make(parent, name, text, std::move(op), width, height);
    At(key.object, x, y);
    return key;
}

// Draws a 16 by 16 grey pattern: 1 gives stripes, 2 gives rings, and any other kind stays plain
// white. Only the brightness varies, so a tint multiplied over it keeps its hue.
std::shared_ptr<engine::Texture> Pattern(int kind)
{
    constexpr int SIZE = 16;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // 7.5 is the middle of the indices 0 to 15, so the rings come out symmetric although
            // no pixel sits exactly at the centre.
            const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float shade = 1.0f;
            // Bands two pixels high: rows 0 and 1 are light, 2 and 3 dark, and so on, giving four
            // light and four dark bands.
            if (kind == 1) shade = (y / 2) % 2 == 0 ? 1.0f : 0.55f;
            // Rings two pixels wide. Pixel (7, 7) is 0.71 from the centre, which halves and
            // truncates to 0, even and light; pixel (10, 7) is 2.55 away, which gives 1, odd and
            // dark.
            if (kind == 2) shade = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 2.0f) % 2 == 0 ? 1.0f : 0.4f;
            texture->SetPixel(x, y, engine::Color(shade, shade, shade, 1));
        }
    texture->Apply();
    return texture;
}

// Returns a new material on every call. The renderers take it through setSharedMaterial, so
// handing one material to two of them would make a colour set on one sample show on the other.
std::shared_ptr<engine::Material> NoteMaterial()
{
    auto material = std::make_shared<engine::Material>("Standard");
    for (const char* colour : {"_Color", "_EmissionColor", "_TintColor"})
        material->SetColor(colour, engine::Color::white);
    return material;
}

}  // namespace

// The picker is left at the parent's origin for the caller to move. It ends active itself, but it
// shows only once its parents are active too.
PointerPicker BuildPointerColorPicker(GameObject* parent, const std::string& typeLabel, const std::string& closeLabel)
{
    PointerPicker built;
    GameObject* object = Child(parent, "ColorPicker");
    // Kept inactive until the image, thumb, fields and keys below are all in place.
    object->SetActive(false);
    auto* picker = object->AddComponent<Utils::ColorPicker>();
    built.picker = picker;
    // The colour image on the left, the two keys of the typed entry at its
    // right, the typed code and the chosen colour under it.
    GameObject* image = At(Child(object, "ColorsImage"), -0.1f, 0.0f);
    // The same 0.4 by 0.2 as the collider below. Change both together, or the area that can be
    // pointed at no longer matches the picture.
    image->AddComponent<engine::RectTransform>()->sizeDelta = {0.4f, 0.2f};
    image->AddComponent<engine::Image>()->setSprite(MenuPanelsContent::PickerColours());
    // The tag is the picker's own constant, so the object and the picker class can't drift apart
    // on its spelling.
    image->SetTag(Utils::ColorPicker::PICKER_TAG);
    image->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.2f, 0.01f));
    picker->spriteImage = image;
    picker->thumb = Child(object, "Thumb")->transform();
    picker->colorPreview = Swatch(object, "Swatch", 0.25f, -0.15f, 0.24f, 0.06f);
    picker->ColorRGBField = Caption(object, "RGB", "", -0.1f, -0.15f, 0.4f);
    picker->colorKeyboardAnchor = At(Child(object, "KeyboardAnchor"), 0.0f, -0.3f);
    // The key is centred at 0.25 and 0.24 wide, so it runs from 0.13 to 0.37 and clears the
    // image's right edge at 0.1. The close key has the same x and stands one row lower.
    built.typeKey = KeyAt(
        object, "ShowRGBColorInput", typeLabel, [picker] { picker->ShowRGBColorInput(); }, 0.25f, 0.05f, 0.24f);
    built.closeKey = KeyAt(
        object, "HideKeyboard", closeLabel, [picker] { picker->HideKeyboard(); }, 0.25f, -0.05f, 0.24f);
    // Each of the two lights only while its press would change something:
    // opening where the keyboard already types here, or closing a keyboard
    // that is not this picker's, would not.
    Utils::KeyAvailability::On(built.typeKey.object, [picker] { return picker->CanOpenTypedEntry(); });
    Utils::KeyAvailability::On(built.closeKey.object, [picker] { return picker->TypingHere(); });
    object->SetActive(true);
    return built;
}

// Each call draws three new textures, so a caller that wants to share them must keep the result.
// The order in the list is the pattern's kind.
std::vector<std::shared_ptr<engine::Texture>> AuthoredNoteTextures() { return {Pattern(0), Pattern(1), Pattern(2)}; }

// Fills the controller from three parallel sets of indices: tabs 0 to 2, colour buttons 0 to 8 and
// the named reset keys. The array entries below are matched by position only, so a reordering has
// to be made in every array that shares the index.
Utils::ColorsPanelController* BuildColorsPanel(GameObject* parent)
{
    using Panel = Utils::ColorsPanelController;
    GameObject* root = Child(parent, "ColorsPanel");
    root->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    // The panel keeps the middle of the page: its three tabs on top, the
    // colours of the open tab under them in pairs (the name's key, its
    // swatch that resets it), the tab's own keys, then its picker.
    static constexpr const char* PANELS[] = {"Controller", "Obstacles", "PointsPromt"};
    static constexpr const char* TAB_TEXTS[] = {"Notes", "Walls", "Prompts"};
    // In the order of ColorButtonType, because the loop below casts its index to that enum. These
    // strings only name the objects; COLOUR_TEXTS holds what the player reads.
    static constexpr const char* COLOURS[] = {"LeftHand",      "RightHand",  "SpecialOne", "SpecialTwo",  "Obstacles",
                                              "PerfectPoints", "GoodPoints", "BadPoints",  "ObstaclesRim"};
    static constexpr const char* COLOUR_TEXTS[] = {
        "Left hand", "Right hand", "One-hand special", "Two-hand special", "Walls", "Perfect",
        "Good",      "Bad",        "Wall rim"};
    for (int i = 0; i < 3; ++i) {
        // Tab centres fall at -0.29, 0.05 and 0.39. At 0.32 wide they fill the column exactly,
        // from -0.45 to 0.55, with gaps of 0.02.
        panel->panelButtons[static_cast<std::size_t>(i)] =
            KeyAt(
                root, std::string("SetActivePanel ") + PANELS[i], TAB_TEXTS[i],
                [panel, i] { panel->SetActivePanel(i); }, MIDDLE_LEFT + 0.16f + 0.34f * static_cast<float>(i),
                TITLE_ROW, 0.32f)
                .helper;
        GameObject* sub = Child(root, PANELS[i]);
        panel->colorPanels[static_cast<std::size_t>(i)] = sub;
        // Each tab has a picker of its own. Only the picker is stored; its two keys go on working
        // through their own lambdas.
        panel->colorPickers[static_cast<std::size_t>(i)] = BuildPointerColorPicker(sub).picker;
        // All three tabs are left closed here; SetActivePanel is what the tab keys call.
        sub->SetActive(false);
    }
    int placed[3] = {0, 0, 0};  // colours already standing on each tab
    for (int b = 0; b < 9; ++b) {
        // GroupOf alone decides the tab, so the colours of one tab need not be neighbours in the
        // enum.
        const int group = static_cast<int>(Panel::GroupOf(static_cast<Panel::ColorButtonType>(b)));
        GameObject* sub = panel->colorPanels[static_cast<std::size_t>(group)];
        // Counts per tab, filling left then right, then the next row. A tab's fourth colour gets
        // slot 3: column 1 and row 1, so x = -0.45 + 0.18 + 0.52 = 0.25 and y = 0.6 - 0.1 = 0.5.
        const int slot = placed[group]++;
        const float x = MIDDLE_LEFT + 0.18f + 0.52f * static_cast<float>(slot % 2);
        const float y = TOP_ROW - ROW * static_cast<float>(slot / 2);
        Panel::ColorButtonComposite& composite = panel->colorButtons[static_cast<std::size_t>(b)];
        composite.SelectButton = KeyAt(
                                     sub, std::string("SetActiveButton ") + COLOURS[b], COLOUR_TEXTS[b],
                                     [panel, b] { panel->SetActiveButton(b); }, x, y, 0.36f)
                                     .helper;
        // KEY_HEIGHT as the width makes this key square. The name's key ends at x + 0.18 and this
        // one spans x + 0.2 to x + 0.28, while the next pair begins at x + 0.34.
        VRKey reset = KeyAt(
            sub, std::string("RestButtonColor ") + COLOURS[b], "", [panel] { panel->RestButtonColor(); }, x + 0.24f, y,
            KEY_HEIGHT);
        composite.ResetButton = reset.helper;
        // The swatch is the reset key's own image, so the colour shows on the key itself rather
        // than on a separate object.
        composite.swatch = reset.object->GetComponent<engine::Image>();
    }
    // Each tab's keys on the first row under its colours.
    GameObject* notes = panel->colorPanels[0];
    // Two rows of colours are reserved above, room for four; a fifth on this tab would land on
    // these keys. The texture row's keys reach down to 0.26, and the picker's image begins at 0.2,
    // so no further row fits between them.
    const float notesRow = TOP_ROW - 2 * ROW, textureRow = TOP_ROW - 3 * ROW;
    panel->resetKeys[Panel::NotesReset] =
        KeyAt(
            notes, "ResetNotes", "Reset", [panel] { panel->ResetNotes(); }, MIDDLE_LEFT + 0.1f, notesRow, 0.2f)
            .helper;
    KeyAt(
        notes, "SwapControlColors", "Swap", [panel] { panel->SwapControlColors(); }, MIDDLE_LEFT + 0.32f, notesRow,
        0.2f);
    KeyAt(
        notes, "SetChromaControll", "Chroma", [panel] { panel->SetChromaControll(true); }, MIDDLE_LEFT + 0.54f,
        notesRow, 0.2f);
    // Created empty and kept in a field, as the other value captions are, so the controller can
    // write to it later.
    panel->chromaControllField = Caption(notes, "ChromaValue", "", MIDDLE_LEFT + 0.76f, notesRow, 0.2f);
    Caption(notes, "TextureCaption", "Texture", MIDDLE_LEFT + 0.15f, textureRow, 0.3f);
    KeyAt(
        notes, "ChangeIdTexture -", "<", [panel] { panel->ChangeIdTexture(-1); }, MIDDLE_LEFT + 0.38f, textureRow,
        0.1f);
    panel->textureIndexField = Caption(notes, "TextureIndex", "", MIDDLE_LEFT + 0.5f, textureRow, 0.1f);
    KeyAt(
        notes, "ChangeIdTexture +", ">", [panel] { panel->ChangeIdTexture(1); }, MIDDLE_LEFT + 0.62f, textureRow, 0.1f);

    GameObject* walls = panel->colorPanels[1];
    // Only one row is reserved for colours here, so this tab has room for two before they meet its
    // keys.
    const float wallsRow = TOP_ROW - ROW;
    panel->resetKeys[Panel::ObstaclesReset] =
        KeyAt(
            walls, "ResetObstacles", "Reset", [panel] { panel->ResetObstacles(); }, MIDDLE_LEFT + 0.1f, wallsRow, 0.2f)
            .helper;
    Caption(walls, "OpacityCaption", "Opacity", MIDDLE_LEFT + 0.37f, wallsRow, 0.26f);
    KeyAt(
        walls, "SetObstacleOpcity -", "-", [panel] { panel->SetObstacleOpcity(false); }, MIDDLE_LEFT + 0.56f, wallsRow,
        0.1f);
    panel->opacityField = Caption(walls, "OpacityValue", "", MIDDLE_LEFT + 0.69f, wallsRow, 0.14f);
    KeyAt(
        walls, "SetObstacleOpcity +", "+", [panel] { panel->SetObstacleOpcity(true); }, MIDDLE_LEFT + 0.82f, wallsRow,
        0.1f);
    panel->resetKeys[Panel::PromptsReset] =
        KeyAt(
            panel->colorPanels[2], "ResetScore", "Reset", [panel] { panel->ResetScore(); }, MIDDLE_LEFT + 0.1f,
            TOP_ROW - 2 * ROW, 0.2f)
            .helper;
    // Each tab's picker under its keys.
    for (Utils::ColorPicker* picker : panel->colorPickers) At(picker->gameObject(), MIDDLE_LEFT + 0.4f, 0.1f);

    // The spinning note under the pickers, the tinted picture behind it.
    panel->textureHover = Swatch(root, "TextureHover", MIDDLE_LEFT + 0.5f, -0.3f, 0.2f, 0.2f);
    // Placed at the same point as the hover picture, below the pickers, whose lowest part ends at
    // 0.1 - 0.18 = -0.08.
    GameObject* preview = At(Child(root, "PreviewNote"), MIDDLE_LEFT + 0.5f, -0.3f);
    panel->noteTransform = preview->transform();
    panel->note = preview->AddComponent<engine::MeshRenderer>();
    panel->note->setSharedMaterial(NoteMaterial());
    panel->resetKeys[Panel::AllReset] =
        KeyAt(
            root, "ResetAllColors", "Reset All", [panel] { panel->ResetAllColors(); }, MIDDLE_LEFT + 0.5f, -0.6f, 0.3f)
            .helper;

    // The same defaults as the menu controller's.
    panel->defaultLeftColor = {0.0f, 0.8745098f, 1.0f, 1.0f};
    panel->defaultRightColor = {0.9254902f, 0.019607844f, 0.4509804f, 1.0f};
    panel->defaultSpecialOneColor = {0.2901961f, 0.7372549f, 0.03137255f, 1.0f};
    panel->defaultSpecialTwoColor = {0.9843137f, 0.6156863f, 0.06666667f, 1.0f};
    panel->defaultOpstacleColor = {0.5372549f, 0.14901961f, 1.0f, 1.0f};
    // A copy of the colour set two lines up, so the two-hand default has to be assigned first. A
    // later change to one field doesn't carry over to the other.
    panel->defaultPerfectColor = panel->defaultSpecialTwoColor;
    panel->defaultGoodColor = engine::Color::white;
    panel->defaultBadColor = engine::Color::white;
    // Comes last, so the panel first becomes active with its widgets and default colours all set.
    root->SetActive(true);
    return panel;
}

// Nothing is returned: the controller lives on the new root and is reached by its keys. The root
// is inactive while it is wired, as in BuildColorsPanel.
void BuildTexturesPreview(GameObject* parent)
{
    GameObject* root = Child(parent, "TexturesPreview");
    root->SetActive(false);
    auto* page = root->AddComponent<Util::View::TexturesPreviewController>();
    // The right of the page: a row a note kind, its name, the texture's
    // number between its two steps and the sample note; the wall and the
    // three prompts under them.
    Caption(root, "Title", "Note textures", RIGHT_LEFT + 0.4f, TITLE_ROW, 0.8f);
    static constexpr const char* KINDS[] = {"LeftNotesRenders", "RightNotesRenders", "OneHandNotesRenders",
                                            "BothHandsNotesRenders"};
    // Names the number's text object, and also serves as the prefix for the names of its caption
    // and its two step keys.
    static constexpr const char* LABELS[] = {"LeftNoteTex", "RightNoteTex", "OneNoteTex", "BothNoteTex"};
    static constexpr const char* NAMES[] = {"Left hand", "Right hand", "One-hand special", "Two-hand special"};
    // One index ties the row together: it picks the names, the renderer and label slots, and the
    // note kind that both keys pass to ChangeIdTexture with a step of -1 or 1.
    for (int kind = 0; kind < 4; ++kind) {
        const float y = TOP_ROW - ROW * static_cast<float>(kind);
        Caption(root, std::string(LABELS[kind]) + " Caption", NAMES[kind], RIGHT_LEFT + 0.17f, y, 0.34f);
        GameObject* sample = At(Child(root, KINDS[kind]), RIGHT_LEFT + 0.76f, y);
        auto* renderer = sample->AddComponent<engine::MeshRenderer>();
        renderer->setSharedMaterial(NoteMaterial());
        page->NotesRenders[static_cast<std::size_t>(kind)] = renderer;
        KeyAt(
            root, std::string(LABELS[kind]) + " -", "<", [page, kind] { page->ChangeIdTexture(kind, -1); },
            RIGHT_LEFT + 0.41f, y, 0.1f);
        page->NoteTexLabels[static_cast<std::size_t>(kind)] =
            Caption(root, LABELS[kind], "", RIGHT_LEFT + 0.52f, y, 0.1f);
        KeyAt(
            root, std::string(LABELS[kind]) + " +", ">", [page, kind] { page->ChangeIdTexture(kind, 1); },
            RIGHT_LEFT + 0.63f, y, 0.1f);
    }
    // The fifth row, just under the four kinds. Its width of 0.32 spans both step keys, from 0.36
    // to 0.68 past the column's left edge.
    page->resetKey = KeyAt(
                         root, "Interface__ResetNotesTexture", "Reset",
                         [page] { page->Interface__ResetNotesTexture(); }, RIGHT_LEFT + 0.52f, TOP_ROW - 4 * ROW, 0.32f)
                         .helper;
    page->WallRenders = At(Child(root, "WallRenders"), RIGHT_LEFT + 0.4f, -0.05f)->AddComponent<engine::MeshRenderer>();
    page->WallRenders->setSharedMaterial(NoteMaterial());
    // Stands exactly where the wall does, but with its own renderer and material, so the rim can
    // take a different colour from the wall.
    page->WallBorderRenderer =
        At(Child(root, "WallBorderRenderer"), RIGHT_LEFT + 0.4f, -0.05f)->AddComponent<engine::MeshRenderer>();
    page->WallBorderRenderer->setSharedMaterial(NoteMaterial());
    // Unlike the number labels, the prompts carry their final text from the start. At 0.26 wide
    // and 0.27 apart, the three share one row.
    page->PerfectPrompt = Caption(root, "PerfectPrompt", "Perfect", RIGHT_LEFT + 0.13f, -0.3f, 0.26f);
    page->GoodPrompt = Caption(root, "GoodPrompt", "Good", RIGHT_LEFT + 0.4f, -0.3f, 0.26f);
    page->BadPrompt = Caption(root, "BadPrompt", "Bad", RIGHT_LEFT + 0.67f, -0.3f, 0.26f);
    root->SetActive(true);
}

// Puts the controller on `page` itself and never switches the page on or off. The caller should
// pass it inactive, or the panel would be live before the fields below are filled.
void BuildDecalPanel(GameObject* page)
{
    // The badge takes the whole page while it shows: the preview (pointed at
    // to move the edited layer) on the left with the line under it, the
    // layer keys, the four steps and the four switches in the middle, the
    // layer's colour picker on the right, Apply and Cancel at the foot.
    auto* panel = page->AddComponent<PlayerDecalPanel>();
    // The badge area is 0.5 wide, from -1.3 to -0.8, which leaves a gap before the middle block at
    // -0.55. That block's layer keys end at 0.56, short of the picker's left edge at 0.7.
    constexpr float BADGE_X = -1.05f, BADGE_Y = 0.35f, STEPS_LEFT = -0.55f;
    panel->panelDecal = PlayerDecal::Create(At(Child(page, "PanelDecal"), BADGE_X, BADGE_Y)->transform());
    // The picker is moved through its object, and At returns that object, so the component has to
    // be fetched from it again.
    panel->colorPicker =
        At(BuildPointerColorPicker(page).picker->gameObject(), 1.0f, 0.55f)->GetComponent<Utils::ColorPicker>();
    GameObject* positions = At(Child(page, "PositionPicker"), BADGE_X, BADGE_Y);
    positions->SetActive(false);
    panel->positionPicker = positions->AddComponent<Utils::PlayerDecalPositionPicker>();
    // Lies over the preview badge with a rect and a collider but no Image, so it takes the
    // pointing while the badge stays visible. The rect and the collider must keep the same size.
    GameObject* badgeImage = Child(positions, "BadgeImage");
    badgeImage->AddComponent<engine::RectTransform>()->sizeDelta = {0.5f, 0.5f};
    badgeImage->SetTag(Utils::PlayerDecalPositionPicker::PICKER_TAG);
    badgeImage->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.01f));
    panel->positionPicker->spriteImage = badgeImage;
    positions->SetActive(true);
    panel->subtitleText = Caption(page, "Subtitle", "", BADGE_X, BADGE_Y - 0.33f, 0.8f);

    static constexpr const char* LAYERS[] = {"btnBackground", "btnBackDecal", "btnFrontDecal", "btnRim"};
    static constexpr const char* LAYER_TEXTS[] = {"Background", "Back icon", "Front icon", "Rim"};
    // The index is the layer number given to SetCurrentElement, 0 for the background to 3 for the
    // rim, so the order of the two arrays matters.
    for (int layer = 0; layer < 4; ++layer)
        KeyAt(
            page, std::string("SetCurrentElement ") + LAYERS[layer], LAYER_TEXTS[layer],
            [panel, layer] { panel->SetCurrentElement(layer); }, STEPS_LEFT + 0.14f + 0.28f * static_cast<float>(layer),
            TITLE_ROW, 0.26f);
    using Step = void (PlayerDecalPanel::*)(bool);
    // Each row drives two keys and one text. Pointers to members let one loop call a different
    // method and fill a different field for each row.
    const struct {
        const char* name;
        const char* caption;
        Step step;
        engine::Text* PlayerDecalPanel::*value;
    } steps[] = {{"ChangeDecal", "Icon", &PlayerDecalPanel::ChangeDecal, &PlayerDecalPanel::decalText},
                 {"ChangeSeason", "Season", &PlayerDecalPanel::ChangeSeason, &PlayerDecalPanel::seasonNameText},
                 {"ChangeRotation", "Rotation", &PlayerDecalPanel::ChangeRotation, &PlayerDecalPanel::rotationText},
                 {"ChangeScale", "Scale", &PlayerDecalPanel::ChangeScale, &PlayerDecalPanel::scaleText}};
    for (int i = 0; i < 4; ++i) {
        const auto& row = steps[i];
        const float y = TOP_ROW - ROW * static_cast<float>(i);
        Caption(page, std::string(row.name) + " Caption", row.caption, STEPS_LEFT + 0.15f, y, 0.3f);
        // The method pointer is copied into the lambda because `steps` is local and gone by the
        // time a key is pressed; capturing `row` by reference would dangle. False steps back, true
        // steps forward.
        KeyAt(
            page, std::string(row.name) + " -", "<", [panel, step = row.step] { (panel->*step)(false); },
            STEPS_LEFT + 0.37f, y, 0.1f);
        panel->*row.value = Caption(page, row.name, "", STEPS_LEFT + 0.6f, y, 0.34f);
        KeyAt(
            page, std::string(row.name) + " +", ">", [panel, step = row.step] { (panel->*step)(true); },
            STEPS_LEFT + 0.83f, y, 0.1f);
    }
    // Looks up by name the keys made in the loop above, so it must run after it. The text has to
    // match the row's name plus " -" or " +", and renaming the row would break the lookup.
    panel->seasonalLeftButton = page->transform()->Find("ChangeSeason -")->gameObject();
    panel->seasonalRightButton = page->transform()->Find("ChangeSeason +")->gameObject();
    // The switches two a row, each a box with its name at its right.
    using Action = void (PlayerDecalPanel::*)();
    const struct {
        const char* name;
        const char* caption;
        Action action;
        engine::Toggle* PlayerDecalPanel::*field;
    } toggles[] = {
        {"ShowToggle", "Show", &PlayerDecalPanel::ShowToggleAction, &PlayerDecalPanel::showToggle},
        {"FlipXToggle", "Mirror", &PlayerDecalPanel::FlipXToggleAction, &PlayerDecalPanel::flipXToggle},
        {"FlipYToggle", "Upside down", &PlayerDecalPanel::FlipYToggleAction, &PlayerDecalPanel::flipYToggle},
        {"SeasonalToggle", "Seasonal", &PlayerDecalPanel::SeasonalAction, &PlayerDecalPanel::seasonalToggle}};
    for (int i = 0; i < 4; ++i) {
        // Two columns, on the rows after the four steps. The last switch, i = 3, gets x = -0.55 +
        // 0.05 + 0.56 = 0.06 and y = 0.6 - 0.5 - 0.03 = 0.07.
        const float x = STEPS_LEFT + 0.05f + 0.56f * static_cast<float>(i % 2);
        const float y = TOP_ROW - ROW * static_cast<float>(4 + i / 2) - 0.03f;
        GameObject* object = At(Child(page, toggles[i].name), x, y);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {0.07f, 0.07f};
        auto* box = object->AddComponent<engine::Image>();
        box->setColor(engine::Color(0.22f, 0.24f, 0.3f, 1.0f));
        auto* toggle = object->AddComponent<engine::Toggle>();
        toggle->targetGraphic = engine::Handle<engine::Graphic>(box);
        // The checkmark is a child smaller than the box and ignores the laser, so pointing at the
        // middle still reaches the box.
        toggle->graphic = engine::Handle<engine::Graphic>(Swatch(object, "Checkmark", 0.0f, 0.0f, 0.045f, 0.045f));
        // The new value is dropped because the panel's actions take no argument. The action is
        // copied for the same reason as the step pointers: `toggles` doesn't outlive this
        // function.
        toggle->onValueChanged.AddListener([panel, action = toggles[i].action](bool) { (panel->*action)(); });
        panel->*toggles[i].field = toggle;
        Caption(page, std::string(toggles[i].name) + " Caption", toggles[i].caption, x + 0.23f, y, 0.36f);
    }
    KeyAt(
        page, "Apply", "Apply", [panel] { panel->Apply(); }, -0.2f, -0.6f, 0.3f);
    // Cancel's helper is kept because the panel has a field for it; Apply needs only its lambda.
    panel->cancelKey = KeyAt(
                           page, "Cancel", "Cancel", [panel] { panel->Cancel(); }, 0.2f, -0.6f, 0.3f)
                           .helper;
}

}  // namespace orvex
