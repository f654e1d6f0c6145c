/*
 * Builds the pause menu in code: its canvas, settings pages, tab strip, game-over page, bars and
 * rows of keys and labels. BuildPauseMenu creates the objects with the root inactive, keeps many
 * of them in fields of Game_PauseMenu, then calls the row functions, which add keys whose
 * listeners call back into the menu. Rows lays out a page from the top down and returns the value
 * label of a row, which the menu keeps in a field. Pages are addressed by number, so PAGE_NAMES,
 * m_menuPanels and the numbers given to Rows have to agree.
 */
#include "shell/PauseMenuLayout.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ColoursPageLayout.h"
#include "shell/LatencyPanelLayout.h"
#include "shell/PracticePanelLayout.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "ui/Util_ColorPicker.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseBodyRows.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/pause/PauseOtherRows.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/KeyAvailability.h"
#include "ui/widgets/UITabNavigator.h"

namespace orvex {

namespace {

// The settings pages by number; pages 10, 11 and 13 are reached from 2, 1 and 5.
constexpr std::array<const char*, 14> PAGE_NAMES{
    "Pause",       "Audio",   "Body",      "Play Area",   "Graphics",      "Calibration", "Controls",
    "Multiplayer", "Colours", "Interface", "Seated Mode", "Sound Effects", "Other",       "Orb Calibration"};
// A sub page gets no tab of its own; the tab loop pushes a null in its place so the numbering
// stays aligned. A new page reached from another one has to be added here, or it takes a place in
// the two rows of tabs.
constexpr bool IsSubPage(int page) { return page == 10 || page == 11 || page == 13; }

engine::GameObject* Part(engine::GameObject* parent, const char* name)
{
    return engine::GameObject::CreateChild(parent, name);
}

// A label fits its rect: a row's caption or value, or a key's face short of its edges.
engine::Text* Label(engine::GameObject* parent, const char* name, const std::string& text = {},
                    engine::Vector2 size = {0.6f, 0.1f})
{
    auto* object = Part(parent, name);
    engine::RectTransform::Of(object)->sizeDelta = size;
    auto* label = object->AddComponent<engine::Text>();
    // A text is read, not pressed: the laser passes it to the key or page under it.
    label->raycastTarget = false;
    label->fitToRect = true;
    label->alignment = engine::TextAlignment::Center;
    label->setText(text);
    return label;
}

// As tall as a row leaves room for, so the rows' keys stand apart.
constexpr engine::Vector2 KEY_SIZE{0.5f, 0.085f};
// The pause and game-over pages' title, above their first key.
constexpr float TITLE_Y = 0.7f;

engine::Button* MenuButton(engine::GameObject* parent, const char* name, float x, float y,
                           engine::Vector2 size = KEY_SIZE, const char* text = nullptr)
{
    // The key is a rect with an image, a label child named "Label" and the button itself. Without
    // a text the object's name doubles as the face, so a key named for lookup, such as "Hue Key
    // +", needs its own text to read "+".
    auto* object = Part(parent, name);
    object->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    engine::RectTransform::Of(object)->sizeDelta = size;
    // A dark face, as the menu room's keys: the white label reads on it.
    object->AddComponent<engine::Image>()->setColor(engine::Color(0.22f, 0.24f, 0.3f, 1.0f));
    // The label is 0.04 narrower and 0.015 less tall than the key: the default 0.5 by 0.085 key
    // gets a 0.46 by 0.07 label, so fitted text stays off the edges.
    Label(object, "Label", text ? text : name, {size.x - 0.04f, size.y - 0.015f});
    return object->AddComponent<engine::Button>();
}

// The rows of a settings page, top down: a label with a decrease and an
// increase button, or with one button.
class Rows {
public:
    // The panels have to exist before a Rows is made for them, since the page number indexes
    // m_menuPanels. m_y keeps its default of 0.8 here, which puts the first row at 0.7.
    Rows(Game_PauseMenu* menu, int page) : m_page(menu->m_menuPanels[static_cast<std::size_t>(page)]->gameObject()) {}
    Rows(engine::GameObject* group, float top) : m_page(group), m_y(top) {}

    // The change callback is copied into both keys, with false for the minus key and true for the
    // plus key. The returned label is the value text, still empty, for the caller to store; the
    // caption is not returned.
    engine::Text* Stepped(const char* name, std::function<void(bool)> change)
    {
        engine::Text* label = Next(name);
        MenuButton(m_page, (std::string(name) + " -").c_str(), 0.3f, m_y)->onClick.AddListener([change] {
            change(false);
        });
        MenuButton(m_page, (std::string(name) + " +").c_str(), 0.9f, m_y)->onClick.AddListener([change] {
            change(true);
        });
        return label;
    }
    // The key has the same object name as the caption that Next made, so a search by name alone
    // would meet the caption first; OnlyWhen tells them apart by the Button component. At 0.6 the
    // key stands midway between the columns of minus and plus keys.
    engine::Text* Toggle(const char* name, std::function<void()> change)
    {
        engine::Text* label = Next(name);
        MenuButton(m_page, name, 0.6f, m_y)->onClick.AddListener(std::move(change));
        return label;
    }
    // A label with no buttons: the row only shows its value.
    engine::Text* Shown(const char* name) { return Next(name); }
    // Leaves one row's height empty. Calling it repeatedly starts a second Rows below what another
    // one put on the same page, as the effects rows do on page 4.
    void Skip() { m_y -= STEP; }
    // Takes a full row like Next but makes neither caption nor value, so the key stands at the
    // page's middle. The key's object is returned for a caller that wants to show or hide it
    // later, as is done with the reload key.
    engine::GameObject* Button(const char* name, std::function<void()> action)
    {
        m_y -= STEP;
        engine::Button* button = MenuButton(m_page, name, 0.0f, m_y);
        button->onClick.AddListener(std::move(action));
        return button->gameObject();
    }
    // The row's keys named `name` (its own, or its - and + keys) grey out while `available` says no.
    void OnlyWhen(const char* name, const std::function<bool()>& available)
    {
        // The search runs once, over the page's direct children as they are now, so the row must
        // be made before this call. It goes by name and page, not by this Rows, so a key of
        // another Rows on the same page with that name is caught too.
        const std::string row = name;
        for (std::size_t i = 0; i < m_page->transform()->childCount(); ++i) {
            engine::GameObject* key = m_page->transform()->GetChild(i)->gameObject();
            if (!key->GetComponent<engine::Button>()) continue;  // the row's caption and value
            if (key->name() == row || key->name() == row + " -" || key->name() == row + " +")
                Utils::KeyAvailability::On(key, available);
        }
    }

private:
    // Row spacing: keys 0.085 tall leave a gap of 0.015, so a larger key height needs a larger
    // step.
    static constexpr float STEP = 0.1f;
    engine::Text* Next(const char* name)
    {
        // The step is taken before placing, so m_y holds the height of the latest row: from 0.8
        // the first three rows stand at 0.7, 0.6 and 0.5.
        m_y -= STEP;
        Label(m_page, name, name)->transform()->SetLocalPosition(engine::Vector3(-0.9f, m_y, 0));
        // The caption covers -1.2 to -0.6 and the value -0.4 to 0, while the minus key of a
        // stepped row starts at 0.05, so the three do not overlap.
        auto* value = Label(m_page, (std::string(name) + " Value").c_str(), {}, {0.4f, 0.085f});
        value->transform()->SetLocalPosition(engine::Vector3(-0.2f, m_y, 0));
        return value;
    }
    engine::GameObject* m_page;
    float m_y = 0.8f;
};

// The colours page's left column: its title, the four note colours (a
// swatch and the key that opens the picker on it), the reset, swap and badge
// keys, and under them the touchpad picker while it shows. The colours panel
// and the note textures stand in the middle and on the right.
constexpr float COLOURS_X = -1.0f;  // the column's middle, 0.9 m wide
constexpr float COLOURS_WIDTH = 0.9f;

engine::Text* PlacedLabel(engine::GameObject* parent, const char* name, const std::string& text, float x, float y,
                          float width)
{
    engine::Text* label = Label(parent, name, text, {width, 0.06f});
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    return label;
}

engine::Image* PlacedSwatch(engine::GameObject* parent, const char* name, float x, float y, float width)
{
    auto* object = Part(parent, name);
    object->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    engine::RectTransform::Of(object)->sizeDelta = {width, 0.07f};
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

void ColourRows(Game_PauseMenu* menu)
{
    engine::GameObject* rows = menu->m_mainColorPanel;
    PlacedLabel(rows, "Title", "Note colours", COLOURS_X, 0.7f, COLOURS_WIDTH);
    // The order is the note kind's number: the position goes to OpenColorPicker as kind, so 0 is
    // the left hand and 3 the two-hand special. The member pointers let one loop fill four
    // different fields of the menu.
    const std::pair<const char*, engine::Graphic * Game_PauseMenu::*> swatches[] = {
        {"Left Hand", &Game_PauseMenu::m_leftHandNoteColor},
        {"Right Hand", &Game_PauseMenu::m_rightHandNoteColor},
        {"One-hand Special", &Game_PauseMenu::m_oneHandNoteColor},
        {"Two-hand Special", &Game_PauseMenu::m_twoHandNoteColor}};
    for (int kind = 0; kind < 4; ++kind) {
        const float y = 0.6f - 0.1f * static_cast<float>(kind);
        menu->*swatches[kind].second = PlacedSwatch(rows, swatches[kind].first, -1.4f, y, 0.08f);
        auto* edit =
            MenuButton(rows, std::string("Edit ").append(swatches[kind].first).c_str(), -0.95f, y, {0.78f, 0.08f});
        edit->onClick.AddListener([menu, kind] { menu->OpenColorPicker(kind); });
        menu->GraphicsRows().m_colorPickerKeys.push_back(edit);
    }
    MenuButton(rows, "Reset Colours", -1.225f, 0.2f, {0.44f, 0.08f})->onClick.AddListener([menu] {
        menu->ResetAllColor();
    });
    menu->GraphicsRows().m_swapColorsKey = MenuButton(rows, "Swap Colours", -0.775f, 0.2f, {0.44f, 0.08f});
    menu->GraphicsRows().m_swapColorsKey->onClick.AddListener([menu] { menu->DoSwapColors(); });
    MenuButton(rows, "Badge", COLOURS_X, 0.1f, {COLOURS_WIDTH, 0.08f})->onClick.AddListener([menu] {
        menu->SetDecalPanelVisibility(true);
    });
}

// The touchpad picker under the colour rows, and one of them: it hides with
// them while the badge shows. The colour being made beside
// the one the note kind has, the three values with their minus and plus keys
// (a click is a press and its release, so each click steps once), the mode
// switch, and accept, default and close.
void TouchpadPicker(Game_PauseMenu* menu)
{
    menu->m_ColorPicker = Part(menu->m_mainColorPanel, "Colour Picker");
    engine::GameObject* group = menu->m_ColorPicker;
    auto* picker = group->AddComponent<Util_ColorPicker>();
    PlacedLabel(group, "New Caption", "New", -1.35f, -0.05f, 0.2f);
    picker->m_ColorPreview = PlacedSwatch(group, "Preview", -1.12f, -0.05f, 0.2f);
    PlacedLabel(group, "Current Caption", "Current", -0.88f, -0.05f, 0.22f);
    picker->m_CurrentColor = PlacedSwatch(group, "Current", -0.65f, -0.05f, 0.2f);
    using Step = void (Util_ColorPicker::*)(bool);
    using Field = engine::Text* Util_ColorPicker::*;
    const struct {
        const char* name;
        const char* caption;
        Step step;
        Field captionLabel;
        Field valueLabel;
    } values[] = {{"Hue Key", "HUE", &Util_ColorPicker::SetHue, &Util_ColorPicker::m_HueFieldLabel,
                   &Util_ColorPicker::m_HueField},
                  {"Saturation Key", "saturation", &Util_ColorPicker::SetSat, &Util_ColorPicker::m_SatFieldLabel,
                   &Util_ColorPicker::m_SatField},
                  {"Value Key", "Brightness", &Util_ColorPicker::SetVal, &Util_ColorPicker::m_ValFieldLabel,
                   &Util_ColorPicker::m_ValField}};
    // One pass for each of hue, saturation and value: a caption, a value label and two keys, at
    // -0.15, -0.25 and -0.35. The labels go into picker fields through the member pointers of the
    // table, so a new row needs its own fields in Util_ColorPicker.
    for (int i = 0; i < 3; ++i) {
        const auto& row = values[i];
        const float y = -0.15f - 0.1f * static_cast<float>(i);
        picker->*row.captionLabel = PlacedLabel(group, row.name, row.caption, -1.27f, y, 0.36f);
        picker->*row.valueLabel = PlacedLabel(group, (std::string(row.name) + " Value").c_str(), {}, -1.0f, y, 0.16f);
        for (int up = 0; up < 2; ++up) {
            // up is 0 for the minus key and 1 for the plus key. The object names stay distinct,
            // such as "Value Key +", while the face shows just the sign.
            auto* key = MenuButton(group, (std::string(row.name) + (up ? " +" : " -")).c_str(), up ? -0.62f : -0.82f, y,
                                   {0.14f, 0.08f}, up ? "+" : "-");
            // step is copied out of the table into the lambda because values is a local that is
            // gone when the key is clicked; the picker is held by pointer, and it sits on the
            // group the key belongs to.
            key->onClick.AddListener([picker, step = row.step, up] {
                (picker->*step)(up == 1);
                picker->PickerUnUsed();
            });
            // Two slots for each value, minus first: hue takes 0 and 1, saturation 2 and 3,
            // brightness 4 and 5.
            picker->m_StepKeys[static_cast<std::size_t>(2 * i + up)] = key;
        }
    }
    auto* mode = MenuButton(group, "Switch Mode", COLOURS_X, -0.45f, {COLOURS_WIDTH, 0.08f}, "change TO RGB");
    mode->onClick.AddListener([picker] { picker->SwitColorSelectorType(); });
    // Relies on the child name "Label" that MenuButton gives the key's text; renaming it there
    // breaks this lookup.
    picker->m_ChangeTypeLabel = mode->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    const std::pair<const char*, void (Game_PauseMenu::*)()> keys[] = {
        {"Accept Colour", &Game_PauseMenu::OnColorPicked},
        {"Default Colour", &Game_PauseMenu::ResetPicker},
        {"Close Picker", &Game_PauseMenu::ClosePicker}};
    for (int i = 0; i < 3; ++i) {
        auto* key = MenuButton(group, keys[i].first, -1.3f + 0.3f * static_cast<float>(i), -0.57f, {0.29f, 0.08f});
        key->onClick.AddListener([menu, action = keys[i].second] { (menu->*action)(); });
        // Of the three keys, the default one is handed to the picker; comparing the method pointer
        // finds it without depending on its place in the table.
        if (keys[i].second == &Game_PauseMenu::ResetPicker) picker->m_DefaultKey = key;
    }
    group->SetActive(false);
}

void AudioRows(Game_PauseMenu* m)
{
    Rows audio(m, 1);
    m->m_SFXButtonText = audio.Stepped("Hit Sound", [m](bool up) { m->OnSFXChange(up); });
    m->m_MusicVolumeText = audio.Stepped("Music Volume", [m](bool up) { m->UpdateMusicVolume(up); });
    m->m_SFXVolumeText = audio.Stepped("Effects Volume", [m](bool up) { m->UpdateSFXVolume(up); });
    audio.Button("Sound Volumes", [m] { m->ChangeSelectedPanel(11); });

    Rows volumes(m, 11);
    const auto& all = Game_PauseMenu::SoundVolumes();
    // The index i is a position in SoundVolumes(), and the labels are pushed in that order, so
    // label i and UpdateSoundVolume(i, up) speak of the same volume. It is captured by value since
    // the loop variable is gone by the time of a click.
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        m->BodyRows().m_soundVolumeFields.push_back(
            volumes.Stepped(all[static_cast<std::size_t>(i)].name, [m, i](bool up) { m->UpdateSoundVolume(i, up); }));
    volumes.Button("Reset Volumes", [m] { m->ResetSFXVolValues(); });
    // The reset key is lit as soon as one volume differs from its reset value and grey when they
    // all match, when a press would have nothing to undo.
    volumes.OnlyWhen("Reset Volumes", [] {
        for (const auto& volume : Game_PauseMenu::SoundVolumes())
            if (volume.get() != volume.reset) return true;
        return false;
    });
}

// Fills five pages: body (2), seated mode (10), play area (3), calibration (5) and the orb page.
// The keys "Seated Mode" and "Orb Calibration" lead on to the two that have no tab.
void BodyRows(Game_PauseMenu* m)
{
    Rows body(m, 2);
    m->m_userHeightField = body.Stepped("Height", [m](bool up) { m->CenterOffsetUpdate(up); });
    m->m_autoHeightField = body.Toggle("Automatic Height", [m] { m->OnAutoHeightChange(); });
    body.Button("Measure Height", [m] { m->ResetUserHeight(); });
    body.OnlyWhen("Measure Height", [] { return Game_PauseMenu::MeasureChangesHeight(true); });
    m->m_unitScaleField = body.Toggle("Unit", [m] { m->SetScaleUnit(); });
    m->calibrationScaleLabel = body.Stepped("Grid Scale", [m](bool up) { m->Interface__OnTrySetPlayAreaScale(up); });
    m->m_scaleGridHeight = body.Toggle("Grid Height", [m] { m->CalibrationInterface_GridHeight(); });
    m->m_scaleGridWidth = body.Toggle("Grid Width", [m] { m->CalibrationInterface_GridWidth(); });
    body.Button("Seated Mode", [m] { m->ChangeSelectedPanel(10); });

    Rows seated(m, 10);
    m->m_seatedModeEnabledText = seated.Toggle("Seated", [m] { m->UpdateSeatedModeEnabled(true); });
    m->m_adjustedHorizontalField = seated.Stepped("Seated Width", [m](bool up) { m->UpdateSeatedModeHorizontal(up); });
    m->m_adjustedVerticalField = seated.Stepped("Seated Height", [m](bool up) { m->UpdateSeatedModeVertical(up); });
    m->m_obstacleAdjustmentField = seated.Stepped("Wall Adjustment", [m](bool up) { m->UpdateObstacleAdjustment(up); });
    m->m_obstacleAdjustmentVerticalField =
        seated.Stepped("Vertical Wall Adjustment", [m](bool up) { m->UpdateObstacleAdjustmentVertical(up); });
    seated.Button("Reset Seated", [m] { m->ResetSeatedMode(); });

    Rows area(m, 3);
    m->m_RoomAdjustXAxisField = area.Stepped("Sideways", [m](bool up) { m->UpdateRoomAdjustX(up); });
    m->m_RoomAdjustYAxisField = area.Stepped("Up and Down", [m](bool up) { m->UpdateRoomAdjustY(up); });
    m->m_RoomAdjustZAxisField = area.Stepped("Forward and Back", [m](bool up) { m->UpdateRoomAdjustZ(up); });
    m->m_RoomAdjustRotationField = area.Stepped("Turn", [m](bool up) { m->UpdateRoomAdjustRotation(up); });
    area.Button("Reset Room", [m] { m->ResetRoomAdjust(); });
    area.Button("Recentre", [m] { m->OnGameRecenter(); });
    // The older grip rows act during a song only and write the height and
    // latency labels of the other pages.
    area.Skip();
    // After six rows and the skipped one at 0.1, these start at 0.0 and the refresh key ends the
    // column at -0.3.
    area.Stepped("Grip Scale", [m](bool up) { m->GripScaleUpdate(up); });
    area.Stepped("Top Offset", [m](bool up) { m->TopOffsetUpdate(up); });
    area.Stepped("Bottom Offset", [m](bool up) { m->BottomOffsetUpdate(up); });
    area.Button("Refresh Offsets", [m] { m->LatencyOffsetUpdate(true); });
    area.OnlyWhen("Reset Room", &Game_PauseMenu::RoomAdjusted);
    // The predicate asks for the current song whenever it runs, so a menu built before a song
    // starts need not be rebuilt to light these keys.
    for (const char* row : {"Grip Scale", "Top Offset", "Bottom Offset", "Refresh Offsets"})
        area.OnlyWhen(row, [] { return PausedSong::Current() != nullptr; });

    Rows calibration(m, 5);
    m->m_LatencyField = calibration.Stepped("Latency", [m](bool up) { m->CalibrationInterface_LatencyOffset(up); });
    calibration.Button("Orb Calibration", [m] { m->Interface__ShowOrbsCalibrationPanel(); });
    // The latency panel sits below the rows and sweeps while the page shows.
    Util::Controller::MakeLatencyPanel(m->m_menuPanels[5]->gameObject(), m);

    Rows orbs(m, Game_PauseMenu::ORB_CALIBRATION_PAGE);
    static const char* const NAMES[2][6] = {
        {"Right X", "Right Y", "Right Z", "Right Turn X", "Right Turn Y", "Right Turn Z"},
        {"Left X", "Left Y", "Left Z", "Left Turn X", "Left Turn Y", "Left Turn Z"}};
    // Labels are stored at hand times 6 plus row. "Left Turn X" is hand 1, row 3, so it lands at 9
    // and its keys call TryUpdateOrbRotation(0, up, 1): rows 3 to 5 become axes 0 to 2.
    for (int hand = 0; hand < 2; ++hand)
        for (int row = 0; row < 6; ++row)
            m->BodyRows().m_orbLabels.push_back(orbs.Stepped(NAMES[hand][row], [m, hand, row](bool up) {
                if (row < 3)
                    m->TryUpdateOrbPosition(row, up, hand);
                else
                    m->TryUpdateOrbRotation(row - 3, up, hand);
            }));
    orbs.Button("Reset Orbs", [m] { m->Interface__ResetOrbsPosRot(); });
    orbs.OnlyWhen("Reset Orbs", &Game_PauseMenu::OrbsMoved);
}

// Fills pages 4 and 9. Page 4 is laid out by two Rows, graphics and effects, and page 9 by
// interface, which is left for the display group and then goes on below its own last row.
void DisplayRows(Game_PauseMenu* m)
{
    Rows graphics(m, 4);
    m->GraphicsRows().m_hitEffectText = graphics.Stepped("Hit Effect", [m](bool up) { m->UpdateHitEffectMode(up); });
    m->GraphicsRows().m_glowText = graphics.Stepped("Glow", [m](bool up) { m->UpdateAllowGlow(up); });
    m->GraphicsRows().m_lightsIntensityText = graphics.Stepped("Lights", [m](bool up) { m->SetLightsIntensity(up); });
    // The labels go into m_advancedGraphicsFields in this order, so a position among them stands
    // for a setting: the first is textures and the sixth the cosmetic walls.
    const std::pair<const char*, void (Game_PauseMenu::*)(bool)> advanced[] = {
        {"Textures", &Game_PauseMenu::Interface__TryChangeTexQuality},
        {"Anti-aliasing", &Game_PauseMenu::Interface__TryChangeAntiAliasing},
        {"Anisotropic", &Game_PauseMenu::Interface__TryChangeAnisoLevel},
        {"Soft Particles", &Game_PauseMenu::Interface__TrySoftParticles},
        {"Wall Intensity", &Game_PauseMenu::Interface__TryWallsIntesity},
        {"Cosmetic Walls", &Game_PauseMenu::Interface__TryShowCosmeticWalls}};
    // The init-capture step = step is needed because C++17 does not let a lambda capture a
    // structured binding by name; it also keeps a copy for clicks after the loop.
    for (const auto& [name, step] : advanced)
        m->GraphicsRows().m_advancedGraphicsFields.push_back(
            graphics.Stepped(name, [m, step = step](bool up) { (m->*step)(up); }));
    graphics.Button("Reset Graphics", [m] { m->Interface__TryResetGraphicsSettings(); });

    Rows interface(m, 9);
    m->GraphicsRows().m_languageText =
        interface.Stepped("Language", [m](bool up) { m->Interface__UpdateLanguage(up); });
    m->GraphicsRows().m_screenResolutionText =
        interface.Stepped("Screen Size", [m](bool up) { m->UpdateScreenResolutionText(up); });
    m->GraphicsRows().m_immersionText = interface.Toggle("Immersion", [m] { m->UpdateImmersonMode(); });
    m->GraphicsRows().m_refreshRateText =
        interface.Stepped("Refresh Rate", [m](bool up) { m->Interface__OnTrySetDisplayFrecuency(up); });
    m->GraphicsRows().m_timeRemainingStageText =
        interface.Toggle("Time Left in Play", [m] { m->UpdateShowTimeRemainingStage(); });
    m->GraphicsRows().m_timeRemainingPracticeText =
        interface.Toggle("Time Left in Practice", [m] { m->UpdateShowTimeRemainingPractice(); });
    // The heads-up display rows, in one group that immersion mode dims: two
    // columns of five under the page's other rows, so every one stands on
    // the page above the navigation bar.
    auto* display = Part(m->m_menuPanels[9]->gameObject(), "Display Rows");
    const auto& flags = Game_PauseMenu::HudFlags();
    constexpr int ROWS_A_COLUMN = 5;
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
        const char* name = flags[static_cast<std::size_t>(i)].name;
        // Integer division gives the column and the remainder the row: flag 7 is in column 1, row
        // 2, so left is 0.05 and y is -0.4. Caption, value and key are then placed 0.25, 0.62 and
        // 0.95 to the right of left.
        const float left = -1.4f + 1.45f * static_cast<float>(i / ROWS_A_COLUMN);
        const float y = -0.2f - 0.1f * static_cast<float>(i % ROWS_A_COLUMN);
        Label(display, name, name, {0.5f, 0.085f})->transform()->SetLocalPosition(engine::Vector3(left + 0.25f, y, 0));
        auto* value = Label(display, (std::string(name) + " Value").c_str(), {}, {0.2f, 0.085f});
        value->transform()->SetLocalPosition(engine::Vector3(left + 0.62f, y, 0));
        // Pushed in flag order, so these labels follow HudFlags(), whose index is also the number
        // the key passes to ToggleHudFlag.
        m->GraphicsRows().m_interfaceDisplayFields.push_back(value);
        MenuButton(display, name, left + 0.95f, y, {0.42f, 0.085f})->onClick.AddListener([m, i] {
            m->ToggleHudFlag(i);
        });
    }
    m->m_scoreCounterItemsGroups = {display};

    Rows effects(m, 4);
    // The graphics rows above fill ten places, nine settings and the reset key, down to -0.2. Ten
    // skips bring this Rows there too, so its first row lands at -0.3. A row added above needs one
    // more skip here, or the two sets overlap.
    for (int i = 0; i < 10; ++i) effects.Skip();
    m->GraphicsRows().m_allowFlashText = effects.Toggle("Flash Lights", [m] { m->UpdateAllowFlash(); });
    m->GraphicsRows().m_spawnEffectText =
        effects.Toggle("Spawn Effect", [m] { m->GraphicsInterface_NoteSpawnEffect(); });
    m->GraphicsRows().m_missParticlesText =
        effects.Stepped("Miss Particles", [m](bool up) { m->Interface__UpdateMissNoteParticles(up); });
    m->GraphicsRows().m_obstacleParticlesText =
        effects.Stepped("Wall Particles", [m](bool up) { m->Interface__UpdateHitObstacleParticle(up); });
    m->GraphicsRows().m_staticBackgroundText =
        effects.Toggle("Animated Background", [m] { m->UpdateStaticBackground(); });
    m->GraphicsRows().m_contrastCorridorText =
        effects.Toggle("Contrast Corridor", [m] { m->Interface__OnContrastCorridorChanged(); });
    // interface still stands at the last row it made, so these go on at 0.1 under the practice
    // time row at 0.2; the display rows used their own positions and did not move it.
    m->GraphicsRows().m_menuSceneText = interface.Stepped("Menu Scene", [m](bool up) { m->SetMenuScene(up); });
    m->GraphicsRows().m_orvexIntroText = interface.Toggle("Intro", [m] { m->UpdateOrvexIntro(); });
    m->GraphicsRows().m_cameraTypeText = interface.Shown("Camera");
    // Last, so no row moves for it. Shown once the menu scene changed: the room reloads itself as the chosen one.
    m->m_reloadSceneButton = interface.Button("Reload Room", [m] { m->ReloadMenuRoom(); });
    m->m_reloadSceneButton->SetActive(false);
}

engine::InputField* Field(engine::GameObject* page, const char* name, float y, bool masked)
{
    // The field is an image with a label child for its text; the label lets the laser through, so
    // a press reaches this object. The caption is a separate child of the page and not part of the
    // field.
    auto* object = Part(page, name);
    object->transform()->SetLocalPosition(engine::Vector3(0.3f, y, 0));
    engine::RectTransform::Of(object)->sizeDelta = {0.9f, 0.1f};
    // A face lighter than the keys' that the white text reads on, and the
    // field's name beside it, where the rows' names stand.
    object->AddComponent<engine::Image>()->setColor(engine::Color(0.32f, 0.34f, 0.4f, 1.0f));
    Label(page, (std::string(name) + " Caption").c_str(), name)
        ->transform()
        ->SetLocalPosition(engine::Vector3(-0.9f, y, 0));
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = engine::Handle<engine::Text>(Label(object, "Text"));
    if (masked) field->setContentType(engine::InputContentType::Password);
    // Selecting the field opens the VR keyboard on it, under the page.
    auto* helper = object->AddComponent<Utils::InputFieldHelper>();
    helper->field = field;
    helper->keyboardAnchor = page;
    // Helper and field sit on the same object, so the raw pointer in the listener lasts as long as
    // the field does.
    field->onSelect.AddListener([helper](const std::string&) { helper->ShowKeyboard(); });
    return field;
}

// Fills the controls, multiplayer and other pages. The name matches the method m->OtherRows(),
// which is a different thing: that call gives the object holding the labels this function fills.
void OtherRows(Game_PauseMenu* m)
{
    Rows controls(m, Game_PauseMenu::HAPTICS_PAGE);
    m->OtherRows().m_handPointerText =
        controls.Stepped("Pointer Hand", [m](bool up) { m->UpdatePointerController(up); });
    m->OtherRows().m_oneHandModeText = controls.Toggle("One Hand", [m] { m->UpdateOneHandMode(); });
    m->OtherRows().m_hapticsText = controls.Stepped("Note Vibration", [m](bool up) { m->UpdateHapticsIntensity(up); });
    m->OtherRows().m_hapticsLineText =
        controls.Stepped("Rail Vibration", [m](bool up) { m->UpdateHapticsIntensityLine(up); });
    m->OtherRows().m_bHapticsText = controls.Toggle("Haptic Suit", [m] { m->UpdateBHapticsEnabled(true); });

    Rows multiplayer(m, Game_PauseMenu::MULTIPLAYER_PAGE);
    m->OtherRows().m_activatePowerupButtonText =
        multiplayer.Stepped("Power-up Button", [m](bool up) { m->Multiplayer__OnActivatePowerupButtonChange(up); });
    m->OtherRows().m_pushToTalkText =
        multiplayer.Stepped("Push to Talk", [m](bool up) { m->Multiplayer__OnPushToTalkChange(up); });
    m->OtherRows().m_voiceChatText =
        multiplayer.Stepped("Voice Chat", [m](bool up) { m->Multiplayer__OnVoiceChatChange(up); });
    m->OtherRows().m_voiceChatFadeText =
        multiplayer.Stepped("Music Fading", [m](bool up) { m->Multiplayer__OnVoiceChatFadeChange(up); });
    m->OtherRows().m_announcerText =
        multiplayer.Stepped("Announcer", [m](bool up) { m->Multiplayer__OnAnnoucerChange(up); });
    m->OtherRows().m_audioPreviewText =
        multiplayer.Stepped("Song Preview", [m](bool up) { m->Multiplayer__OnAudioPreviewChange(up); });
    m->OtherRows().m_showPlayerDecalText =
        multiplayer.Toggle("Badges in Rooms", [m] { m->Multiplayer__OnShowPlayerDecalChange(true); });
    m->OtherRows().m_showSPPlayerDecalText =
        multiplayer.Stepped("Badge in Single Play", [m](bool up) { m->Multiplayer__OnShowSPPlayerDecalChange(up); });
    m->OtherRows().m_protectPersonalSpaceText =
        multiplayer.Toggle("Personal Space", [m] { m->Multiplayer__OnProtectPersonalSpace(true); });
    m->OtherRows().m_showSendingUserText =
        multiplayer.Stepped("Power-up Senders", [m](bool up) { m->Multiplayer__UpdateShowSendingUser(up); });

    Rows other(m, 12);
    m->OtherRows().m_voiceInGameText = other.Toggle("Voice in Play", [m] { m->UpdateVoiceInGame(true); });
    m->OtherRows().m_ownAvatarText = other.Toggle("Own Avatar", [m] { m->SetOculusAvatar(true); });
    m->GraphicsRows().m_otherAvatarsText = other.Toggle("Other Avatars", [m] { m->SetOtherOculusAvatars(true); });
    other.Button("Edit Avatar", [m] { m->OpenAvatarEditorDeepLink(); });
    m->OtherRows().m_waterBreakText = other.Stepped("Water Break", [m](bool up) { m->SetWaterBreakTimer(up); });
    m->OtherRows().m_pauseButtonDelayText = other.Stepped("Pause Hold", [m](bool up) { m->SetPauseButtonDelay(up); });
    m->OtherRows().m_watchText =
        other.Stepped("Fitness Watch", [m](bool up) { m->DisplaySettings_DisplayYURWatch(up); });
    other.Button("Chat Bot", [m] { m->DisplayTwitchAuthSettings(); });
    engine::GameObject* page = m->m_menuPanels[12]->gameObject();
    // The fields are placed at fixed heights, not by Rows: the nine rows of this page end at -0.1,
    // and the fields stand 0.12 apart from -0.4 down, with 0.02 between them.
    m->twitch_userField = Field(page, "Chat Bot User", -0.4f, false);
    m->twitch_channelField = Field(page, "Chat Bot Channel", -0.52f, false);
    m->twitch_oauthField = Field(page, "Chat Bot Key", -0.64f, true);
    // On a desktop the Tab key steps through the page, down to its three fields.
    page->AddComponent<UITabNavigator>();
    other.Button("Save Chat Bot", [m] { m->SaveTwitchAuthSettings(); });
    // "Chat Bot" shows the stored credentials in the fields: lit while a field shows something else.
    other.OnlyWhen("Chat Bot", [m] {
        // When InfoProviderStatics is not alive the stored values are not read and the key stays
        // grey.
        if (!InfoProviderStatics::ImAlive()) return false;
        // A field that is null counts as unchanged. One difference among the three is enough to
        // light the key.
        const auto differs = [](const engine::InputField* field, const std::string& stored) {
            return field && field->text() != stored;
        };
        return differs(m->twitch_userField, InfoProviderSettings::TwitchUserName()) ||
               differs(m->twitch_channelField, InfoProviderSettings::TwitchChannel()) ||
               differs(m->twitch_oauthField, InfoProviderSettings::TwitchOAuth());
    });
}

}  // namespace

// The order matters: pages first, since Rows and the colours page index m_menuPanels; then the
// page 0, game-over, tab and bar objects; then the listeners and rows that use them. With a null
// parent the menu is created as an object of its own.
Game_PauseMenu* BuildPauseMenu(engine::GameObject* parent)
{
    auto* root = parent ? Part(parent, "[PauseMenu]") : engine::GameObject::Create("[PauseMenu]");
    // Kept inactive while it is built, so that the menu component wakes with its panels and keys
    // already assigned.
    root->SetActive(false);
    auto* menu = root->AddComponent<Game_PauseMenu>();

    auto* canvas = Part(root, "Canvas");
    canvas->transform()->SetPosition(engine::Vector3(0, 1.4f, 2));
    canvas->AddComponent<engine::Canvas>();
    // The canvas reaches from -1.5 to 1.5 across and from -1 to 1 in height; the positions below
    // are offsets from its middle, such as the navigation keys at -0.9 and the song line at 0.98.
    engine::RectTransform::Of(canvas)->sizeDelta = {3, 2};
    canvas->AddComponent<engine::GraphicRaycaster>();
    menu->menuWrapper = canvas;

    // The push order makes m_menuPanels[page] the page of that number. Page 0 alone starts active,
    // and the sub pages are built here like the others.
    for (int page = 0; page < static_cast<int>(PAGE_NAMES.size()); ++page) {
        auto* object = Part(canvas, (std::string(PAGE_NAMES[page]) + " Page").c_str());
        auto* panel = object->AddComponent<Game_PauseMenuPanel>();
        // The page's tip under its rows, left of the navigation bar.
        panel->m_TipText = Label(object, "Tip", {}, {0.6f, 0.07f});
        panel->m_TipText->transform()->SetLocalPosition(engine::Vector3(-1.05f, -0.9f, 0));
        panel->m_Marker = Part(object, "Marker");
        object->SetActive(page == 0);
        menu->m_menuPanels.push_back(panel);
    }

    // Page 0: its two variants and the three sets of buttons.
    engine::GameObject* pausePage = menu->m_menuPanels[0]->gameObject();
    menu->m_normalPausePanel = Part(pausePage, "Normal");
    // The title over the column of keys: Resume, Restart and Exit top down,
    // the non-stop list's Skip under them.
    menu->m_normalPanelHeaderText = Label(menu->m_normalPausePanel, "Title", "Pause");
    menu->m_normalPanelHeaderText->transform()->SetLocalPosition(engine::Vector3(0, TITLE_Y, 0));
    menu->normalPauseButtonsPanel = Part(menu->m_normalPausePanel, "Buttons");
    menu->resumeButton = MenuButton(menu->normalPauseButtonsPanel, "Resume", 0, 0.4f);
    menu->restartButton = MenuButton(menu->normalPauseButtonsPanel, "Restart", 0, 0);
    menu->exitButton = MenuButton(menu->normalPauseButtonsPanel, "Exit", 0, -0.4f);
    menu->multiplayerPauseButtonsPanel = Part(menu->m_normalPausePanel, "Multiplayer Buttons");
    // This key and the other locals below are not kept in the menu; they are held until their
    // listeners are added near the end.
    auto* forfeit = MenuButton(menu->multiplayerPauseButtonsPanel, "Forfeit", 0, -0.4f);
    menu->multiplayerPauseButtonsPanel->SetActive(false);
    menu->multiplayerDisconnectedButtonPanel = Part(menu->m_normalPausePanel, "Disconnected");
    Label(menu->multiplayerDisconnectedButtonPanel, "Message", "Disconnected");
    auto* disconnectedExit = MenuButton(menu->multiplayerDisconnectedButtonPanel, "Exit", 0, -0.4f);
    menu->multiplayerDisconnectedButtonPanel->SetActive(false);
    menu->m_practicePausePanel = Part(pausePage, "Practice");
    menu->m_practicePanelHeader = Part(menu->m_practicePausePanel, "Header");
    menu->m_practicePanelHeaderFailed = Part(menu->m_practicePausePanel, "Header Failed");
    auto* practiceResume = MenuButton(menu->m_practicePausePanel, "Resume", 0, 0.4f);
    auto* practiceExit = MenuButton(menu->m_practicePausePanel, "Exit", 0, -0.4f);
    menu->m_practicePausePanel->SetActive(false);
    Util::Controller::MakePracticePanel(menu->m_practicePausePanel, false);

    // The game over, in place of page 0.
    menu->m_gameOverPanel = Part(canvas, "Game Over Page");
    Label(menu->m_gameOverPanel, "Title", "Game over")->transform()->SetLocalPosition(engine::Vector3(0, TITLE_Y, 0));
    menu->normalGameOverButtonPanel = Part(menu->m_gameOverPanel, "Buttons");
    menu->gameOverRestartButton = MenuButton(menu->normalGameOverButtonPanel, "Restart", 0, 0);
    menu->gameOverExitButton = MenuButton(menu->normalGameOverButtonPanel, "Exit", 0, -0.4f);
    menu->multiplayerGameOverButtonPanel = Part(menu->m_gameOverPanel, "Multiplayer");
    menu->multiplayerGameOverButtons = Part(menu->multiplayerGameOverButtonPanel, "Buttons");
    auto* multiplayerExit = MenuButton(menu->multiplayerGameOverButtons, "Exit", 0, -0.4f);
    menu->multiplayerGameOverMessage = Part(menu->multiplayerGameOverButtonPanel, "Host Quit");
    menu->multiplayerGameOverButtonPanel->SetActive(false);
    menu->multiplayerDisconnectedButtons = Part(menu->m_gameOverPanel, "Disconnected");
    auto* disconnectedGameOverExit = MenuButton(menu->multiplayerDisconnectedButtons, "Exit", 0, -0.4f);
    menu->multiplayerDisconnectedButtons->SetActive(false);
    menu->m_gameOverPanel->SetActive(false);

    // The tab strip over the settings pages and the bar under them.
    menu->tabsPanel = Part(canvas, "Tabs");
    // Two rows of five, each tab a whole key wide, so every page's name reads in full.
    constexpr int TABS_A_ROW = 5;
    // Counts the tabs made, not the pages, so a skipped sub page leaves no hole. Ten pages have
    // tabs; the last, page 12, is made with tabs at 9, which is column 4 of row 1, or x 1.08 and y
    // 0.82.
    int tabs = 0;
    for (int page = 1; page < static_cast<int>(PAGE_NAMES.size()); ++page) {
        engine::Button* tab = nullptr;
        if (!IsSubPage(page)) {
            const int column = tabs % TABS_A_ROW, row = tabs / TABS_A_ROW;
            ++tabs;
            tab = MenuButton(menu->tabsPanel, PAGE_NAMES[page], -1.08f + 0.54f * static_cast<float>(column),
                             0.91f - 0.09f * static_cast<float>(row));
            tab->onClick.AddListener([menu, page] { menu->ChangeSelectedPanel(page); });
        }
        // A null is pushed for a sub page, so the tab of a page is found at page - 1: page 12's is
        // at 11. Code that walks the list has to expect nulls at 9, 10 and 12.
        menu->tabs.push_back(tab);
    }
    menu->tabsPanel->SetActive(false);
    menu->m_navBar = Part(canvas, "Navigation");
    auto* back = MenuButton(menu->m_navBar, "Back", -0.4f, -0.9f);
    auto* save = MenuButton(menu->m_navBar, "Save", 0.4f, -0.9f);
    menu->m_navBar->SetActive(false);
    menu->m_nonStopBar = Part(canvas, "Non-stop Bar");
    menu->m_nonStopBarOnlyInfo = Part(menu->m_nonStopBar, "Info");
    // The non-stop song line across the top, over the tabs.
    menu->m_nonStopSongInfo2 = Label(menu->m_nonStopBarOnlyInfo, "Song", {}, {2.4f, 0.04f});
    menu->m_nonStopSongInfo2->transform()->SetLocalPosition(engine::Vector3(0, 0.98f, 0));
    menu->m_nonStopBarButtons = Part(menu->m_nonStopBar, "Buttons");
    menu->m_nonStopSongInfo = Label(menu->m_nonStopBarButtons, "Song", {}, {2.4f, 0.04f});
    menu->m_nonStopSongInfo->transform()->SetLocalPosition(engine::Vector3(0, 0.98f, 0));
    auto* skip = MenuButton(menu->m_nonStopBarButtons, "Skip", 0, -0.7f);
    menu->m_nonStopBarButtons->SetActive(false);
    // The version in the corner beside the navigation bar, clear of the pages' rows.
    menu->m_VersionField = Label(canvas, "Version", {}, {0.4f, 0.07f});
    menu->m_VersionField->transform()->SetLocalPosition(engine::Vector3(1.15f, -0.9f, 0));

    // The colours page's parts and the haptic-suit part of page 6.
    engine::GameObject* colours = menu->m_menuPanels[8]->gameObject();
    menu->m_mainColorPanel = Part(colours, "Colours");
    menu->m_colorTexturePreviewPanel = Part(colours, "Texture Preview");
    BuildColorsPanel(menu->m_mainColorPanel);
    BuildTexturesPreview(menu->m_colorTexturePreviewPanel);
    // The authored textures go in only when a session exists and its list is empty, so a set that
    // is already there is not replaced.
    if (InfoProviderSession* info = InfoProviderSession::Current(); info && info->NotesTexture.empty())
        info->NotesTexture = AuthoredNoteTextures();
    menu->m_playerDecalPanel = Part(colours, "Badge");
    menu->m_playerDecalPanel->SetActive(false);
    ColourRows(menu);
    BuildDecalPanel(menu->m_playerDecalPanel);
    TouchpadPicker(menu);
    menu->m_bHapticsPanel = Part(menu->m_menuPanels[Game_PauseMenu::HAPTICS_PAGE]->gameObject(), "Haptic Suit");
    menu->m_bHapticsPanel->SetActive(false);

    for (auto* button : {menu->resumeButton, practiceResume})
        button->onClick.AddListener([menu] { menu->OnGameResume(); });
    for (auto* button : {menu->restartButton, menu->gameOverRestartButton})
        button->onClick.AddListener([menu] { menu->OnGameRestart(); });
    // Forfeiting, leaving practice, leaving after a disconnection and the plain exits go through
    // the same OnGameExit call, with no argument to tell them apart.
    for (auto* button : {menu->exitButton, forfeit, disconnectedExit, practiceExit, menu->gameOverExitButton,
                         multiplayerExit, disconnectedGameOverExit})
        button->onClick.AddListener([menu] { menu->OnGameExit(); });
    back->onClick.AddListener([menu] { menu->BackButtonAction(true); });
    save->onClick.AddListener([menu] { menu->OnSaveSettings(); });
    skip->onClick.AddListener([menu] { menu->OnSongSkip(); });

    AudioRows(menu);
    BodyRows(menu);
    DisplayRows(menu);
    OtherRows(menu);

    // The canvas is hidden before the root is switched on, so the menu component wakes but nothing
    // shows yet.
    canvas->SetActive(false);
    root->SetActive(true);
    return menu;
}

}  // namespace orvex
