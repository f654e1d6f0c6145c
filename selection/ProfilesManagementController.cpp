/*
 * Runs a panel of modifier profiles: it picks a default or custom profile, lets the player step
 * its modifiers and cover, and computes the note points that result. The working state is one
 * copy, currentSelectedModifiersProfile. The keys change that copy, and a custom list entry
 * changes only when the copy is saved over it. Choosing a profile goes through SetSelectedModifier
 * and then UpdateSelectedMofidierDisplayedData, which redraws the labels, pages and rows and
 * recounts the points. The custom list is read in Awake and written in OnDestroy, while the
 * selection is exchanged with Game_InfoProvider in OnEnable and OnDisable.
 */
#include "selection/ProfilesManagementController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "selection/PanelCellList.h"
#include "selection/colour/ColorPicker.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/profiles/ProfileCells.h"
#include "state/Game_InfoProvider.h"
#include "state/TextKeyboard.h"
#include "state/UserItemFiles.h"

#include <cmath>
#include <fmt/format.h>

namespace orvex {

namespace {

// Scene parts may be null, so the panel goes through this helper and ShowText instead of testing
// each pointer at the call.
void Show(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ShowText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

// The neutral profile a panel without scene profiles falls back to.
ModifiersProfile NeutralProfile()
{
    // A zero in every position means no modifier is on, because UpdateModifierItemDisplay treats
    // an index below 1 as unmodified. The list must not be empty: OnEnable takes a profile without
    // values as no choice at all.
    ModifiersProfile profile;
    profile.Name = "Default";
    profile.ModIndexValue = std::vector<std::int32_t>(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED, 0);
    return profile;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------------------

void ProfilesManagementController::Awake()
{
    // The instance is set before the profiles load, and SceneSingletons receives the address of
    // the static pointer, not its present value.
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    LoadProfiles();
}

void ProfilesManagementController::OnEnable()
{
    // Guarantees that defaultModifiersProfiles[0] exists, which the fallbacks below index without
    // a check.
    if (defaultModifiersProfiles.empty()) defaultModifiersProfiles.push_back(NeutralProfile());
    // Has to be read before the display update further down, since
    // DisplaySelectedCustomProfileTitle moves this icon relative to the remembered position.
    if (nameEditIcon) defaultPencilPosition = nameEditIcon->transform()->localPosition();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    ModifiersProfile kept = info && info->orvexSettings ? info->CurrentSelectedModifiersProfile() : ModifiersProfile{};
    const auto& custom = usercustomProfilesList.profiles;
    if (!kept.ModIndexValue || kept.ModIndexValue->empty()) {
        SetSelectedModifier(defaultModifiersProfiles[0], 0);
    } else if (kept.OwnershipLevel == OwnershipLevel::CUSTOM) {
        // A kept custom profile is recognised by its index and name together. With two profiles in
        // the list, a kept index of 2 is out of range; a kept index of 1 whose name differs from
        // the entry's name is refused as well. Both cases fall back to the first default profile.
        const int index = kept.CurrentIndex;
        if (index < 0 || index >= static_cast<int>(custom.size()) ||
            custom[static_cast<std::size_t>(index)].Name != kept.Name) {
            // The kept custom profile was deleted or replaced since.
            SetSelectedModifier(defaultModifiersProfiles[0], 0);
        } else {
            const ModifiersProfile& stored = custom[static_cast<std::size_t>(index)];
            const auto missing = [](const std::optional<std::string>& s) { return !s || s->empty(); };
            // One missing colour string is enough to take all four colours from the list entry, so
            // the cover never mixes colours of the two sources. The modifier values still come
            // from the kept profile, not from the list.
            if (missing(kept.GradientColor1String) || missing(kept.GradientColor2String) ||
                missing(kept.TextureColorString)) {
                kept.GradientColor1 = stored.GradientColor1;
                kept.GradientColor2 = stored.GradientColor2;
                kept.TextColor = stored.TextColor;
                kept.TextureColor = stored.TextureColor;
            }
            currentSelectedModifiersProfile = kept;
        }
    } else {
        currentSelectedModifiersProfile = kept;
    }
    // Only the index belonging to the selection's ownership is set, and it must be set before the
    // refresh, which compares the selection with the profile at that index.
    if (currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::CUSTOM)
        currentCustomModifierIndex = currentSelectedModifiersProfile.CurrentIndex;
    else
        currentDefaultModifierIndex = currentSelectedModifiersProfile.CurrentIndex;
    UpdateSelectedMofidierDisplayedData();
    // The callback captures this panel, so OnDisable has to drop the subscription. It is taken
    // last, when there is already a selection for a colour to be written into.
    pickerSubscription.Subscribe(cover.colorPicker, [this](const engine::Color& color) { OnColorSelected(color); });
}

void ProfilesManagementController::OnDisable()
{
    pickerSubscription.Unsubscribe();
    // Hands over the whole working copy, unsaved modifier steps included, so that the next
    // OnEnable can resume from it.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance; info && info->orvexSettings)
        info->SetCurrentSelectedModifiersProfile(currentSelectedModifiersProfile);
}

void ProfilesManagementController::OnDestroy()
{
    SaveProfiles();
    // Another panel may have taken over the static pointer in its own Awake; clearing it without
    // this test would drop that newer instance.
    if (s_instance == this) s_instance = nullptr;
}

void ProfilesManagementController::LoadProfiles()
{
    // A list that already holds profiles is not read again, so profiles present in memory are not
    // replaced by the stored ones.
    if (!usercustomProfilesList.profiles.empty()) return;
    if (CustomProfilesList::TryParsinFromString(CustomProfilesList::CUSTOM_PROFILES_SAVE_FOLDER,
                                                CustomProfilesList::CUSTOM_PROFILES_FILE_EXT, usercustomProfilesList))
        scrollListNeedRefresh = true;
}

void ProfilesManagementController::SaveProfiles()
{
    // A list whose read failed is never saved: the stored files stay.
    usercustomProfilesList.SerializeToJSON(CustomProfilesList::CUSTOM_PROFILES_SAVE_FOLDER,
                                           CustomProfilesList::CUSTOM_PROFILES_FILE_EXT);
}

// --- the selection -----------------------------------------------------------------------

void ProfilesManagementController::SetSelectedModifier(const ModifiersProfile& modifier, int index)
{
    // Copies field by field, so what is not named here starts fresh: the colour strings and the
    // three calculated note values are not carried over. The note values are filled in again by
    // UpdateNotesPointsCalculation during the next display update. A new field of ModifiersProfile
    // that should survive a selection has to be added to this list.
    ModifiersProfile selection;
    selection.OwnershipLevel = modifier.OwnershipLevel;
    selection.GameplayType = modifier.GameplayType;
    selection.VisibilityLevel = modifier.VisibilityLevel;
    selection.Name = modifier.Name;
    selection.SelectedIconIndex = modifier.SelectedIconIndex;
    selection.SelectedTexture = modifier.SelectedTexture;
    selection.GradientColor1 = modifier.GradientColor1;
    selection.GradientColor2 = modifier.GradientColor2;
    selection.TextColor = modifier.TextColor;
    selection.TextureColor = modifier.TextureColor;
    selection.InExternalDrive = modifier.InExternalDrive;
    selection.ModIndexValue = modifier.ModIndexValue;
    selection.CurrentIndex = index;
    // Selecting ends edit mode, which decides the panel that the display update opens for a custom
    // profile.
    selection.InEditMode = false;
    // Assigned only at the end because the argument can be currentSelectedModifiersProfile itself,
    // as when Interface__SaveModifiersToCustomProfile calls this.
    currentSelectedModifiersProfile = std::move(selection);
}

void ProfilesManagementController::TakeSelection(const ModifiersProfile& profile)
{
    // Unlike SetSelectedModifier this keeps each field of the given profile, its edit mode and
    // index among them.
    currentSelectedModifiersProfile = profile;
    if (profile.OwnershipLevel == OwnershipLevel::DEFAULT) currentDefaultModifierIndex = profile.CurrentIndex;
    // The values stay as given, and the rows' follow-up steps tell no one:
    // the runner's choice is exactly what the play key applies.
    const auto values = currentSelectedModifiersProfile.ModIndexValue;
    quiet = true;
    UpdateSelectedMofidierDisplayedData();
    quiet = false;
    // Loading the rows may have reset or stepped values, for instance a SPIN_STYLE without a SPIN.
    // The saved list is put back after that, and the total is then counted again from it.
    currentSelectedModifiersProfile.ModIndexValue = values;
    DisplayTotalModifiersSelected();
}

int ProfilesManagementController::SelectionValue(int position) const
{
    // Reads the selection and not the rows. An absent list or a position outside it counts as 0,
    // so the exclusion rules treat a missing modifier as off.
    const auto& values = currentSelectedModifiersProfile.ModIndexValue;
    if (!values || position < 0 || position >= static_cast<int>(values->size())) return 0;
    return (*values)[static_cast<std::size_t>(position)];
}

void ProfilesManagementController::UpdateSelectedMofidierDisplayedData()
{
    const ModifiersProfile& selection = currentSelectedModifiersProfile;
    // The three page settings are taken from the selection first, since the Show methods that
    // follow read only these members.
    currentGameplayType = selection.GameplayType;
    currentVisibilityLevel = selection.VisibilityLevel;
    currentProfilesDisplayed = selection.OwnershipLevel;
    ShowGameplayType();
    ShowVisibilityLevel();
    ShowProfilesPage();
    // Must come before the total, because the points are computed from the indices this puts into
    // the rows. It can also change InEditMode of a default selection through
    // CheckIsModIsSetForEdit, so that flag is read only afterwards.
    LoadModifiersList();
    DisplayTotalModifiersSelected();
    const std::string name = currentSelectedModifiersProfile.Name.value_or("");
    ShowText(headerLabel, name);
    ShowText(deletePromptNameLabel, name);
    if (currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::CUSTOM) {
        Show(editDefaultProfileKey, false);
        ShowText(headerCopyLabel, Game_InfoProvider::GetString("modsHeaderCopyProfileLabelCustom"));
        ShowKeysThatWouldChangeNothing();
        // A custom profile being edited stays on the modifier rows; otherwise its home opens. The
        // default branch opens no panel, which leaves that to callers such as
        // Interface__OnDefaultProfileClick.
        if (currentSelectedModifiersProfile.InEditMode)
            ShowModifiersHome();
        else
            ShowCustomProfileHome();
    } else {
        Show(editDefaultProfileKey, currentSelectedModifiersProfile.InEditMode);
        ShowText(headerCopyLabel, Game_InfoProvider::GetString("modsHeaderCopyProfileLabelDefault"));
        ShowKeysThatWouldChangeNothing();
    }
    CloseKeyboard();
    Show(nameEditIcon, true);
}

void ProfilesManagementController::ShowGameplayType()
{
    // There are two sets of parts for two types, so any type other than RHYTHM is shown as force.
    const bool rhythm = currentGameplayType == GameplayType::RHYTHM;
    Show(rhythmHeaderIcon, rhythm);
    Show(rhythmWrapper, rhythm);
    Show(forceHeaderIcon, !rhythm);
    Show(forceWrapper, !rhythm);
    ShowText(gameplayTypeLabel, Game_InfoProvider::GetString(rhythm ? "modsRhythmLabel" : "modsForceLabel"));
}

void ProfilesManagementController::ShowVisibilityLevel()
{
    const bool basics = currentVisibilityLevel == VisibilityLevel::BASICS;
    Show(basicButtons, basics);
    Show(basicRows, basics);
    Show(extraButtons, !basics);
    Show(extraRows, !basics);
}

void ProfilesManagementController::ShowProfilesPage()
{
    const bool defaults = currentProfilesDisplayed == OwnershipLevel::DEFAULT;
    Show(defaultPageKey, defaults);
    Show(defaultPage, defaults);
    Show(customPageKey, !defaults);
    Show(customPage, !defaults);
    // The refill is tied to the custom page being shown. While the default page is up the flag
    // stays set, and clearing it here makes one change cause one refill.
    if (!defaults && scrollListNeedRefresh) {
        scrollListNeedRefresh = false;
        RefreshLater();
    }
}

// --- the modifier rows -------------------------------------------------------------------

void ProfilesManagementController::LoadModifiersList()
{
    // Once this has run the optional holds a list, which UpdateModifierItemDisplay relies on when
    // it dereferences it.
    auto& values = currentSelectedModifiersProfile.ModIndexValue;
    if (!values) values.emplace();
    if (md_ModifiersItemList.size() != values->size()) {
        Game_InfoProvider::WriteToLogFile("Modifiers List and DB is incompatible, trying to fix");
        // Resizing keeps the leading values and fills new positions with 0. The list can still be
        // longer than the rows afterwards, hence the break in the loop.
        values->resize(static_cast<std::size_t>(TOTAL_AMOUNT_MODIFIERS_SUPPORTED), 0);
    }
    for (std::size_t i = 0; i < values->size(); ++i) {
        if (i >= md_ModifiersItemList.size()) break;
        SingleModifier row = md_ModifiersItemList[i];
        const int stored = (*values)[i];
        // A stored index the row does not have falls back to 0: with three values, 2 is kept,
        // while 3 or -1 becomes 0.
        row.currentValueIndex = stored >= 0 && stored < static_cast<int>(row.values.size()) ? stored : 0;
        // Each row goes through the same path as a click, so the exclusion rules also hold for
        // loaded profiles. A loaded row can therefore step another row, and outside TakeSelection
        // that raises ProfileModifierClickAction too.
        UpdateModifierItemDisplay(std::move(row), static_cast<int>(i));
    }
}

// Applies one row's new value to its cell, to the row list and to the selection, in that order,
// and then adjusts the rows that depend on it. The row comes by value, so the caller's copy and
// the list entry stay apart until the assignment below. It may call itself again through
// Interface__SetModifierState.
void ProfilesManagementController::UpdateModifierItemDisplay(SingleModifier target, int index)
{
    if (index < 0 || index >= static_cast<int>(md_ModifiersItemList.size())) return;
    try {
        const auto setInteractable = [this](int row, bool value) {
            if (ModifierRowCell* cell = md_ModifiersItemList[static_cast<std::size_t>(row)].DisplayObject)
                cell->SetInteractable(value);
        };
        const auto rowExists = [this](int row) { return row < static_cast<int>(md_ModifiersItemList.size()); };
        // Spin and spiral shut each other out, and a spin style needs a spin.
        bool enabled = true;
        if (index == SPIN)
            enabled = SelectionValue(SPIRAL) < 1;
        else if (index == SPIN_STYLE)
            enabled = SelectionValue(SPIN) != 0;
        else if (index == SPIRAL)
            enabled = SelectionValue(SPIN) < 1;
        // A shut-out row cannot keep a value. With SPIRAL at 2, a step of SPIN from 0 to 1 ends
        // here at 0 again.
        if (!enabled) target.currentValueIndex = 0;
        const int value = target.currentValueIndex;
        // The text lists may be shorter than the list of values, or empty; the cell then gets an
        // empty text instead of a read past the end.
        const auto at = [value](const std::vector<std::string>& texts) {
            return value >= 0 && value < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(value)]
                                                                        : std::string();
        };
        if (ModifierRowCell* cell = target.DisplayObject) {
            cell->SetInteractable(enabled);
            cell->SetModifiersTextValues(target.name, at(target.valuesNames), at(target.valuesText));
            if (value < 1)
                cell->SetUnmodified();
            else
                cell->SetModified();
        }
        md_ModifiersItemList[static_cast<std::size_t>(index)] = target;
        // Stored before the dependent rows are handled, because those read it through
        // SelectionValue. When SPIN drops to 0, the SPIN_STYLE row must already see that 0.
        auto& values = *currentSelectedModifiersProfile.ModIndexValue;
        if (index < static_cast<int>(values.size())) values[static_cast<std::size_t>(index)] = value;

        if (index == SPIN && rowExists(SPIRAL)) {
            if (value < 1) {
                // The step is used to clear the row: SPIN is now 0, so the nested call finds
                // SPIN_STYLE shut out and forces its index to 0 whatever the step gave. It also
                // greys out the cell.
                if (rowExists(SPIN_STYLE)) Interface__SetModifierState(SPIN_STYLE);
                md_ModifiersItemList[SPIRAL].currentValueIndex = 0;
                setInteractable(SPIRAL, true);
            } else {
                if (rowExists(SPIN_STYLE)) setInteractable(SPIN_STYLE, true);
                setInteractable(SPIRAL, false);
            }
        } else if (index == SPIRAL) {
            if (value < 1) {
                setInteractable(SPIN, true);
            } else {
                setInteractable(SPIN, false);
                if (rowExists(SPIN_STYLE)) setInteractable(SPIN_STYLE, false);
            }
        } else if (index == NO_FAIL && value >= 1 && SelectionValue(SUDDEN_DEATH) > 0) {
            // No-fail and sudden death cannot both be on: turning one on steps the other.
            Interface__SetModifierState(SUDDEN_DEATH);
        } else if (index == SUDDEN_DEATH && value >= 1 && SelectionValue(NO_FAIL) > 0) {
            // With two values, NO_FAIL at 1 wraps to 0. The nested update then sees a value below
            // 1 and does not step SUDDEN_DEATH in return, which ends the recursion.
            Interface__SetModifierState(NO_FAIL);
        }
    } catch (const std::exception&) {
        // A failure in one row is logged and goes no further, so LoadModifiersList carries on with
        // the next row. Whatever was set before the exception stays set.
        engine::Log::Error(fmt::format("Error in Modifier {0} with index {1}", target.name, index));
    }
}

void ProfilesManagementController::Interface__SetModifierState(int index)
{
    if (index < 0 || index >= static_cast<int>(md_ModifiersItemList.size())) return;
    const SingleModifier& row = md_ModifiersItemList[static_cast<std::size_t>(index)];
    const int n = static_cast<int>(row.values.size());
    const int v = row.currentValueIndex;
    // Steps forward and wraps at the end: with three values the index runs 0, 1, 2 and back to 0.
    // A row with one value or none stays at 0.
    int next = v + 1 < n ? v + 1 : 0;
    // The spiral wraps early at the unlocked level. With a level of 1, the step from 1 would give
    // 2 and so returns to 0.
    if (index == SPIRAL && next > Game_InfoProvider::SpiralUnlockLevel()) next = 0;
    // Note speed never reaches its last value.
    if (index == SPEED && next >= n - 1) next = 0;
    // Steps a copy, since row refers into the list that UpdateModifierItemDisplay overwrites.
    SingleModifier stepped = row;
    stepped.currentValueIndex = next;
    UpdateModifierItemDisplay(std::move(stepped), index);
    DisplayTotalModifiersSelected();
    if (currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::DEFAULT)
        CheckIsModIsSetForEdit();
    else
        ShowKeysThatWouldChangeNothing();
    // Raised from the list after the update, so listeners see the value that was finally accepted,
    // not the one asked for. If the update stepped another row, that row's event has already been
    // raised by the nested call.
    if (!quiet) ProfileModifierClickAction.Raise(md_ModifiersItemList[static_cast<std::size_t>(index)]);
}

void ProfilesManagementController::CheckIsModIsSetForEdit()
{
    // For a default profile InEditMode means that the selection differs from the profile it came
    // from. An index outside the list counts as different. The flag is written before the key
    // looks are refreshed, as the reset key depends on it.
    const int index = currentDefaultModifierIndex;
    const bool equal =
        index >= 0 && index < static_cast<int>(defaultModifiersProfiles.size()) &&
        currentSelectedModifiersProfile.IsEqual(defaultModifiersProfiles[static_cast<std::size_t>(index)], false);
    Show(editDefaultProfileKey, !equal);
    currentSelectedModifiersProfile.InEditMode = !equal;
    ShowKeysThatWouldChangeNothing();
}

void ProfilesManagementController::ShowKeysThatWouldChangeNothing()
{
    const ModifiersProfile& selected = currentSelectedModifiersProfile;
    const auto look = [](MenuKeyLook* key, bool usable) {
        if (!key) return;
        if (usable)
            key->SetActive();
        else
            key->SetInactive();
    };
    look(resetModifiersKeyLook, selected.OwnershipLevel == OwnershipLevel::DEFAULT && selected.InEditMode);
    const auto& profiles = usercustomProfilesList.profiles;
    const int index = currentCustomModifierIndex;
    // An index that names no stored profile counts as not stored, so a custom selection then has
    // its save key active.
    const bool stored = index >= 0 && index < static_cast<int>(profiles.size()) &&
                        selected.IsEqual(profiles[static_cast<std::size_t>(index)], false);
    look(saveToProfileKeyLook, selected.OwnershipLevel == OwnershipLevel::CUSTOM && !stored);
}

void ProfilesManagementController::DisplayTotalModifiersSelected()
{
    // Counts the modifiers that are on, not their levels: the values 0, 2, 0, 1 give 2. The
    // singular text is used for exactly 1, so 0 takes the plural one.
    int k = 0;
    if (const auto& values = currentSelectedModifiersProfile.ModIndexValue)
        for (std::int32_t value : *values)
            if (value > 0) ++k;
    const std::string label =
        Game_InfoProvider::GetString(k == 1 ? "modsModifiersSelectedTotal" : "modsModifiersSelectedTotalPlurar");
    ShowText(totalSelectedLabel, label);
    ShowText(homeTotalSelectedLabel, label);
    ShowText(totalSelectedNumber, std::to_string(k));
    ShowText(homeTotalSelectedNumber, std::to_string(k));
    UpdateNotesPointsCalculation();
}

float ProfilesManagementController::Points(int row) const
{
    // Turns a row's chosen index into its number from the row's values. A missing row or an index
    // without a value adds nothing to the points.
    if (row < 0 || row >= static_cast<int>(md_ModifiersItemList.size())) return 0.0f;
    const SingleModifier& modifier = md_ModifiersItemList[static_cast<std::size_t>(row)];
    const int v = modifier.currentValueIndex;
    return v >= 0 && v < static_cast<int>(modifier.values.size()) ? modifier.values[static_cast<std::size_t>(v)] : 0.0f;
}

void ProfilesManagementController::UpdateNotesPointsCalculation()
{
    const float difference = Points(NO_FAIL) - Points(OBSTACLES);
    // The factor is the distance between the two values, and a distance of 0 means no scaling;
    // otherwise every note would be worth 0 when both are equal. For example, 0.5 against 0 halves
    // the sum, and 0.5 against 0.5 leaves it as it is.
    const float f = difference == 0.0f ? 1.0f : std::fabs(difference);
    float size = Points(NOTE_SIZE);
    if (NOTE_SIZE < static_cast<int>(md_ModifiersItemList.size()) &&
        md_ModifiersItemList[NOTE_SIZE].currentValueIndex == 2)
        size = -size;  // the third size makes notes easier to hit
    // The spin style counts only while a spin is on, so an index left in its row cannot add points
    // by itself.
    const float style = SelectionValue(SPIN) >= 1 ? Points(SPIN_STYLE) : 0.0f;
    const int bases[3] = {ns_NormalNoteBaseValue, ns_Special1NoteBaseValue, ns_Special2NoteBaseValue};
    int results[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        float sum = static_cast<float>(bases[i]);
        sum += Points(SPEED);
        sum += Points(RAINBOW);
        sum += Points(SUDDEN_DEATH);
        sum += size;
        sum += Points(VANISH);
        sum += style;
        // Halves go to the even neighbour (the default rounding mode).
        results[i] = static_cast<int>(std::nearbyint(f * sum));
        ShowText(notePointLabels[i], std::to_string(results[i]));
    }
    // Stored in the selection as well as shown, so the points travel with the profile when
    // OnDisable or ProfileItemClickAction passes it on.
    currentSelectedModifiersProfile.CalculatedBaseNotesValueNormal = results[0];
    currentSelectedModifiersProfile.CalculatedBaseNotesValueSpecial1 = results[1];
    currentSelectedModifiersProfile.CalculatedBaseNotesValueSpecial2 = results[2];
}

// --- choosing profiles -------------------------------------------------------------------

void ProfilesManagementController::Interface__OnDefaultProfileClick(int index)
{
    // A scene key or a shared link may name a profile the scene lacks.
    if (index < 0 || index >= static_cast<int>(defaultModifiersProfiles.size())) return;
    SetSelectedModifier(defaultModifiersProfiles[static_cast<std::size_t>(index)], index);
    // Set before the refresh: loading a row with SPIN at 0 leads to CheckIsModIsSetForEdit, which
    // compares the selection with the default profile at this index. An older index could mark an
    // untouched profile as edited.
    currentDefaultModifierIndex = index;
    UpdateSelectedMofidierDisplayedData();
    ShowModifiersHome();
    // Raised after the refresh with a copy made for the event, so it carries the recalculated
    // points.
    ProfileItemClickAction.Raise(ModifiersProfile(currentSelectedModifiersProfile));
}

void ProfilesManagementController::Interface__OnCustomProfileClick(int index)
{
    if (index < 0 || index >= static_cast<int>(usercustomProfilesList.profiles.size())) return;
    SetSelectedModifier(usercustomProfilesList.profiles[static_cast<std::size_t>(index)], index);
    // Set before the refresh, which compares the selection with the entry at this index to decide
    // the look of the save key.
    currentCustomModifierIndex = index;
    UpdateSelectedMofidierDisplayedData();
    ShowCustomProfileHome();
    ProfileItemClickAction.Raise(ModifiersProfile(currentSelectedModifiersProfile));
}

void ProfilesManagementController::Interface__SetProfilesDisplayed(int type)
{
    // Turns the page only; the selection stays as it is, so the page shown can differ from the
    // kind of profile selected. Any type other than 1 means the default page.
    currentProfilesDisplayed = type == 1 ? OwnershipLevel::CUSTOM : OwnershipLevel::DEFAULT;
    ShowProfilesPage();
}

void ProfilesManagementController::Interface__SetGamePlayType(int type)
{
    currentGameplayType = type == 1 ? GameplayType::FORCE : GameplayType::RHYTHM;
    // Written into the selection before the comparison below, so that the key looks are worked out
    // from the new type.
    currentSelectedModifiersProfile.GameplayType = currentGameplayType;
    if (currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::DEFAULT)
        CheckIsModIsSetForEdit();
    else
        ShowKeysThatWouldChangeNothing();
    ShowGameplayType();
    ProfileGamePlayTypeChanged.Raise(currentGameplayType);
}

void ProfilesManagementController::Interface__SetVisibilityLevel(int level)
{
    currentVisibilityLevel = level == 1 ? VisibilityLevel::EXTRA : VisibilityLevel::BASICS;
    currentSelectedModifiersProfile.VisibilityLevel = currentVisibilityLevel;
    ShowVisibilityLevel();
}

void ProfilesManagementController::Interface__ResetModifiersToDefault()
{
    // Only default profiles are reset here; a custom one goes back to its stored state through
    // Interface__ResetSelectedCustomProfileValues.
    if (currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::CUSTOM) return;
    const int index = currentDefaultModifierIndex;
    if (index < 0 || index >= static_cast<int>(defaultModifiersProfiles.size())) return;
    // Selecting the default again also clears InEditMode, and the refresh then hides the edit key.
    SetSelectedModifier(defaultModifiersProfiles[static_cast<std::size_t>(index)], index);
    UpdateSelectedMofidierDisplayedData();
}

// --- homes -------------------------------------------------------------------------------

void ProfilesManagementController::ShowCustomProfileHome()
{
    // The home, the cover editor, the modifier rows and the delete prompt share the panel. A
    // method that opens one has to hide the other three.
    Show(customProfileHome, true);
    Show(coverEditor, false);
    Show(modifiersPanel, false);
    Show(deletePrompt, false);
    DisplaySelectedCustomProfileTitle(currentSelectedModifiersProfile.Name.value_or(""));
    DisplaySelectedCustomProfileModifiers();
}

void ProfilesManagementController::ShowModifiersHome()
{
    Show(modifiersPanel, true);
    Show(customProfileHome, false);
    Show(coverEditor, false);
    Show(deletePrompt, false);
    const bool custom = currentSelectedModifiersProfile.OwnershipLevel == OwnershipLevel::CUSTOM;
    // The two keys exclude each other: a default selection can be reset but not saved in place, a
    // custom one can be saved.
    Show(resetModifiersKey, !custom);
    Show(saveToProfileKey, custom);
}

void ProfilesManagementController::DisplaySelectedCustomProfileTitle(const std::string& title)
{
    // The text must be set before its width is read, as the width decides where the icon goes.
    // With a remembered x of 10 and a width of 6 the icon stands at 13 plus
    // CUSTOM_PROFILE_TITLE_OFFSET.
    ShowText(profileNameField, title);
    const float w = profileNameField ? profileNameField->renderedWidth() : 0.0f;
    // The name is centred on the remembered place; the icon follows its end.
    editIconPosition = {defaultPencilPosition.x + w / 2 + CUSTOM_PROFILE_TITLE_OFFSET, defaultPencilPosition.y,
                        defaultPencilPosition.z};
    if (nameEditIcon) {
        nameEditIcon->transform()->SetLocalPosition(editIconPosition);
        nameEditIcon->SetActive(true);
    }
}

void ProfilesManagementController::DisplaySelectedCustomProfileModifiers()
{
    const bool rhythm = currentSelectedModifiersProfile.GameplayType == GameplayType::RHYTHM;
    for (int i = 0; i < 2; ++i) {
        CustomProfileModifierIcon* icon = gameplayTypeIcons[i];
        if (!icon) continue;
        // Icon 0 belongs to rhythm and icon 1 to the other type: for rhythm the test holds at i =
        // 0 only, otherwise at i = 1 only.
        const bool shown = (i == 0) == rhythm;
        icon->gameObject()->SetActive(shown);
        if (shown) icon->SetModifiersTextValues(rhythm ? "modsRhythmLabel" : "modsForceLabel", "");
    }
    const auto& values = currentSelectedModifiersProfile.ModIndexValue;
    if (!values) return;
    for (std::size_t i = 0; i < values->size() && i < modifierSummaryIcons.size(); ++i) {
        CustomProfileModifierIcon* icon = modifierSummaryIcons[i];
        if (!icon) continue;
        const int value = (*values)[i];
        icon->gameObject()->SetActive(value > 0);
        // Icons of modifiers that are off have just been hidden and need no text. An icon without
        // a matching row stays visible with the text it had.
        if (value <= 0 || i >= md_ModifiersItemList.size()) continue;
        const SingleModifier& row = md_ModifiersItemList[i];
        const std::string valueName = value < static_cast<int>(row.valuesNames.size())
                                          ? row.valuesNames[static_cast<std::size_t>(value)]
                                          : std::string();
        icon->SetModifiersTextValues(row.name, valueName);
    }
}

// --- custom profiles ---------------------------------------------------------------------

ModifiersProfile ProfilesManagementController::NewCustomProfile(int n) const
{
    ModifiersProfile profile;
    profile.OwnershipLevel = OwnershipLevel::CUSTOM;
    // n is the position the profile will take in the list, and the name counts from 1, so the
    // first one ends in 1. The caller has to append the profile at exactly that position, because
    // CurrentIndex is set to n as well.
    profile.Name = fmt::format("{0} {1}", NEW_PROFILE_NAME, n + 1);
    profile.SelectedIconIndex = 0;
    profile.SelectedTexture = engine::Random::Range(0, static_cast<int>(cp_CustomProfileTextureOptionsList.size()));
    profile.GradientColor1 = cover::RandomOpaqueColor();
    profile.GradientColor2 = cover::RandomOpaqueColor();
    profile.TextureColor = cover::RandomOpaqueColor();
    profile.TextColor = engine::Color::white;
    profile.InEditMode = false;
    profile.CurrentIndex = n;
    return profile;
}

bool ProfilesManagementController::CanCreateCustomProfile() const
{
    // A list whose read failed is never saved: a profile made in it would be
    // gone when the menu closes, so none is made.
    if (!usercustomProfilesList.readSucceeded) {
        engine::Log::Error("The custom profiles could not be read: no profile is created");
        return false;
    }
    return static_cast<int>(usercustomProfilesList.profiles.size()) < MAX_CUSTOM_PROFILES &&
           usercustomProfilesList.CanAddProfile();
}

void ProfilesManagementController::Interface__TryToSaveCustomProfileFromDefault() { CreateCustomProfileFromDefault(); }

void ProfilesManagementController::CreateCustomProfileFromDefault()
{
    // Checked before anything changes, so a refused creation leaves both the list and the
    // selection as they were.
    if (!CanCreateCustomProfile()) return;
    const int n = static_cast<int>(usercustomProfilesList.profiles.size());
    ModifiersProfile profile = NewCustomProfile(n);
    // Takes the type and modifiers from the working copy, including steps the player has not
    // saved, while the name and cover are new. No ProfileItemClickAction is raised here, unlike in
    // Interface__CreateCustomProfile.
    profile.GameplayType = currentSelectedModifiersProfile.GameplayType;
    profile.VisibilityLevel = currentSelectedModifiersProfile.VisibilityLevel;
    profile.ModIndexValue = currentSelectedModifiersProfile.ModIndexValue;
    usercustomProfilesList.profiles.push_back(profile);
    SetSelectedModifier(profile, n);
    UpdateSelectedMofidierDisplayedData();
    currentCustomModifierIndex = n;
    RefreshLater();
}

void ProfilesManagementController::Interface__CreateCustomProfile()
{
    if (!CanCreateCustomProfile()) return;
    const int n = static_cast<int>(usercustomProfilesList.profiles.size());
    ModifiersProfile profile = NewCustomProfile(n);
    profile.GameplayType = GameplayType::RHYTHM;
    profile.VisibilityLevel = VisibilityLevel::BASICS;
    // Mixing a temporary with a list element makes the conditional yield a temporary in both
    // cases, and the reference extends its life to the end of the method.
    const ModifiersProfile& first = defaultModifiersProfiles.empty() ? NeutralProfile() : defaultModifiersProfiles[0];
    // The new profile gets as many values as the first default profile has, all 0, so it starts
    // with no modifier on.
    const std::size_t count =
        first.ModIndexValue ? first.ModIndexValue->size() : static_cast<std::size_t>(TOTAL_AMOUNT_MODIFIERS_SUPPORTED);
    profile.ModIndexValue = std::vector<std::int32_t>(count, 0);
    usercustomProfilesList.profiles.push_back(std::move(profile));
    currentCustomModifierIndex = n;
    // Opens the new profile through the click path, which copies it into the selection and raises
    // ProfileItemClickAction. It has to be in the list by then, because the click checks the index
    // against the list's size.
    Interface__OnCustomProfileClick(n);
    RefreshCustomScrollListContent();
}

void ProfilesManagementController::Interface__EditCurrentCustomProfileModifiers()
{
    // With this set, a later display update returns to the modifier rows and not to the profile's
    // home.
    currentSelectedModifiersProfile.InEditMode = true;
    ShowModifiersHome();
}

void ProfilesManagementController::Interface__SaveModifiersToCustomProfile()
{
    const int index = currentCustomModifierIndex;
    auto& profiles = usercustomProfilesList.profiles;
    // Only a custom selection is kept in the custom list: a default one
    // would take the place of the player's profile there.
    if (index < 0 || index >= static_cast<int>(profiles.size()) ||
        currentSelectedModifiersProfile.OwnershipLevel != OwnershipLevel::CUSTOM)
        return;
    ModifiersProfile stored;
    // Copies the selection onto itself to leave edit mode and drop the calculated points, so that
    // neither ends up in the stored entry.
    SetSelectedModifier(currentSelectedModifiersProfile, currentSelectedModifiersProfile.CurrentIndex);
    stored = currentSelectedModifiersProfile;
    stored.OwnershipLevel = OwnershipLevel::CUSTOM;
    profiles[static_cast<std::size_t>(index)] = stored;
    // Reopening the entry brings the selection, the key looks and the panel in line with what was
    // stored. It ends on the profile's home, as edit mode is off.
    Interface__OnCustomProfileClick(index);
    RefreshCustomScrollListContent();
}

void ProfilesManagementController::Interface__ShowEditCustomProfileTitleKeyboard()
{
    Show(nameEditIcon, false);
    TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>();
    if (!keyboard) return;
    keyboard->OpenOnLabel(profileNameField, keyboardAnchor, [this](const std::string& text) { OnTitleEntered(text); });
}

void ProfilesManagementController::OnTitleEntered(const std::string& text)
{
    CloseKeyboard();
    Show(nameEditIcon, true);
    // An empty entry keeps the old name; the label is written again from the selection, which was
    // not touched.
    if (text.empty()) {
        DisplaySelectedCustomProfileTitle(currentSelectedModifiersProfile.Name.value_or(""));
        return;
    }
    currentSelectedModifiersProfile.Name =
        useritems::Cut(text, static_cast<std::size_t>(MAX_CUSTOM_PROFILE_TITLE_LENGHT - 1));
    // Saves the whole working copy, not just the name, so pending modifier and cover changes are
    // stored with it.
    Interface__SaveModifiersToCustomProfile();
}

void ProfilesManagementController::CloseKeyboard()
{
    // Reached on each display update, mostly with no keyboard in use, so a missing or closed one
    // has to be harmless.
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>(); keyboard && keyboard->IsOpen())
        keyboard->Close();
}

// --- the cover ---------------------------------------------------------------------------

CoverLook ProfilesManagementController::Look() const
{
    // The values are matched by position, so their order has to follow the members of CoverLook:
    // four colours, texture, icon, name.
    const ModifiersProfile& p = currentSelectedModifiersProfile;
    return {p.GradientColor1,  p.GradientColor2,    p.TextureColor,     p.TextColor,
            p.SelectedTexture, p.SelectedIconIndex, p.Name.value_or("")};
}

void ProfilesManagementController::DrawCoverPreview()
{
    cover.Draw(Look(), cp_CustomProfileTextureOptionsList, cp_CustomProfileIconsOptionsList);
}

void ProfilesManagementController::Interface__ShowCoverEditionPanel()
{
    DrawCoverPreview();
    Show(customProfileHome, false);
    Show(modifiersPanel, false);
    Show(deletePrompt, false);
    Show(coverEditor, true);
    // The editor opens with colour 0 chosen, so the picker and currentTypeOfColorButtonSelected
    // agree before the first colour arrives.
    Interface__OnTypeOfColorSelectedChanged(0);
    CloseKeyboard();
}

void ProfilesManagementController::Interface__OnTypeOfColorSelectedChanged(int index)
{
    currentTypeOfColorButtonSelected = index;
    cover.ChooseColour(Look(), index, pickerPositionHidden);
}

void ProfilesManagementController::OnColorSelected(const engine::Color& color)
{
    ModifiersProfile& p = currentSelectedModifiersProfile;
    // The colour goes to the part chosen last by Interface__OnTypeOfColorSelectedChanged. Only the
    // working copy changes, so the reset key can still bring back the stored colours.
    cover::SetColour(p.GradientColor1, p.GradientColor2, p.TextureColor, p.TextColor, currentTypeOfColorButtonSelected,
                     color);
    DrawCoverPreview();
}

void ProfilesManagementController::Interface__ChangeSelectedModifiersProfileTexture(bool increment)
{
    auto& texture = currentSelectedModifiersProfile.SelectedTexture;
    texture = cover::Wrap(texture, increment, cp_CustomProfileTextureOptionsList.size());
    DrawCoverPreview();
}

void ProfilesManagementController::Interface__ChangeSelectedModifiersProfileIcon(bool increment)
{
    auto& icon = currentSelectedModifiersProfile.SelectedIconIndex;
    icon = cover::Wrap(icon, increment, cp_CustomProfileIconsOptionsList.size());
    DrawCoverPreview();
}

void ProfilesManagementController::UpdateSelectedModifiersProfileSelectedTextureIndex(int selectedTexture)
{
    // Takes the index as given, without the cover::Wrap step of the increment keys.
    currentSelectedModifiersProfile.SelectedTexture = selectedTexture;
    DrawCoverPreview();
}

void ProfilesManagementController::UpdateSelectedModifiersProfileSelectedIconIndex(int selectedIcon)
{
    currentSelectedModifiersProfile.SelectedIconIndex = selectedIcon;
    DrawCoverPreview();
}

void ProfilesManagementController::Interface__ResetSelectedCustomProfileValues(int panelToReturm)
{
    const int index = currentCustomModifierIndex;
    if (index < 0 || index >= static_cast<int>(usercustomProfilesList.profiles.size())) return;
    SetSelectedModifier(usercustomProfilesList.profiles[static_cast<std::size_t>(index)], index);
    UpdateSelectedMofidierDisplayedData();
    // The display update has just opened the profile's home, because selecting cleared edit mode.
    // For any panel number other than 0 the cover editor must therefore be shown again afterwards,
    // with its preview redrawn from the restored values.
    if (panelToReturm != 0) {
        DrawCoverPreview();
        Show(customProfileHome, false);
        Show(coverEditor, true);
    } else {
        ShowCustomProfileHome();
    }
}

// --- deleting ----------------------------------------------------------------------------

void ProfilesManagementController::Interface__TryDeleteCurrentCustomSelectedProfile()
{
    // Only asks: the list is untouched until Interface__DeleteCurrentSelectedCustomProfileFromList
    // runs.
    Show(customProfileHome, false);
    Show(coverEditor, false);
    Show(modifiersPanel, false);
    Show(deletePrompt, true);
    ShowText(deletePromptNameLabel, currentSelectedModifiersProfile.Name.value_or(""));
    CloseKeyboard();
}

void ProfilesManagementController::Interface__DeleteCurrentSelectedCustomProfileFromList()
{
    auto& profiles = usercustomProfilesList.profiles;
    const int index = currentCustomModifierIndex;
    if (index < 0 || index >= static_cast<int>(profiles.size())) return;
    profiles.erase(profiles.begin() + index);
    if (profiles.empty()) {
        currentCustomModifierIndex = 0;
        Interface__OnDefaultProfileClick(0);
    } else {
        // The following profile moves into the freed place and is opened. Deleting index 2 of
        // three gives min(2, 1) = 1, the new last one; deleting index 0 stays at 0.
        currentCustomModifierIndex = std::min(index, static_cast<int>(profiles.size()) - 1);
        // Entries after the deleted one still carry their old CurrentIndex, but the selection
        // takes its index from this argument, so it matches the new position.
        Interface__OnCustomProfileClick(currentCustomModifierIndex);
    }
    RefreshCustomScrollListContent();
}

// --- the cell list -----------------------------------------------------------------------

void ProfilesManagementController::RefreshCustomScrollListContent()
{
    const int pool = cellList ? cellList->poolSize() : 0;
    // Integer division rounds down to the start of a full page: with a pool of 8, index 10 gives
    // 10 / 8 * 8 = 8. Without a pool the start is 0, which also avoids dividing by zero.
    const int p = pool > 0 ? currentCustomModifierIndex / pool * pool : 0;
    cellListStart = p;
    if (!cellList) return;
    cellList->totalCount = static_cast<int>(usercustomProfilesList.profiles.size());
    cellList->RefillCells(p);
    // The arrows keep their own position, so it has to follow the refill or their next step would
    // start from the old page.
    if (arrows) arrows->currentIndex = p;
}

void ProfilesManagementController::RefreshLater() { RefreshCellsLater(*this, refreshRoutine, REFRESH_DELAY); }

void ProfilesManagementController::ClearScroolCells() { ClearPanelCells(cellList); }

// --- shared profiles ---------------------------------------------------------------------

void ProfilesManagementController::TryParsinFromStringSingle(const std::string& profileString)
{
    // Being static, this needs a live panel, and it adds nothing to a list whose read failed,
    // since such a list is not saved.
    ProfilesManagementController* panel = s_instance;
    if (!panel || !panel->usercustomProfilesList.readSucceeded) {
        engine::Log::Error("Controller.ProfilesManagementController is not instantiated");
        return;
    }
    const int index = panel->usercustomProfilesList.AddFromString(profileString);
    // A negative index means no profile came out of the text; the selection and the page then stay
    // as they are.
    if (index < 0) return;
    // Set before the click, because the click shows the custom page and ShowProfilesPage takes up
    // the flag there to refill the cells.
    panel->scrollListNeedRefresh = true;
    panel->Interface__OnCustomProfileClick(index);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ProfilesManagementController);
