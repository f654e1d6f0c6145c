/*
 * Keeps one index per modifier and turns it into row texts, stored choices and note values. Awake
 * loads the indices from the stored selection, the Update, Reset and SetModifiersFromMod methods
 * change them, and RefreshFields then writes the rows, stores choices and triggers a save.
 * RefreshPerfectPoints follows where the change enters a note's worth, using GetTotalValue over
 * the same indices. SetActivePanel picks the panel from the stored mode and fixes the indices that
 * mode does not offer. The panel methods reach the component through s_instance and do nothing
 * while it is null.
 */
#include "modes/Modifiers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "modes/ModItem.h"
#include "state/BodyPlacement.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/ModifierSelection.h"

namespace orvex {

namespace {

using Mode = OrvexSettings::ModifiersMode;

// Without the settings facade Awake keeps the default indices and OnEnable does nothing.
bool HasSettings() { return InfoProviderStatics::ImAlive(); }

void Show(engine::GameObject* panel, bool shown)
{
    // A scene may leave a panel unset, so null is skipped.
    if (panel) panel->SetActive(shown);
}

// The cast to int keeps comparisons signed; against an unsigned size an index of -1 would become a
// huge number.
int Size(const auto& values) { return static_cast<int>(values.size()); }

// Steps an index through its value array, wrapping at both ends.
int Wrapped(int index, bool increment, int length)
{
    // With a length of 3, stepping up from 2 gives 0 and stepping down from 0 gives 2. A stale
    // index of 7 gives 0 either way. The array must have at least one entry.
    const int i = increment ? index + 1 : index - 1;
    if (i >= length) return 0;
    if (i < 0) return length - 1;
    return i;
}

// Puts a conflicting modifier back to its default entry, index 0. Call it before the refresh,
// which stores the indices.
void ClearAbove(int& index)
{
    if (index > 0) index = 0;
}

}  // namespace

void Modifiers::Awake()
{
    // The instance must be set before ClearActivePanels at the end, which finds the panels through
    // it.
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    if (HasSettings()) {
        currAccuracity = ModifierSelection::AccuracityRadius();
        currPunch = ModifierSelection::NotePunchThreshold();
        currFail = ModifierSelection::NotLoseMode() ? 1 : 0;
        currNoteSize = ModifierSelection::NoteSize();
        currSpeed = ModifierSelection::SpeedLevel();
        // Stored true means index 0 here, because the table lists "on" first; RefreshFields turns
        // it back with currObstacles < 1. The switches without this inversion use 1 for true.
        currObstacles = ModifierSelection::Obstacles() ? 0 : 1;
        currObstReaction = InfoProviderSettings::ObstaclesReaction();
        currDirectional = InfoProviderSettings::DirectionalNotes() ? 0 : 1;
        currMirror = ModifierSelection::MirrorMode() ? 1 : 0;
        currSudden = ModifierSelection::SuddenDeath();
        currHolo = ModifierSelection::HoloMode() ? 1 : 0;
        currTamsel = ModifierSelection::TamselMode() ? 1 : 0;
        currRainbow = ModifierSelection::RainbowMode() ? 1 : 0;
        currColliderSize = ModifierSelection::ColliderSizeTest();
        currGridScale = BodyPlacement::GridScale();
    }
    ClearActivePanels();
}

void Modifiers::OnEnable()
{
    if (!HasSettings()) return;
    // The colour source may be unset or return nothing; in both cases the markers keep the colours
    // they have.
    if (menuNoteColours)
        if (const auto colours = menuNoteColours())
            for (std::size_t i = 0; i < noteMarkers.size(); ++i)
                if (noteMarkers[i]) noteMarkers[i]->color = (*colours)[i];
    // Must be read before SetActivePanel, which uses it to choose the button to click.
    challengeEnabled = ModifierSelection::ModfierSubMode() > 0;
    // The call is queued instead of made here. The lambda holds its own copies of the callback and
    // the flag, so it does not touch this component when it runs. Modes other than Normal and
    // Challenge, None included, focus the force entry.
    if (focusNavigation) {
        const Mode mode = ModifierSelection::ModifiersMode();
        const bool rhythm = mode == Mode::Normal || mode == Mode::Challenge;
        engine::MainThreadQueue::Post([focus = focusNavigation, rhythm] { focus(rhythm); });
    }
    Show(descriptionPanel, false);
    SetActivePanel();
    // SetActivePanel has already refreshed in the three play modes; these two calls also cover the
    // home panel, where it does not.
    RefreshFields();
    RefreshPerfectPoints();
}

void Modifiers::OnDisable() { ClearActivePanels(); }

void Modifiers::OnDestroy()
{
    // RefreshPerfectPoints checks these fields for null, so it can still run once they are
    // cleared.
    NormalNoteValueField = Spc1ValueField = Spc2ValueField = nullptr;
    for (auto* rows : {&AccurarcityLabel, &PunchLabel, &NotFailLabel, &NoteSizeLabel, &SpeedLabel, &ObsctaclesLabel,
                       &SuddenLabel, &HoloModeLabel, &RainbowModeLabel, &CollidersSizeLabel})
        rows->clear();
    // A mode key pressed after the panel is gone must not reach it.
    if (s_instance == this) s_instance = nullptr;
}

// Hides the panels but leaves currentPanel as it is, so the next SetActivePanel still knows which
// one was last shown.
void Modifiers::ClearActivePanels()
{
    Modifiers* self = s_instance;
    if (!self || !HasSettings()) return;
    for (engine::GameObject* panel :
         {self->HomePanel, self->NormalPanel, self->BoxingPanel, self->EndurancePanel, self->ModesPanel})
        Show(panel, false);
}

// Each play mode fixes the indices it does not offer before calling Refresh, because Refresh
// stores them and recomputes the points; refreshing first would store the values of the previous
// mode. Challenge mode shows EndurancePanel. Any other mode value falls back to the home panel
// without a refresh.
void Modifiers::SetActivePanel()
{
    Modifiers* self = s_instance;
    if (!self) return;
    Show(self->currentPanel, false);
    const Mode mode = ModifierSelection::ModifiersMode();
    switch (mode) {
    case Mode::Challenge:
        self->currentPanel = self->EndurancePanel;
        self->currPunch = 0;
        self->Refresh();
        break;
    case Mode::Boxing:
        self->currentPanel = self->BoxingPanel;
        self->currAccuracity = 0;
        self->currColliderSize = 0;
        // Boxing has no "off" punch: a stored 0 is raised to 1, while 1 to 3 are kept.
        if (self->currPunch <= 0) self->currPunch = 1;
        self->Refresh();
        break;
    case Mode::Normal:
        self->currentPanel = self->NormalPanel;
        self->currPunch = 0;
        self->Refresh();
        break;
    default: self->currentPanel = self->HomePanel; break;
    }
    // In mode None this panel is left as it is; ClearActivePanels is what hides it.
    if (mode != Mode::None) Show(self->ModesPanel, true);
    Show(self->currentPanel, true);
    // Runs the button's listeners as if the player had pressed it, so that whatever they set up
    // agrees with challengeEnabled. The null test on currentPanel matters: without it, an unset
    // current panel would match an unset BoxingPanel. The home and normal panels have no such
    // button.
    engine::Button* click = nullptr;
    if (self->currentPanel && self->currentPanel == self->BoxingPanel)
        click = self->challengeEnabled ? self->BoxingChallengeButton : self->BoxingNormalButton;
    else if (self->currentPanel && self->currentPanel == self->EndurancePanel)
        click = self->challengeEnabled ? self->EnduranceChallengeButton : self->EnduranceNormalButton;
    if (click) click->onClick.Invoke();
}

// --- rows -------------------------------------------------------------------------------

std::string Modifiers::GetLabelLocale(const std::string& stringId)
{
    // The id itself is the fallback, both without settings and when the lookup comes back empty,
    // so a value such as "1.25x" can be shown without a translation.
    if (!HasSettings()) return stringId;
    const std::string text = LocalisedText::GetString(stringId);
    return text.empty() ? stringId : text;
}

std::string Modifiers::GetLabelStringFormated(const std::string& label, const std::string& value,
                                              const std::string& points)
{
    // Speed index 1 without translations reads "labelModSpeed: 1.25x" with "+300" on a second
    // line. The colour tag is left open, so it holds to the end of the text.
    return GetLabelLocale(label) + ": " + GetLabelLocale(value) + "\n<color=#918F8F>" + points;
}

void Modifiers::SetModifiedStatus(engine::Text* label, int modValue) { SetModifiedStatus(label, modValue, {0}); }

void Modifiers::SetModifiedStatus(engine::Text* label, int modValue, const std::vector<int>& unmodifiedValues)
{
    // The ModItem is looked up exactly two levels above the text. Moving the text in the scene
    // hierarchy therefore loses the mark, and a null label ends in the same log line.
    engine::Transform* parent = label ? label->transform()->parent() : nullptr;
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    ModItem* item = grandparent ? grandparent->gameObject()->GetComponent<ModItem>() : nullptr;
    if (!item) {
        engine::Log::Info("Mod Item is null!");
        return;
    }
    if (std::find(unmodifiedValues.begin(), unmodifiedValues.end(), modValue) != unmodifiedValues.end())
        item->SetUnmodified();
    else
        item->SetModified();
}

// For each modifier the row texts are written first and the index is stored after, so an index its
// label table rejects is not stored. The first exception skips the remaining modifiers.
void Modifiers::RefreshFields()
{
    // Every label is read with a check: an index beyond its array (a stored
    // choice the scene's table no longer has) takes the error path below
    // instead of reading past the array.
    auto rows = [this](const std::vector<engine::Text*>& texts, const std::string& id, int index,
                       const std::vector<std::string>& labels, const std::vector<std::string>& points,
                       const std::vector<int>& unmodified) {
        // A modifier without row texts looks up no label, so its index is stored as it stands.
        for (engine::Text* text : texts) {
            SetModifiedStatus(text, index, unmodified);
            // A negative index becomes a huge size_t in the cast, so at() rejects it just like one
            // past the end.
            const std::string row = GetLabelStringFormated(id, labels.at(static_cast<std::size_t>(index)),
                                                           points.at(static_cast<std::size_t>(index)));
            if (text) text->setText(row);
        }
    };
    try {
        rows(AccurarcityLabel, AccuracityIdLabel, currAccuracity, AccuracityLabels, AccuracityPoints, {0});
        ModifierSelection::SetAccuracityRadius(currAccuracity);
        // Both 0 and 1 count as unmodified: 0 is the punch of the modes without it, and 1 is the
        // lowest that boxing allows.
        rows(PunchLabel, PunchIdLabel, currPunch, PunchLabels, PunchPoints, {0, 1});
        ModifierSelection::SetNotePunchThreshold(currPunch);
        rows(NotFailLabel, NoFailIdLabel, currFail, NoFailLabels, NoFailPoints, {0});
        ModifierSelection::SetNotLoseMode(currFail > 0);
        rows(NoteSizeLabel, NoteSizeIdLabel, currNoteSize, NoteSizeLabels, NoteSizePoints, {0});
        ModifierSelection::SetNoteSize(currNoteSize);
        // The limit is the length of SpeedAddon, two by default, and not the six labels, so a
        // stored level of 4 becomes 1. The inner max keeps the upper bound from falling below 0
        // for an empty table, which std::clamp does not allow.
        currSpeed = std::clamp(currSpeed, 0, std::max(0, Size(SpeedAddon) - 1));
        rows(SpeedLabel, SpeedIdLabel, currSpeed, SpeedLabels, SpeedPoints, {0});
        ModifierSelection::SetSpeedLevel(currSpeed);
        rows(ObsctaclesLabel, ObstaclesIdLabel, currObstacles, ObstaclesLabels, ObstaclesPoints, {0});
        ModifierSelection::SetObstacles(currObstacles < 1);
        if (currSudden > Size(SuddenLabel)) currSudden = 0;
        rows(SuddenLabel, LimitedLifeIdLabel, currSudden, SuddenLabels, SuddenPoints, {0});
        ModifierSelection::SetSuddenDeath(currSudden);
        rows(HoloModeLabel, HoloIdLabel, currHolo, HoloLabels, HoloPoints, {0});
        ModifierSelection::SetHoloMode(currHolo > 0);
        rows(RainbowModeLabel, PrismaticIdLabel, currRainbow, RainbowLabels, RainbowPoints, {0});
        ModifierSelection::SetRainbowMode(currRainbow > 0);
        rows(CollidersSizeLabel, ColliderSizeIdLabel, currColliderSize, ColliderSizeLabels, ColliderSizePoints, {0});
        ModifierSelection::SetColliderSizeTest(currColliderSize);
        rows(GridScaleLabel, GridScaleIdLabel, currGridScale, GridScaleLabels, GridScalePoints, {0});
        BodyPlacement::SetGridScale(currGridScale);
    } catch (const std::exception& e) {
        // Modifiers handled before the failing one are already written and stored. The reset below
        // changes the indices only; the next refresh carries them to the rows and the settings.
        ErrorLogWriter::WriteToLogFile(std::string("Refresh fields error, settins mods to default ") + e.what());
        const int boxing = currBoxInt;
        currAccuracity = currPunch = currFail = currNoteSize = currSpeed = currObstacles = currObstReaction = 0;
        currMirror = currSudden = currHolo = currTamsel = currRainbow = currColliderSize = currGridScale = 0;
        // Directional notes rest at index 1, which adds nothing; index 0 would add 500 to each
        // note.
        currDirectional = 1;
        currBoxInt = boxing;
    }
    // Both callbacks also run after the error path. Saving comes last, when the choices above have
    // been stored.
    if (rowsRefreshed) rowsRefreshed();
    if (saveSettings) saveSettings();
}

// The three values share the same indices, so an index outside its table throws on the first field
// and all three keep their old text.
void Modifiers::RefreshPerfectPoints()
{
    try {
        const std::pair<engine::Text*, int> fields[] = {
            {NormalNoteValueField, NoteBaseValue}, {Spc1ValueField, Spc1BaseValue}, {Spc2ValueField, Spc2BaseValue}};
        for (const auto& [field, base] : fields) {
            const int value = GetTotalValue(base);
            if (field) field->setText(std::to_string(value));
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("RefreshPerfectPoints error ") + e.what());
    }
}

// The result is the factor times the sum of the base and the addons. With defaults the factor is 1
// and a normal note is worth 500. Obstacles off gives |1 - 0.25| = 0.75 and 375; adding the faster
// speed gives 0.75 * (500 + 100) = 450. An index outside its table throws out of here, and
// RefreshPerfectPoints catches it.
int Modifiers::GetTotalValue(int baseValue) const
{
    auto at = [](const std::vector<float>& values, int index) { return values.at(static_cast<std::size_t>(index)); };
    const float a = at(NoFailMultiplier, currFail);
    const float b = at(ObstaclesAddon, currObstacles);
    // No-fail off and obstacles on are both 1; their difference of 0 would wipe out the score, so
    // it counts as 1.
    const float factor = a - b == 0 ? 1.0f : std::fabs(a - b);
    // Summed one addon at a time in single precision, in this order.
    float sum = static_cast<float>(baseValue);
    sum += at(NoteSizeAddon, currNoteSize);
    sum += at(SpeedAddon, currSpeed);
    sum += at(DirectionalNotesAddon, currDirectional);
    sum += at(MirrorNotesAddon, currMirror);
    sum += at(SuddenDeathAddon, currSudden);
    sum += at(HoloModeAddon, currHolo);
    // Despite its name this is added like the others: accuracy index 1 is worth 50 points, not a
    // factor of 50. The same goes for the punch table below.
    sum += at(AccuracityMultplier, currAccuracity);
    sum += at(PunchMultiplier, currPunch);
    sum += at(TamselModeAddon, currTamsel);
    sum += at(RainbowModeAddon, currRainbow);
    sum += at(ColliderSizeModeAddon, currColliderSize);
    sum += at(GridScaleModeAddon, currGridScale);
    const float total = factor * sum;
    // Halves go to the even neighbour.
    const int rounded = static_cast<int>(std::nearbyint(total));
    return std::max(rounded, 0);
}

// --- stepping -------------------------------------------------------------------------------

void Modifiers::UpdateAccuracity(bool increment)
{
    // The value table sets the number of steps. The label and points tables need at least as many
    // entries, or RefreshFields takes its error path.
    currAccuracity = Wrapped(currAccuracity, increment, Size(AccuracityMultplier));
    Refresh();
}

void Modifiers::UpdatePunch(bool increment)
{
    // Force play always punches: stepping never lands on "off".
    const int length = Size(PunchMultiplier);
    const int i = increment ? currPunch + 1 : currPunch - 1;
    // With four entries, stepping up runs 1, 2, 3, 1, and stepping down from 1 wraps to 3.
    currPunch = i >= length ? 1 : i <= 0 ? length - 1 : i;
    Refresh();
}

void Modifiers::UpdateFailMode(bool increment)
{
    currFail = Wrapped(currFail, increment, Size(NoFailMultiplier));
    // No-fail cannot stand beside Tamsel mode or limited life. They are cleared on every step,
    // even one that turns no-fail off.
    ClearAbove(currTamsel);
    ClearAbove(currSudden);
    Refresh();
}

void Modifiers::UpdateNoteSize(bool increment)
{
    currNoteSize = Wrapped(currNoteSize, increment, Size(NoteSizeAddon));
    Refresh();
}

void Modifiers::UpdateSpeed(bool increment)
{
    const int i = increment ? currSpeed + 1 : currSpeed - 1;
    // Unlike the wrapping steps, going below 0 stays at 0; only going past the top starts again.
    currSpeed = i >= Size(SpeedAddon) || i < 0 ? 0 : i;
    ClearAbove(currTamsel);
    Refresh();
}

void Modifiers::UpdateObstacles(bool increment)
{
    currObstacles = Wrapped(currObstacles, increment, Size(ObstaclesAddon));
    Refresh();
}

void Modifiers::UpdateObstaclesReaction(bool increment)
{
    currObstReaction = Wrapped(currObstReaction, increment, Size(ObstaclesReactionAddon));
    // GetTotalValue does not use this index, so the note values need no recalculation.
    RefreshFields();
}

void Modifiers::UpdateDirectionalNotes(bool increment)
{
    currDirectional = Wrapped(currDirectional, increment, Size(DirectionalNotesAddon));
    Refresh();
}

void Modifiers::UpdateMirrorNotes(bool increment)
{
    currMirror = Wrapped(currMirror, increment, Size(MirrorNotesAddon));
    Refresh();
}

void Modifiers::UpdateSuddenDeath(bool increment)
{
    currSudden = Wrapped(currSudden, increment, Size(SuddenDeathAddon));
    ClearAbove(currFail);
    ClearAbove(currTamsel);
    Refresh();
}

void Modifiers::UpdateHoloMode(bool increment)
{
    currHolo = Wrapped(currHolo, increment, Size(HoloModeAddon));
    Refresh();
}

void Modifiers::UpdateTamselMode(bool increment)
{
    currTamsel = Wrapped(currTamsel, increment, Size(TamselModeAddon));
    // Exclusions are kept from both sides: the fail, limited life and speed steps each clear
    // Tamsel mode, and this one clears them. A new exclusive modifier needs both halves.
    ClearAbove(currFail);
    ClearAbove(currSudden);
    ClearAbove(currSpeed);
    Refresh();
}

void Modifiers::UpdateBoxingInteMode(bool increment)
{
    currBoxInt = Wrapped(currBoxInt, increment, Size(BoxingIntModeAddon));
    RefreshFields();
}

void Modifiers::UpdateRainbowMode(bool increment)
{
    currRainbow = Wrapped(currRainbow, increment, Size(RainbowModeAddon));
    Refresh();
}

void Modifiers::UpdateColliderSize(bool increment)
{
    currColliderSize = Wrapped(currColliderSize, increment, Size(ColliderSizeModeAddon));
    Refresh();
}

void Modifiers::UpdateGridScale(bool increment)
{
    currGridScale = Wrapped(currGridScale, increment, Size(GridScaleModeAddon));
    Refresh();
}

// --- resets -------------------------------------------------------------------------------

void Modifiers::ResetIndices(bool keepBoxingPunch)
{
    // Only the indices change, so the caller must refresh afterwards. currBoxInt is not touched
    // and survives a reset.
    currAccuracity = currPunch = currFail = currNoteSize = currSpeed = currObstacles = currObstReaction = 0;
    currMirror = currSudden = currHolo = currTamsel = currRainbow = currColliderSize = currGridScale = 0;
    currDirectional = 1;
    if (keepBoxingPunch && ModifierSelection::ModifiersMode() == Mode::Boxing) currPunch = 1;
}

void Modifiers::ResetMods()
{
    ResetIndices(true);
    Refresh();
}

void Modifiers::ResetModsBoxing()
{
    currPunch = currObstReaction = currNoteSize = currGridScale = 0;
    Refresh();
}

void Modifiers::ResetModsSudden()
{
    // Punch, no-fail, note size, speed, obstacles, collider size and currBoxInt keep their values.
    currAccuracity = currObstReaction = currRainbow = currGridScale = currMirror = currSudden = currHolo = currTamsel =
        0;
    currDirectional = 1;
    Refresh();
}

void Modifiers::DisableChallengeMode()
{
    // Only leaving challenge mode resets the choices; calling this while it is already off keeps
    // them.
    if (challengeEnabled) ResetMods();
    challengeEnabled = false;
}

// Positions in the stored set have a fixed meaning: 0 no-fail, 1 obstacles, 2 accuracy, 3 collider
// size, 4 note size, 5 speed, 6 holo, 7 rainbow, 8 limited life, 9 punch, 10 grid scale.
// Reordering them would change what existing sets mean. Normal mode takes only 0, 1 and 10.
void Modifiers::SetModifiersFromMod(const std::vector<int>& m)
{
    Modifiers* self = s_instance;
    if (!self) return;
    // A stored set shorter than the panel knows reads 0 for the rest.
    auto get = [&m](std::size_t i) { return i < m.size() ? m[i] : 0; };
    // Resetting first gives the modifiers this mode does not read their defaults instead of the
    // previous choice.
    self->ResetIndices(true);
    switch (ModifierSelection::ModifiersMode()) {
    case Mode::Normal:
        self->currFail = get(0);
        self->currObstacles = get(1);
        self->currGridScale = get(10);
        break;
    case Mode::Boxing:
    case Mode::Challenge: {
        const bool boxing = ModifierSelection::ModifiersMode() == Mode::Boxing;
        self->currFail = get(0);
        self->currObstacles = get(1);
        if (!boxing) self->currAccuracity = get(2);
        self->currColliderSize = get(3);
        self->currNoteSize = get(4);
        self->currSpeed = get(5);
        self->currHolo = get(6);
        self->currRainbow = get(7);
        self->currSudden = get(8);
        if (boxing) self->currPunch = get(9);
        self->currGridScale = get(10);
        break;
    }
    default: break;
    }
    // Brings each index into its own table before Refresh uses it: in a table of three, 9 becomes
    // 2 and -1 becomes 0.
    auto clampTo = [](int& index, const auto& values) { index = std::clamp(index, 0, std::max(0, Size(values) - 1)); };
    clampTo(self->currFail, self->NoFailMultiplier);
    clampTo(self->currObstacles, self->ObstaclesAddon);
    clampTo(self->currAccuracity, self->AccuracityMultplier);
    clampTo(self->currColliderSize, self->ColliderSizeModeAddon);
    clampTo(self->currGridScale, self->GridScaleModeAddon);
    clampTo(self->currNoteSize, self->NoteSizeAddon);
    clampTo(self->currSpeed, self->SpeedAddon);
    clampTo(self->currHolo, self->HoloModeAddon);
    clampTo(self->currRainbow, self->RainbowModeAddon);
    clampTo(self->currSudden, self->SuddenDeathAddon);
    clampTo(self->currPunch, self->PunchMultiplier);
    self->Refresh();
}

void Modifiers::SetMarkerPos(int index)
{
    // With two visible rows and an offset of -1.2, index 3 gives y = -1.2. The test on NumVisible
    // avoids a modulo by zero, and x and z keep their values.
    markerPosition.y = YOffset * static_cast<float>(NumVisible > 0 ? index % NumVisible : 0);
    if (ItemMarker) ItemMarker->SetLocalPosition(markerPosition);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Modifiers);

ENGINE_MEMBER_HOOK(orvex::Modifiers, saveSettings);
ENGINE_MEMBER_HOOK(orvex::Modifiers, menuNoteColours);
ENGINE_MEMBER_HOOK(orvex::Modifiers, focusNavigation);
