/*
 * Ties rows of the tuning panel to live game values. Two fixed tables describe the rows: a value
 * row carries its texts, bounds and step, plus a pointer to the game value it stands for.
 * TuningVariables reads through those pointers into editable copies, and ApplyTuningVariable finds
 * the row by key and writes a copy back. Changing a copy has no effect on the game until it is
 * applied. For spiral rows both directions need the same entry index, or a value read from one
 * entry lands in another.
 */
#include "powerups/tuning/TuningRows.h"

#include <algorithm>
#include <cstddef>

#include "state/PowerupRules.h"

namespace orvex::DebugPanel {

namespace {

// Rows point at these lists rather than hold them, so the lists must last as long as the tables.
// An empty list differs from a null pointer: TuningVariables turns the first into a present but
// empty list and the second into none.
const std::vector<std::string> kNoLabels{};
// The position is the value: ValueText looks up 0 for false and 1 for true, so swapping the two
// would show each state as the other.
const std::vector<std::string> kFalseTrue{"False", "True"};

using S = SpiralConfig;
using R = PowerupRules;

// Sets no pointer to a game value, so nothing is read or written for a title row. The zeros and
// empty texts only fill places: TuningVariables passes on just the key and label.
TuningRow Header(const char* key, const char* label)
{
    return {SettingType::Header, key, label, 0, 0, 0, "", "", nullptr};
}

// The table comes in by reference because the row keeps its address. A parameter taken by value
// would be gone on return and leave the row pointing at nothing valid.
TuningRow SpiralBool(const char* key, const char* label, const char* hint, S::Table<bool>& table)
{
    TuningRow row{SettingType::Bool, key, label, 0, 0, 0, "", hint, &kNoLabels};
    row.spiralBool = &table;
    return row;
}

// The suffix is joined straight to the number, so a word needs its own leading space: " degrees"
// gives "7.5 degrees", while "%" gives "50%".
TuningRow SpiralFloat(const char* key, const char* label, float min, float max, float step, const char* suffix,
                      const char* hint, S::Table<float>& table)
{
    TuningRow row{SettingType::Float, key, label, min, max, step, suffix, hint, &kNoLabels};
    row.spiralFloat = &table;
    return row;
}

// Labels default to null here, while the spiral switches carry an empty list. The row reads "True"
// or "False" either way, but the variable keeps the difference.
TuningRow RuleBool(const char* key, const char* label, const char* hint, bool& value,
                   const std::vector<std::string>* labels = nullptr)
{
    TuningRow row{SettingType::Bool, key, label, 0, 0, 0, "", hint, labels};
    row.ruleBool = &value;
    return row;
}

// Bounds and step arrive as floats but must be whole numbers: TuningVariables cuts off the
// fraction, so a step of 0.5 would become 0 and the buttons would no longer move the value.
TuningRow RuleInt(const char* key, const char* label, float min, float max, float step, const char* suffix,
                  const char* hint, int& value)
{
    TuningRow row{SettingType::Int, key, label, min, max, step, suffix, hint, &kNoLabels};
    row.ruleInt = &value;
    return row;
}

TuningRow RuleFloat(const char* key, const char* label, float min, float max, float step, const char* suffix,
                    const char* hint, float& value)
{
    TuningRow row{SettingType::Float, key, label, min, max, step, suffix, hint, &kNoLabels};
    row.ruleFloat = &value;
    return row;
}

// Returns the first row with this key, so a second one with the same key would never be reached;
// keys must be unique within a table. The result points into the vector and lasts only while that
// is alive and unchanged. Null when no key matches.
const TuningRow* Find(const std::vector<TuningRow>& rows, const std::string& key)
{
    auto it = std::find_if(rows.begin(), rows.end(), [&](const TuningRow& row) { return key == row.key; });
    return it == rows.end() ? nullptr : &*it;
}

// Holds the index inside the tables: -1 becomes 0, and ENTRIES or more becomes the last entry. An
// index out of range therefore reads or writes a real entry instead of memory outside the table.
std::size_t Entry(int spiralEntry) { return static_cast<std::size_t>(std::clamp(spiralEntry, 0, S::ENTRIES - 1)); }

// The variable's value read by its own kind, as a number for the game value's type.
float AsFloat(const DebugVariable& v)
{
    // Only the member for the variable's own kind is read, since the others may just sit at their
    // defaults. An Int of 5 gives 5.0 and a true Bool 1.0; a header has no value and gives 0.
    switch (v.settingType) {
    case SettingType::Int: return static_cast<float>(v.intValue);
    case SettingType::Float: return v.floatValue;
    case SettingType::Bool: return v.boolValue ? 1.0f : 0.0f;
    case SettingType::Header: break;
    }
    return 0.0f;
}

// Any number but zero counts as true: 0.25 and -1 both switch a setting on.
bool AsBool(const DebugVariable& v) { return v.settingType == SettingType::Bool ? v.boolValue : AsFloat(v) != 0.0f; }

int AsInt(const DebugVariable& v)
{
    // An Int skips the trip through float, where 16777217 would come back as 16777216.
    if (v.settingType == SettingType::Int) return v.intValue;
    // 2147483520 is the largest float that fits in an int; the next one up is 2147483648, and
    // casting that would be undefined. The cast cuts toward zero, so 2.9 gives 2 and -2.9 gives
    // -2.
    return static_cast<int>(std::clamp(AsFloat(v), -2147483520.0f, 2147483520.0f));
}

}  // namespace

// TuningVariables and TuningDisplayOrder both follow the order of this table. A header groups the
// rows after it by position alone, so moving a row past a header changes its group.
// ApplyTuningVariable matches on the key, so renaming one cuts off variables that still carry the
// old key.
const std::vector<TuningRow>& SpiralTuningRows()
{
    // Built once, on the first call, and then shared, so callers may keep the reference. The three
    // numbers of a float row are minimum, maximum and step. StepValue counts from the current
    // value, not from the minimum: Pipe Size at 1 goes to 3.5, then 6, and reaches 101 after 40
    // presses. ValueText shows two decimals, so a step finer than 0.01 could change a value
    // without changing the text.
    static const std::vector<TuningRow> rows = {
        Header("BusybodySettings", "Busybody Settings"),
        SpiralBool("DisableSlowSpinsSetting", "Disable Slow Spins", "Bypass the spin calculators 3x extra pass",
                   S::DisableSlowSpinsArray),
        SpiralBool("DisableVerySlowSpinsSetting", "Disable Very Slow Spins",
                   "Bypass the spin calculators 5x extra pass", S::DisableVerySlowSpinsArray),
        Header("ScalingSettings", "Scaling Settings"),
        SpiralBool("ApplyPositionScalingSetting", "Apply Position Scaling",
                   "Whether or not to scale note positions down, increasingly with distance from center",
                   S::ApplyPositionScalingArray),
        SpiralFloat("NotePositionScaleFactorXSetting", "Position Scale Factor X", 0.1f, 3, 0.01f, "",
                    "How much to horizontally scale note and rail positions. Higher values mean notes are pulled "
                    "closer to the center.",
                    S::NotePositionScaleFactorXArray),
        SpiralFloat("NotePositionScaleExponentXSetting", "Position Scale Exponent X", 0, 5, 0.1f, "",
                    "How much to weight the horizontal scaling by distance from the center of the grid. Higher value "
                    "means more scaling with distance.",
                    S::NotePositionScaleExponentXArray),
        SpiralFloat("NotePositionScaleFactorYSetting", "Position Scale Factor Y", 0.1f, 3, 0.01f, "",
                    "How much to vertical scale note and rail positions. Higher values mean notes are pulled closer "
                    "to the center.",
                    S::NotePositionScaleFactorYArray),
        SpiralFloat("NotePositionScaleExponentYSetting", "Position Scale Exponent Y", 0, 5, 0.1f, "",
                    "How much to weight the vertical scaling by distance from the center of the grid. Higher value "
                    "means more scaling with distance.",
                    S::NotePositionScaleExponentYArray),
        SpiralFloat("PipeSizeSetting", "Pipe Size", 1, 101, 2.5f, "",
                    "Distance from the center of the ground cylinder to the platform", S::PipeSizeArray),
        SpiralFloat("MinRailMagnitudeSetting", "Min Rail Magnitude", 0, 50, 0.01f, "",
                    "Indicates how close to the pipe center any rail segment may be set. Should probably be bigger "
                    "than the pipe.",
                    S::MinRailMagnitudeArray),
        Header("PipeRotationSettings", "Pipe Rotation Settings"),
        SpiralFloat("PipeRotationDeadZoneSetting", "Pipe Rotation Dead Zone", 0, 1, 0.01f, "",
                    "Indicates how far from the horizontal center the headset needs to be before rotation begins at "
                    "all",
                    S::PipeRotationDeadZoneArray),
        SpiralFloat("PipeRotationWarmupTimeSetting", "Pipe Rotation Warmup Time", 0, 15, 0.1f, "",
                    "How long it takes to reach full speed after leaving the dead zone (or return to 0 when returning "
                    "to the dead zone)",
                    S::PipeRotationWarmupTimeArray),
        SpiralFloat("PipeRotationMaximumSetting", "Pipe Rotation Max Speed", 1, 100, 1, "",
                    "The fastest the pipe can spin (degrees per second)", S::PipeRotationMaximumArray),
        SpiralFloat("PipeRotationSpeedSetting", "Pipe Rotation Speed", 10, 100, 5, "", "Linear rotation speed scaling",
                    S::PipeRotationSpeedArray),
        SpiralFloat("PipeRotationPowerSetting", "Pipe Rotation Power", 0.5f, 4, 0.1f, "",
                    "Higher value means smaller headset positions cause less rotation proportionately, but rotation "
                    "speed scales up faster; if you increase this, you may want to increase rotation speed as well",
                    S::PipeRotationPowerArray),
        Header("MagnetSettings", "Rotation Target Magnet"),
        SpiralBool("MagnetEnabledSetting", "Magnet Enabled",
                   "When true, pipe rotation speed is decreased as you near the target angle", S::MagnetEnabledArray),
        SpiralBool("MagnetEnabledDeadzoneSetting", "Deadzone Scaling Enabled",
                   "When true, rotation deadzone is decreased as you near the target angle",
                   S::MagnetEnabledDeadzoneArray),
        SpiralFloat("MagnetMaxRangeSetting", "Magnet Outer Range", 0, 180, 2.5f, " degrees",
                    "Movement speed begins scaling down when the pipe is rotated this many degrees from the target "
                    "spin angle",
                    S::MagnetMaxRangeArray),
        SpiralFloat("MagnetMinRangeSetting", "Magnet Inner Range", 0, 180, 2.5f, " degrees",
                    "Movement speed scaling reaches specified minimum when the pipe is rotated within this many "
                    "degrees from the target spin angle",
                    S::MagnetMinRangeArray),
        SpiralFloat("MagnetMinScaleSetting", "Magnet Min Scale", 0, 100, 2.5f, "%",
                    "The movement speed scaling applied when the pipe is rotated to within the specified minimum "
                    "range of the target spin angle",
                    S::MagnetMinScaleArray),
        SpiralFloat("MagnetMaxRangeDeadzoneSetting", "Outer Range - Deadzone", 0, 180, 2.5f, " degrees",
                    "Deadzone size begins scaling up when the pipe is rotated this many degrees from the target spin "
                    "angle",
                    S::MagnetMaxRangeDeadzoneArray),
        SpiralFloat("MagnetMinRangeDeadzoneSetting", "Inner Range - Deadzone", 0, 180, 2.5f, " degrees",
                    "Deadzone size scaling reaches specified maximum when the pipe is rotated within this many degrees "
                    "from the target spin angle",
                    S::MagnetMinRangeDeadzoneArray),
        SpiralFloat("MagnetMaxScaleDeadzoneSetting", "Max Scale - Deadzone", 100, 200, 2.5f, "%",
                    "The deadzone size scaling applied when the pipe is rotated to within the specified minimum range "
                    "of the target spin angle",
                    S::MagnetMaxScaleDeadzoneArray),
        Header("GuideSpikeSettings", "Guide Spike Settings"),
        SpiralFloat("BeatsPerSpikeSetting", "Beats Per Spike Pair", 0, 4, 0.25f, "",
                    "How many beats should pass between each pair of guide spikes generated for a hallway event",
                    S::BeatsPerSpikeArray),
        SpiralFloat("BeatsPerSpikeMaxMultiplierSetting", "Beats/Pair Max Multiplier", 1, 4, 1, "",
                    "Maximum random multiplier applied to Beats Per Spike Pair", S::BeatsPerSpikeMaxMultiplierArray),
        SpiralFloat("ObstacleAngleOffsetSetting", "Spike Angle Offset", 0, 90, 5, "",
                    "How far to the side of notes with the same spawn time guide spikes should appear",
                    S::ObstacleAngleOffsetArray),
        SpiralFloat("ObstaclesPerSpinMagnitudeSetting", "Spikes Per Spin Magnitude", 0, 25, 1, "",
                    "The number of guide spikes spawned per 30 degrees of spiral", S::ObstaclesPerSpinMagnitudeArray),
        Header("NewSpinSettings", "New Spin Settings"),
        SpiralFloat("MaxMillisecondsBeforeDirectionChangeSetting", "Max Time Before Direction Change", 0, 30000, 500,
                    "  ms",
                    "Approximately how much time can pass within one spiral event before the spiral direction changes "
                    "(will be slightly longer depending on original event duration); setting 0 disables this",
                    S::MaxMillisecondsBeforeDirectionChangeArray),
        SpiralFloat("DegreesPerIntervalSetting", "Degrees Per Interval", 7.5f, 90, 7.5f, " degrees",
                    "How far to spiral over each spin interval", S::DegreesPerIntervalArray),
        Header("SpinLegacySettings", "Spin Legacy Settings"),
        SpiralFloat("MinMillisecondsPerEventSetting", "Min Time Per Event", 500, 10000, 500, " ms",
                    "Minimum duration for a spiral event", S::MinMillisecondsPerEventArray),
        SpiralFloat("MinMillisecondsPerEmptyEventSetting", "Min Time Per Empty Event", 500, 10000, 500, " ms",
                    "Minimum duration for spiral events with no notes or walls", S::MinMillisecondsPerEmptyEventArray),
        SpiralFloat("MinMillisecondsBetweenEventsSetting", "Min Time Between Events", 500, 10000, 500, " ms",
                    "Minimum gap between spiral events", S::MinMillisecondsBetweenEventsArray),
        SpiralFloat("MaxMillisecondsPerEventSetting", "Max Time PerEvent", 0, 50000, 500, "",
                    "Longest allowed duration of a spiral event", S::MaxMillisecondsPerEventArray),
        SpiralFloat("MaxMillisecondsGapInSeriesSetting", "Max Time Gap In Series", 500, 5000, 100, " ms",
                    "Maximum gap between notes in a simple series", S::MaxMillisecondsGapInSeriesArray),
        SpiralFloat("MaxMillisecondsGapInSeriesShortSetting", "Max Time Gap In Series Short", 250, 2500, 50, " ms",
                    "Maximum gap between notes in a complex series", S::MaxMillisecondsGapInSeriesShortArray),
        SpiralFloat("ApproximateMillisecondsPerSpinIntervalSetting", "Approximate Time Per Spin Interval", 500, 10000,
                    500, " ms", "About how long 30 degrees of spiralling will take",
                    S::ApproximateMillisecondsPerSpinIntervalArray),
    };
    return rows;
}

// These are the names GetIndexByMode knows, in the order of its numbers: "Vexal" sits at position
// 2 and maps to 2. A name added, moved or removed here needs the same change there.
std::vector<std::string> SpiralTuningModes() { return {"Spiral", "Tvexal", "Vexal", "Ulvan"}; }

int GetIndexByMode(const std::string& mode)
{
    if (mode == "Spiral") return 0;
    if (mode == "Tvexal") return 1;
    if (mode == "Vexal") return 2;
    if (mode == "Ulvan") return 3;
    // An unknown name, including a known one in other letter case, gets the number just after the
    // four known ones, so it cannot be mistaken for any of them. Used as a spiral entry, it would
    // still be held inside the tables by Entry.
    return 4;
}

// Each value row points at a single rule value, not a table, so the spiral entry plays no part
// here. The two Z Warp scale ranges meet at 1 (0.1 to 1 and 1 to 5), so stepping cannot put the
// minimum above the maximum; widening either range would end that.
const std::vector<TuningRow>& PowerupTuningRows()
{
    static const char* const kInclude = "Whether or not to include this powerup type";
    // Labels such as "Enabled" and "Duration" repeat from group to group, so only the key
    // identifies a row. The Int rows keep whole bounds and steps: Maximum under Random Colors goes
    // from 0 to 256 in 16 presses of 16.
    static const std::vector<TuningRow> rows = {
        Header("powerupModeSettings", "Powerup Mode Settings"),
        RuleBool("scoreMultiplierDisabled", "Suppress Score Multiplier",
                 "When true, score multiplier will be supressed except when activated by a powerup bonus",
                 R::scoreMultiplierDisabled, &kFalseTrue),
        Header("scoreMultiplierHeader", "Score Multiplier"),
        RuleBool("scoreMultiplier", "Enabled", kInclude, R::scoreMultiplier),
        RuleInt("scoreMultiplierBonus", "Multiplier", 1, 10, 1, "x",
                "Score multiplier value when the powerup is active", R::scoreMultiplierBonus),
        RuleFloat("scoreMultiplierBonusDuration", "Duration", 0, 60, 0.5f, "s", "How long the effect remains active",
                  R::scoreMultiplierBonusDuration),
        Header("zWarpHeader", "Z Warp"),
        RuleBool("zWarp", "Enabled", kInclude, R::zWarp),
        RuleFloat("zWarpBonusScale", "Scale Max", 1, 5, 0.1f, "x",
                  "The maximum value by which the Z axis will be scaled during the z warp bonus", R::zWarpBonusScale),
        RuleFloat("zWarpBonusScaleMin", "Scale Min", 0.1f, 1, 0.05f, "x",
                  "The minimum value by which the Z axis will be scaled during the z warp bonus",
                  R::zWarpBonusScaleMin),
        RuleFloat("zWarpBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the effect remains active",
                  R::zWarpBonusDuration),
        Header("vanishHeader", "Vanish Notes"),
        RuleBool("vanishNotes", "Enabled", kInclude, R::vanishNotes),
        // The step is as wide as it is on purpose: 0.75 goes to 0.95 or 0.25.
        RuleFloat("vanishDistance", "Distance", 0.05f, 0.95f, 0.5f, "",
                  "How far away from the player the notes vanish (factor of default vanish distance)",
                  R::vanishDistance),
        RuleFloat("vanishBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the vanish bonus remains active",
                  R::vanishBonusDuration),
        Header("shieldHeader", "Shield"),
        RuleBool("shieldPowerup", "Enabled", kInclude, R::shieldPowerup),
        RuleBool("shieldDeflects", "Deflects",
                 "Whether or not the shield powerup will deflect attacks to another player rather than block",
                 R::shieldDeflects),
        RuleFloat("shieldDeflectDuration", "Deflect Duration", 0.5f, 60, 0.5f, " s",
                  "How long after activation the shield will deflect rather than block", R::shieldDeflectDuration),
        RuleFloat("shieldBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the shield bonus remains active",
                  R::shieldBonusDuration),
        Header("colorHeader", "Random Colors"),
        RuleBool("colorPowerup", "Enabled",
                 "Whether or not to include this powerup type; enemy notes will adopt random colors", R::colorPowerup),
        RuleInt("colorMax", "Maximum", 0, 256, 16, "", "The maximum value assigned to R, G, or B by the color powerup",
                R::colorMax),
        RuleInt("colorMin", "Minimum", 0, 256, 16, "", "The minimum value assigned to R, G, or B by the color powerup",
                R::colorMin),
        RuleFloat("colorBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the color bonus remains active",
                  R::colorBonusDuration),
        Header("prismaticHeader", "Prismatic Notes"),
        RuleBool("prismatic", "Enabled",
                 "Whether or not to include this powerup type; prismatic notes will be enabled for your enemy",
                 R::prismatic),
        RuleFloat("prismaticBonusDuration", "Duration", 0.5f, 60, 0.5f, " s",
                  "How long the prismatic bonus remains active", R::prismaticBonusDuration),
        Header("zorbitsHeader", "Zorbits"),
        RuleBool("zorbits", "Enabled",
                 "Whether or not to include this powerup type; zorbits will launch against your enemy", R::zorbits),
        RuleInt("zorbitsCount", "Count", 0, 5, 1, "",
                "The approximate number of zorbits spawned by the zorbits powerup; modified by player's current "
                "placement",
                R::zorbitsCount),
        RuleFloat("zorbitsBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the zorbits bonus remains active",
                  R::zorbitsBonusDuration),
        Header("smolHeader", "Smol Knowts"),
        RuleBool("smol", "Enabled", "Whether or not to include this powerup type; enemy notes will be scaled down",
                 R::smol),
        RuleFloat("smolScale", "Scale", 0.1f, 1, 0.05f, "x", "The scale applied to notes by the smol powerup",
                  R::smolScale),
        RuleFloat("smolBonusDuration", "Duration", 0.5f, 60, 0.5f, " s", "How long the smol bonus remains active",
                  R::smolBonusDuration),
        Header("enbiggenHeader", "Enbiggen"),
        RuleBool("enbiggen", "Enabled", "Whether or not to include this powerup type; enemy notes will be scaled up",
                 R::enbiggen),
        RuleFloat("enbiggenScale", "Scale", 1, 5, 0.1f, "x", "The scale applied to notes by the enbiggen powerup",
                  R::enbiggenScale),
        RuleFloat("enbiggenBonusDuration", "Duration", 0.5f, 60, 0.5f, " s",
                  "How long the enbiggen bonus remains active", R::enbiggenBonusDuration),
    };
    return rows;
}

// No table here is indexed by these names: a powerup row has one value, not one per mode.
std::vector<std::string> PowerupTuningModes() { return {"competitive", "cooperative"}; }

// Gives one variable per row, in row order, holding the game's value at the time of the call. With
// entry 0, the Pipe Size row yields a Float read from PipeSizeArray[0], with bounds 1 and 101 and
// a step of 2.5. Later changes in the game do not reach the copies; call again to see them.
std::vector<DebugVariable> TuningVariables(const std::vector<TuningRow>& rows, int spiralEntry)
{
    const std::size_t e = Entry(spiralEntry);
    std::vector<DebugVariable> variables;
    variables.reserve(rows.size());
    for (const auto& row : rows) {
        // Declared inside the loop so each row starts with no labels, whatever the row before it
        // moved away.
        std::optional<std::vector<std::string>> labels;
        if (row.labels) labels = *row.labels;
        switch (row.kind) {
        case SettingType::Header: variables.emplace_back(row.key, row.label); break;
        case SettingType::Bool: {
            // A spiral row reads the chosen entry, a rule row its single value, and a row with
            // neither gives false. ApplyTuningVariable must look for the same pointers, or a value
            // shown could not be written back.
            bool value = row.spiralBool ? (*row.spiralBool)[e] : row.ruleBool ? *row.ruleBool : false;
            variables.emplace_back(row.key, row.label, value, row.suffix, row.hint, std::move(labels));
            break;
        }
        case SettingType::Int: {
            // Int rows' bounds and steps are whole numbers: the constructor stores them as floats.
            int value = row.ruleInt ? *row.ruleInt : 0;
            // The casts also choose the constructor: with four int arguments the variable becomes
            // an Int, while the float arguments of the next case make a Float.
            variables.emplace_back(row.key, row.label, value, static_cast<int>(row.min), static_cast<int>(row.max),
                                   static_cast<int>(row.step), row.suffix, row.hint, std::move(labels));
            break;
        }
        case SettingType::Float: {
            // The value is not held to the row's bounds here. One outside them is shown as it
            // stands, and StepValue applies the bounds on the next press.
            float value = row.spiralFloat ? (*row.spiralFloat)[e] : row.ruleFloat ? *row.ruleFloat : 0.0f;
            variables.emplace_back(row.key, row.label, value, row.min, row.max, row.step, row.suffix, row.hint,
                                   std::move(labels));
            break;
        }
        }
    }
    return variables;
}

// Headers are included, so a position in this list and in the result of TuningVariables means the
// same row.
std::vector<std::string> TuningDisplayOrder(const std::vector<TuningRow>& rows)
{
    std::vector<std::string> order;
    order.reserve(rows.size());
    for (const auto& row : rows) order.emplace_back(row.key);
    return order;
}

// Writes one variable into the game value its row points at; for a spiral row the other entries
// stay untouched. False means nothing was written: the key is unknown, the variable is a header,
// or the row has no game value. True means a value was written, even if it equals the old one.
bool ApplyTuningVariable(const std::vector<TuningRow>& rows, const DebugVariable& variable, int spiralEntry)
{
    const TuningRow* row = Find(rows, variable.key);
    // A header variable carries no value. Without this test it would read as 0, and a value row
    // with the same key would be overwritten with 0 or false.
    if (!row || variable.settingType == SettingType::Header) return false;
    const std::size_t e = Entry(spiralEntry);
    // The row's pointer decides the type written and the variable's own kind decides what is read,
    // so the two may differ: an Int of 1 sent to a bool row writes true, and a Float of 2.9 sent
    // to an int row writes 2.
    if (row->spiralBool)
        (*row->spiralBool)[e] = AsBool(variable);
    else if (row->spiralFloat)
        (*row->spiralFloat)[e] = AsFloat(variable);
    else if (row->ruleBool)
        *row->ruleBool = AsBool(variable);
    else if (row->ruleInt)
        *row->ruleInt = AsInt(variable);
    else if (row->ruleFloat)
        *row->ruleFloat = AsFloat(variable);
    else
        return false;
    return true;
}

}  // namespace orvex::DebugPanel
