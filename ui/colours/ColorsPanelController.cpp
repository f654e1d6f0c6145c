/*
 * Keeps a page's colours and picker thumb positions in two arrays, and carries each change from
 * there to the swatches, the settings and the live colour copies. Control runs down a delayed
 * chain: a tab opens a panel, the panel selects its first colour, and the colour loads its values
 * into the group's picker. A pick comes back through the group's handler, which accepts it only
 * while a colour of that group is edited. The reset methods write the same arrays directly and
 * then refresh the pickers themselves. Access to the settings is gated on the statics object being
 * alive, so without it the page works on scene defaults. A fixed step drives the preview note and
 * re-evaluates the reset keys.
 */
#include "ui/colours/ColorsPanelController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PauseMenuView.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex::Utils {

namespace {

using Panel = ColorsPanelController::ColorPanelType;
using Button = ColorsPanelController::ColorButtonType;

// The settings keys of the eight thumb positions, by position slot.
using PositionGetter = std::vector<float> (*)();
using PositionSetter = void (*)(const std::vector<float>&);
// The order must match PositionSlot, because the index is the only link between a colour and its
// key: PerfectPoints has the value 5 and so reads and writes entry 5. Swapping two rows would load
// one colour's thumb for another.
constexpr std::array<std::pair<PositionGetter, PositionSetter>, 8> POSITION_KEYS{{
    {&InfoProviderSettings::LeftColorPickerPos, &InfoProviderSettings::SetLeftColorPickerPos},
    {&InfoProviderSettings::RightColorPickerPos, &InfoProviderSettings::SetRightColorPickerPos},
    {&InfoProviderSettings::SpecialOnePcikerPos, &InfoProviderSettings::SetSpecialOnePcikerPos},
    {&InfoProviderSettings::SpecialTwoPickerPos, &InfoProviderSettings::SetSpecialTwoPickerPos},
    {&InfoProviderSettings::ObstaclesPickerPos, &InfoProviderSettings::SetObstaclesPickerPos},
    {&InfoProviderSettings::PerfectColorPickerPos, &InfoProviderSettings::SetPerfectColorPickerPos},
    {&InfoProviderSettings::GoodColorPickerPos, &InfoProviderSettings::SetGoodColorPickerPos},
    {&InfoProviderSettings::BadColorPcikerPos, &InfoProviderSettings::SetBadColorPcikerPos},
}};

// A stored position shorter than three numbers (a hand-edited or older
// settings file) hides the thumb instead of reading past the array.
engine::Vector3 ToVector(const std::vector<float>& stored)
{
    if (stored.size() < 3) return ColorsPanelController::defaultPostVector;
    return {stored[0], stored[1], stored[2]};
}

// Writes exactly three numbers, the least that ToVector accepts, so a stored position reads back
// as a position and not as the hidden one.
std::vector<float> ToArray(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

// Button values and colour slots run in step except for the rim, button 8, which is named
// explicitly. NONE has no slot, so callers must rule it out before indexing with the result.
int SlotOf(Button b) { return static_cast<int>(b) == 8 ? SlotRim : static_cast<int>(b); }

// Asked again at each use and not cached, so the answer always fits the moment of the call.
bool Alive() { return InfoProviderStatics::ImAlive(); }

// Accepts a null key, since scene references may be unset; callers can therefore pass array
// entries without checking them.
void Usable(VRTKButtonHelper* key, bool usable)
{
    if (!key) return;
    if (usable)
        key->SetActive();
    else
        key->SetInactive();
}

}  // namespace

// The result doubles as the index into the panel and picker arrays. NONE is 3, one past their end,
// so a caller that indexes with it must test for it first, as ShowPicker does.
ColorsPanelController::ColorPanelType ColorsPanelController::GroupOf(ColorButtonType button)
{
    switch (button) {
    case Button::LeftHand:
    case Button::RightHand:
    case Button::SpecialOne:
    case Button::SpecialTwo: return Panel::Controller;
    case Button::Obstacles:
    case Button::ObstaclesRim: return Panel::Obstacles;
    case Button::PerfectPoints:
    case Button::GoodPoints:
    case Button::BadPoints: return Panel::PointsPromt;
    case Button::NONE: break;
    }
    return Panel::NONE;
}

// Obstacles and ObstaclesRim both give 4, so moving the thumb for one moves it for the other,
// while their colours stay apart. NONE would give 9, beyond the eight positions.
int ColorsPanelController::PositionSlot(ColorButtonType button)
{
    // The rim shares the obstacle colour's thumb.
    return button == Button::ObstaclesRim ? 4 : static_cast<int>(button);
}

void ColorsPanelController::Awake()
{
    // One handler per picker, in panel order: the event carries only a colour and a position, so
    // the handler itself is what tells the group.
    const std::array handlers{&ColorsPanelController::OnColorSelectedController,
                              &ColorsPanelController::OnColorSelectedObstacle,
                              &ColorsPanelController::OnColorSelectedPoints};
    for (std::size_t i = 0; i < 3; ++i)
        if (colorPickers[i]) {
            // The token and the handle are kept as a pair, because OnDestroy needs both: the token
            // to name the subscription, the handle to learn whether the picker still exists.
            m_pickerTokens[i] = colorPickers[i]->ColorSelected.Add(this, handlers[i]);
            m_pickerHandles[i] = colorPickers[i];
        }

    if (Alive()) {
        // Positions come from the settings, while colours come from the live copies below. A
        // colour slot for which none of the copies has a pointer keeps the value the array was
        // initialised with.
        for (std::size_t i = 0; i < POSITION_KEYS.size(); ++i) positions[i] = ToVector(POSITION_KEYS[i].first());
        obstacleOpacity = InfoProviderSettings::ObstaclesOpacity();
        chromaCollors = InfoProviderSettings::ChromaControlls();
        idTexture = InfoProviderSettings::TextureIdNote();
        // A later source overwrites an earlier one: the menu controller's
        // copy is the one being edited in the room.
        const ColourCopies copies = ColourCopies::Running();
        for (const ColourCopy* copy : {&copies.driver, &copies.olderRoom, &copies.menu})
            for (int slot = 0; slot < SlotCount; ++slot)
                if (engine::Color* c = (*copy)[static_cast<std::size_t>(slot)])
                    colors[static_cast<std::size_t>(slot)] = *c;
    } else {
        for (int slot = 0; slot < SlotCount; ++slot) colors[static_cast<std::size_t>(slot)] = DefaultOf(slot);
        positions.fill(defaultPostVector);
        obstacleOpacity = defaultOpacity;
    }
    PaintSwatches();
    ShowOpacity();
    ShowChroma();
    ApplyNoteTexture();
    // Starts the preview exactly on its target colour. The first fixed step then finds no distance
    // left and moves on to the next note colour.
    PaintPreview(PreviewTarget(), PreviewTarget().a);
}

void ColorsPanelController::OnDestroy()
{
    // A token of 0 stands for a picker that was never subscribed to, and an empty handle for one
    // already destroyed; both are passed over.
    for (std::size_t i = 0; i < 3; ++i)
        if (ColorPicker* picker = m_pickerHandles[i].get(); picker && m_pickerTokens[i])
            picker->ColorSelected.Remove(m_pickerTokens[i]);
    m_pickerTokens.fill(0);
}

// Keeps at most one pending routine per handle, so a quick second choice replaces the first
// instead of running after it. The chain needs three separate handles: SetActivePanel runs inside
// the panels routine and restarts the buttons routine, which in turn restarts the composite
// routine. With one shared handle a routine would stop itself while running.
void ColorsPanelController::Restart(engine::RoutineHandle& pending, engine::Routine routine)
{
    if (pending.running()) StopCoroutine(pending);
    pending = StartCoroutine(std::move(routine));
}

void ColorsPanelController::OnEnable()
{
    // NONE means that no panel has been opened yet, and the notes' panel is then the one to start
    // with.
    Restart(m_panelsRoutine, PanelsRoutine(currentColorPanel == Panel::NONE ? Panel::Controller : currentColorPanel));
}

// First link of the chain. Each link waits 0.2 s, so from enabling the page to a filled picker
// takes about 0.6 s, from pressing a tab about 0.4 s, and from pressing a colour's select key
// about 0.2 s.
engine::Routine ColorsPanelController::PanelsRoutine(ColorPanelType panel)
{
    co_await engine::WaitForSeconds{PANEL_WAIT};
    SetActivePanel(static_cast<int>(panel));
}

engine::Routine ColorsPanelController::ButtonsRoutine(ColorButtonType button)
{
    co_await engine::WaitForSeconds{PANEL_WAIT};
    SetActiveButton(static_cast<int>(button));
}

// Last link of the chain: turns the chosen colour's keys to their edited state and loads its
// picker. The button indexes the arrays unchecked, which holds because SetActiveButton lets only 0
// to 8 through.
engine::Routine ColorsPanelController::CompositeRoutine(ColorButtonType button)
{
    co_await engine::WaitForSeconds{PANEL_WAIT};
    const ColorButtonComposite& composite = colorButtons[static_cast<std::size_t>(button)];
    Usable(composite.ResetButton, OffDefault(button));
    Usable(composite.SelectButton, false);
    // From here on PaintSwatches may update the reset key; before this point the key is still in
    // the state SetActiveButton gave it.
    m_compositeShown = true;
    ShowPicker(GroupOf(button), colors[static_cast<std::size_t>(SlotOf(button))],
               positions[static_cast<std::size_t>(PositionSlot(button))]);
}

// Switches everything off and then the chosen panel on, so one panel shows at a time and its own
// tab is the one that can't be pressed. The first colour of the panel is then selected after a
// wait.
void ColorsPanelController::SetActivePanel(int panelIndex)
{
    // Also turns away 3, the value of NONE, so an opened panel can be replaced but not closed
    // through this method.
    if (panelIndex < 0 || panelIndex > 2) return;
    const auto panel = static_cast<ColorPanelType>(panelIndex);
    // Pressing the open panel's tab must not restart the chain, which would throw the player back
    // to the group's first colour.
    if (panel == currentColorPanel) return;
    currentColorPanel = panel;
    for (std::size_t i = 0; i < 3; ++i) {
        if (colorPanels[i]) colorPanels[i]->SetActive(false);
        Usable(panelButtons[i], true);
    }
    if (colorPanels[static_cast<std::size_t>(panelIndex)])
        colorPanels[static_cast<std::size_t>(panelIndex)]->SetActive(true);
    Usable(panelButtons[static_cast<std::size_t>(panelIndex)], false);
    // Indexed by panel, so the order must follow ColorPanelType.
    const Button first[] = {Button::LeftHand, Button::Obstacles, Button::PerfectPoints};
    Restart(m_buttonsRoutine, ButtonsRoutine(first[panelIndex]));
}

// Puts the keys of all nine colours in their unedited state at once, and leaves it to the delayed
// routine to single out the chosen one.
void ColorsPanelController::SetActiveButton(int buttonIndex)
{
    // 8 is the rim, the last real colour; 9 is NONE and is refused.
    if (buttonIndex < 0 || buttonIndex > 8) return;
    const auto button = static_cast<ColorButtonType>(buttonIndex);
    if (button == currentColorButton) return;
    currentColorButton = button;
    // Cleared before the wait, so that a repaint during those 0.2 s does not enable the new
    // colour's reset key ahead of the routine.
    m_compositeShown = false;
    for (const ColorButtonComposite& composite : colorButtons) {
        Usable(composite.ResetButton, false);
        Usable(composite.SelectButton, true);
    }
    Restart(m_compositeRoutine, CompositeRoutine(button));
}

void ColorsPanelController::ShowPicker(ColorPanelType group, const engine::Color& color,
                                       const engine::Vector3& position)
{
    if (group == Panel::NONE) return;
    if (ColorPicker* picker = colorPickers[static_cast<std::size_t>(group)])
        picker->UpdateSelectedColorAndPos(color, position);
}

void ColorsPanelController::OnColorSelectedController(const engine::Color& color, const engine::Vector3& position)
{
    OnColorSelected(Panel::Controller, color, position);
}

void ColorsPanelController::OnColorSelectedObstacle(const engine::Color& color, const engine::Vector3& position)
{
    OnColorSelected(Panel::Obstacles, color, position);
}

void ColorsPanelController::OnColorSelectedPoints(const engine::Color& color, const engine::Vector3& position)
{
    OnColorSelected(Panel::PointsPromt, color, position);
}

// The shared path for picks from the three pickers and for the single-colour reset. Both arrays
// are written before PaintSwatches, because the reset key it updates depends on colour and thumb
// together.
void ColorsPanelController::OnColorSelected(ColorPanelType group, const engine::Color& color,
                                            const engine::Vector3& position)
{
    // Another group's picker (or one whose colour is not being edited) says nothing here.
    if (currentColorButton == Button::NONE || GroupOf(currentColorButton) != group) return;
    colors[static_cast<std::size_t>(SlotOf(currentColorButton))] = color;
    positions[static_cast<std::size_t>(PositionSlot(currentColorButton))] = position;
    PaintSwatches();
    if (Alive()) StoreGroup(group);
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

// Writes the whole group and not just the edited colour; the unchanged slots are simply written
// again with the values they hold. The caller has already checked that the settings are available.
void ColorsPanelController::StoreGroup(ColorPanelType group)
{
    switch (group) {
    case Panel::Controller:
        StorePositions({0, 1, 2, 3});
        StoreColours({SlotLeft, SlotRight, SlotSpecialOne, SlotSpecialTwo}, true);
        break;
    case Panel::Obstacles:
        StorePositions({4});
        StoreColours({SlotObstacles, SlotRim}, true);  // the older room keeps no rim
        break;
    case Panel::PointsPromt:
        // The older room's prompts are its own.
        StorePositions({5, 6, 7});
        StoreColours({SlotPerfect, SlotGood, SlotBad}, false);
        break;
    case Panel::NONE: break;
    }
}

void ColorsPanelController::StorePositions(std::initializer_list<int> slots)
{
    if (!Alive()) return;
    for (int slot : slots)
        POSITION_KEYS[static_cast<std::size_t>(slot)].second(ToArray(positions[static_cast<std::size_t>(slot)]));
}

// Copies the given slots through the pointers of the running controllers. A null pointer marks a
// colour that a controller does not have and is skipped.
void ColorsPanelController::StoreColours(std::initializer_list<int> slots, bool olderRoom)
{
    ColourCopies copies = ColourCopies::Running();
    // Clears the pointers in this local set only, which leaves the older room out of the loop
    // below without touching its colours.
    if (!olderRoom) copies.olderRoom.fill(nullptr);
    for (ColourCopy* copy : {&copies.driver, &copies.olderRoom, &copies.menu})
        for (int slot : slots)
            if (engine::Color* c = (*copy)[static_cast<std::size_t>(slot)]) *c = colors[static_cast<std::size_t>(slot)];
}

engine::Color ColorsPanelController::DefaultOf(int slot) const
{
    switch (slot) {
    case SlotLeft: return defaultLeftColor;
    case SlotRight: return defaultRightColor;
    case SlotSpecialOne: return defaultSpecialOneColor;
    case SlotSpecialTwo: return defaultSpecialTwoColor;
    case SlotPerfect: return defaultPerfectColor;
    case SlotGood: return defaultGoodColor;
    case SlotBad: return defaultBadColor;
    default: return defaultOpstacleColor;  // obstacles and rim
    }
}

// Goes through the same path as a pick, so the default is stored, painted and saved alike. With
// colour and thumb both at their defaults OffDefault turns false, and the reset key greys itself.
// The picker is told separately, since the pick path does not write back to it.
void ColorsPanelController::RestButtonColor()
{
    if (currentColorButton == Button::NONE) return;
    const ColorPanelType group = GroupOf(currentColorButton);
    const engine::Color color = DefaultOf(SlotOf(currentColorButton));
    OnColorSelected(group, color, defaultPostVector);
    ShowPicker(group, color, defaultPostVector);
}

void ColorsPanelController::ChromaOff()
{
    chromaCollors = false;
    if (Alive()) InfoProviderSettings::SetChromaControlls(false);
    ShowChroma();
}

// Puts back the four note colours, their thumbs, all four texture choices and the chroma option.
// GroupOffDefault tests this same list for the key's state, so a value added here has to be added
// there too.
void ColorsPanelController::ResetNotes()
{
    // These four colour slots have the same numbers as their positions, 0 to 3, which lets one
    // index serve both arrays.
    for (int slot : {SlotLeft, SlotRight, SlotSpecialOne, SlotSpecialTwo}) {
        colors[static_cast<std::size_t>(slot)] = DefaultOf(slot);
        positions[static_cast<std::size_t>(slot)] = defaultPostVector;
    }
    idTexture = 0;
    PaintSwatches();
    if (Alive()) {
        StorePositions({0, 1, 2, 3});
        InfoProviderSettings::SetTextureIdNote(0);
        InfoProviderSettings::SetTextureIdNote01(0);
        InfoProviderSettings::SetTextureIdNote02(0);
        InfoProviderSettings::SetTextureIdNote03(0);
        StoreColours({SlotLeft, SlotRight, SlotSpecialOne, SlotSpecialTwo}, false);
    }
    // With nothing edited the group is NONE and this is false, so the slot lookup below is not
    // evaluated with an invalid button.
    const bool editsANote = GroupOf(currentColorButton) == Panel::Controller;
    ShowPicker(Panel::Controller,
               editsANote ? colors[static_cast<std::size_t>(SlotOf(currentColorButton))] : colors[SlotObstacles],
               defaultPostVector);
    ChromaOff();
    ApplyNoteTexture();
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

// Obstacles and rim share one default colour and one thumb, hence two colours but a single
// position. Opacity and chroma go back as well, and the matching case in GroupOffDefault counts
// them too.
void ColorsPanelController::ResetObstacles()
{
    colors[SlotObstacles] = colors[SlotRim] = defaultOpstacleColor;
    positions[4] = defaultPostVector;
    PaintSwatches();
    if (Alive()) {
        StorePositions({4});
        StoreColours({SlotObstacles, SlotRim}, false);
    }
    ShowPicker(Panel::Obstacles, defaultOpstacleColor, defaultPostVector);
    obstacleOpacity = defaultOpacity;
    ChromaOff();
    ShowOpacity();
    if (Alive()) InfoProviderSettings::SetObstaclesOpacity(obstacleOpacity);
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

// The prompts' slots 5 to 7 serve as both colour and position index. Chroma, opacity and textures
// are left as they are.
void ColorsPanelController::ResetScore()
{
    for (int slot : {SlotPerfect, SlotGood, SlotBad}) {
        colors[static_cast<std::size_t>(slot)] = DefaultOf(slot);
        positions[static_cast<std::size_t>(slot)] = defaultPostVector;
    }
    PaintSwatches();
    if (Alive()) {
        StorePositions({5, 6, 7});
        StoreColours({SlotPerfect, SlotGood, SlotBad}, false);
    }
    const bool editsAPrompt = GroupOf(currentColorButton) == Panel::PointsPromt;
    ShowPicker(Panel::PointsPromt,
               editsAPrompt ? colors[static_cast<std::size_t>(SlotOf(currentColorButton))] : colors[SlotObstacles],
               defaultPostVector);
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

void ColorsPanelController::ResetAllColors()
{
    for (int slot = 0; slot < SlotCount; ++slot) colors[static_cast<std::size_t>(slot)] = DefaultOf(slot);
    positions.fill(defaultPostVector);
    idTexture = 0;
    PaintSwatches();
    if (Alive()) {
        StorePositions({0, 1, 2, 3, 4, 5, 6, 7});
        InfoProviderSettings::SetTextureIdNote(0);
        InfoProviderSettings::SetTextureIdNote01(0);
        InfoProviderSettings::SetTextureIdNote02(0);
        InfoProviderSettings::SetTextureIdNote03(0);
        StoreColours({SlotLeft, SlotRight, SlotSpecialOne, SlotSpecialTwo, SlotObstacles, SlotPerfect, SlotGood,
                      SlotBad, SlotRim},
                     false);
    }
    // Every thumb out of sight; each picker shows its group's first colour,
    // the edited colour's picker that colour.
    ShowPicker(Panel::Controller, colors[SlotLeft], defaultPostVector);
    ShowPicker(Panel::Obstacles, defaultOpstacleColor, defaultPostVector);
    ShowPicker(Panel::PointsPromt, colors[SlotPerfect], defaultPostVector);
    // Comes after the three group calls so that it overrides the first colour in the edited
    // group's picker. With BadPoints edited, the prompts' picker first gets the perfect colour and
    // then the bad one.
    if (currentColorButton != Button::NONE)
        ShowPicker(GroupOf(currentColorButton), colors[static_cast<std::size_t>(SlotOf(currentColorButton))],
                   defaultPostVector);
    obstacleOpacity = defaultOpacity;
    if (Alive()) InfoProviderSettings::SetObstaclesOpacity(obstacleOpacity);
    ChromaOff();
    ShowOpacity();
    ApplyNoteTexture();
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

void ColorsPanelController::SetObstacleOpcity(bool increment)
{
    // Steps by a tenth and stops at both ends: from 0.7 three steps up reach 1.0 and a fourth
    // changes nothing.
    obstacleOpacity = std::clamp(obstacleOpacity + (increment ? 0.1f : -0.1f), 0.0f, 1.0f);
    ShowOpacity();
    if (Alive()) InfoProviderSettings::SetObstaclesOpacity(obstacleOpacity);
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

// The argument is ignored: either key flips the option. A running song is told directly, and the
// restart flag is left alone here, unlike after a colour change.
void ColorsPanelController::SetChromaControll(bool)
{
    chromaCollors = !chromaCollors;
    if (Alive()) InfoProviderSettings::SetChromaControlls(chromaCollors);
    if (PausedSong* song = PausedSong::Current()) song->ToggleChromaControllers();
    SaveColourCopies();
    ShowChroma();
}

void ColorsPanelController::SwapControlColors()
{
    std::swap(colors[SlotLeft], colors[SlotRight]);
    // The thumbs travel with their colours; otherwise each picker position would point at the
    // other hand's colour.
    std::swap(positions[0], positions[1]);
    PaintSwatches();
    if (Alive()) {
        StorePositions({0, 1});
        StoreColours({SlotLeft, SlotRight}, false);
    }
    SaveColourCopies();
    PauseMenuView::ReestartRequired = true;
}

// Steps through the session's textures and wraps at both ends. With five textures, index 4 plus 1
// becomes 5 and goes to 0, and index 0 minus 1 goes to 4. A larger step past an end lands on the
// opposite end and does not carry the remainder over.
void ColorsPanelController::ChangeIdTexture(int direction)
{
    if (!note) return;
    // A count of 0 also stands for missing statics, so the early return covers both cases and the
    // settings call further down needs no check of its own.
    const int count = Alive() ? static_cast<int>(InfoProviderSession::Current()->NotesTexture.size()) : 0;
    // Without textures there is nothing to step through.
    if (count == 0) return;
    idTexture += direction;
    if (idTexture >= count)
        idTexture = 0;
    else if (idTexture < 0)
        idTexture = count - 1;
    InfoProviderSettings::SetTextureIdNote(idTexture);
    SaveColourCopies(false, true);
    ApplyNoteTexture();
    PauseMenuView::ReestartRequired = true;
}

void ColorsPanelController::ApplyNoteTexture()
{
    // The player sees numbers from 1, while the index starts at 0. The number is written before
    // the checks, so it also appears when no texture can be applied.
    if (textureIndexField) textureIndexField->setText(std::to_string(idTexture + 1));
    if (!note || !Alive()) return;
    const auto& textures = InfoProviderSession::Current()->NotesTexture;
    // The index comes from the settings and may exceed the current list; the material then keeps
    // the texture it has.
    if (idTexture < 0 || idTexture >= static_cast<int>(textures.size())) return;
    const std::shared_ptr<engine::Material> material = note->material();
    if (!material) return;
    material->SetTexture("_MainTex", textures[static_cast<std::size_t>(idTexture)]);
    material->SetTexture("_EmissionTex", textures[static_cast<std::size_t>(idTexture)]);
}

void ColorsPanelController::PaintSwatches()
{
    for (std::size_t b = 0; b < colorButtons.size(); ++b)
        if (engine::Graphic* swatch = colorButtons[b].swatch)
            swatch->setColor(colors[static_cast<std::size_t>(SlotOf(static_cast<Button>(b)))]);
    // Every change of a colour passes here: the edited colour's reset key
    // follows whether a reset would still change something.
    if (m_compositeShown && currentColorButton != Button::NONE)
        Usable(colorButtons[static_cast<std::size_t>(currentColorButton)].ResetButton, OffDefault(currentColorButton));
}

// True if either the colour or the thumb is off its default: a pick that happens to equal the
// default colour still counts, because its thumb is visible. Exact comparison works since a reset
// copies the default values themselves. The button must not be NONE.
bool ColorsPanelController::OffDefault(ColorButtonType button) const
{
    const int slot = SlotOf(button);
    return !(colors[static_cast<std::size_t>(slot)] == DefaultOf(slot)) ||
           !(positions[static_cast<std::size_t>(PositionSlot(button))] == defaultPostVector);
}

void ColorsPanelController::ShowOpacity()
{
    // Rounds instead of truncating, because repeated steps of 0.1 can end a hair below the
    // intended value: 0.79999995 shows as 80%, where a plain cast would give 79%.
    if (opacityField)
        opacityField->setText(fmt::format("{}%", static_cast<int>(std::lround(obstacleOpacity * 100.0f))));
}

void ColorsPanelController::ShowChroma()
{
    if (chromaControllField)
        chromaControllField->setText(LocalisedText::GetString(chromaCollors ? "valueON" : "valueOFF"));
}

engine::Color ColorsPanelController::PreviewTarget() const
{
    // Slots 0 to 3 are the four note colours. The clamp keeps the lookup inside them whatever the
    // public index was set to.
    return colors[static_cast<std::size_t>(std::clamp(currentTextColor, 0, 3))];
}

// Colour and emission are set together so the note glows in its own tint. The hover graphic takes
// the same colour but its own alpha, which leaves the note's alpha unaffected.
void ColorsPanelController::PaintPreview(const engine::Color& color, float hoverAlpha)
{
    if (note)
        if (const std::shared_ptr<engine::Material> material = note->material()) {
            material->SetColor("_Color", color);
            material->SetColor("_EmissionColor", color);
        }
    if (textureHover) textureHover->setColor(engine::Color(color.r, color.g, color.b, hoverAlpha));
}

// Mirrors the reset methods case by case: each key must test just what its reset puts back, or it
// would be greyed while a reset still had work to do.
bool ColorsPanelController::GroupOffDefault(ResetKey key) const
{
    auto any = [this](std::initializer_list<Button> buttons) {
        for (Button b : buttons)
            if (OffDefault(b)) return true;
        return false;
    };
    switch (key) {
    case NotesReset: {
        // The notes' reset also puts the texture page's three choices back.
        const bool textures = idTexture != 0 || (Alive() && (InfoProviderSettings::TextureIdNote01() != 0 ||
                                                             InfoProviderSettings::TextureIdNote02() != 0 ||
                                                             InfoProviderSettings::TextureIdNote03() != 0));
        return textures || chromaCollors ||
               any({Button::LeftHand, Button::RightHand, Button::SpecialOne, Button::SpecialTwo});
    }
    case ObstaclesReset:
        // Opacity is compared with a tolerance, since a step up and a step down again need not
        // return to exactly the same float.
        return chromaCollors || std::abs(obstacleOpacity - defaultOpacity) > 1e-4f ||
               any({Button::Obstacles, Button::ObstaclesRim});
    case PromptsReset: return any({Button::PerfectPoints, Button::GoodPoints, Button::BadPoints});
    case AllReset:
        // A reset of everything has work to do as soon as one of the three groups has, so the
        // cases above are reused.
        return GroupOffDefault(NotesReset) || GroupOffDefault(ObstaclesReset) || GroupOffDefault(PromptsReset);
    }
    return true;
}

void ColorsPanelController::ShowResetKeys()
{
    for (int key = 0; key < 4; ++key)
        if (VRTKButtonHelper* reset = resetKeys[static_cast<std::size_t>(key)]) {
            const bool usable = GroupOffDefault(static_cast<ResetKey>(key));
            // Only a change of state: each switch plays the key's animation.
            if (reset->isInactive == usable) Usable(reset, usable);
        }
}

void ColorsPanelController::FixedUpdate()
{
    // Settled each step, as the texture page beside the panel changes what
    // the notes' reset puts back.
    ShowResetKeys();
    // Comes after the reset keys, so those stay up to date even when the scene has no preview
    // note.
    if (!note || !noteTransform) return;
    const std::shared_ptr<engine::Material> material = note->material();
    if (!material) return;
    const float dt = engine::Time::deltaTime();
    // The blend keeps no state of its own: the material's present colour is the starting point of
    // each step.
    const engine::Color current = material->GetColor("_Color");
    const engine::Color target = PreviewTarget();
    const float dr = current.r - target.r, dg = current.g - target.g, db = current.b - target.b,
                da = current.a - target.a;
    // The sum is a squared distance, so the limit of 1e-10 means 0.00001 in colour. The blend only
    // ever approaches its target, so without a limit the next colour would not get its turn.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) {
        currentTextColor = (currentTextColor + 1) % 4;
    } else {
        // Covers a share of the remaining distance, so the change is fast at first and then slows.
        // With a step of 0.02 s and a speed of 4 the share is 0.08, leaving 92% for the next step.
        PaintPreview(engine::Color::Lerp(current, target, dt * speedColor), 0.75f);
    }
    // Scaled by the step length, so the turning speed does not depend on the step rate: 60 degrees
    // per second at 0.02 s is 1.2 degrees a step.
    noteTransform->Rotate(rotAxis, degPerSec * dt);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::ColorsPanelController);
