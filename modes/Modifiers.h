#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Button;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

// The gameplay modifier panels of the menu: each modifier is a row the player
// steps up or down; the choice goes into the settings, the mutually exclusive
// ones are kept apart, changed rows are marked, and the panel shows what a
// normal note and the two kinds of special note are worth with the choice.
// Which panel shows (home, normal, force, endurance) follows the play mode.
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class Modifiers : public engine::Behaviour {
public:
    static inline Modifiers* s_instance = nullptr;

    // --- scene values ---
    engine::GameObject* HomePanel = nullptr;
    engine::GameObject* ModesPanel = nullptr;
    engine::GameObject* NormalPanel = nullptr;
    engine::GameObject* BoxingPanel = nullptr;
    engine::GameObject* EndurancePanel = nullptr;
    engine::Button* BoxingNormalButton = nullptr;
    engine::Button* BoxingChallengeButton = nullptr;
    engine::Button* EnduranceNormalButton = nullptr;
    engine::Button* EnduranceChallengeButton = nullptr;
    engine::GameObject* descriptionPanel = nullptr;
    engine::Transform* ItemMarker = nullptr;
    engine::Text* NormalNoteValueField = nullptr;
    engine::Text* Spc1ValueField = nullptr;
    engine::Text* Spc2ValueField = nullptr;
    // The row texts of each modifier.
    std::vector<engine::Text*> AccurarcityLabel, PunchLabel, NotFailLabel, NoteSizeLabel, SpeedLabel, ObsctaclesLabel,
        SuddenLabel, HoloModeLabel, RainbowModeLabel, CollidersSizeLabel, GridScaleLabel;
    // The row names (string ids).
    std::string AccuracityIdLabel = "labelModAccuracy", PunchIdLabel = "labelModPunch",
                NoFailIdLabel = "labelModNoFail", NoteSizeIdLabel = "labelModNoteSize", SpeedIdLabel = "labelModSpeed",
                ObstaclesIdLabel = "labelModObstacles", LimitedLifeIdLabel = "labelModSuddenDeath",
                HoloIdLabel = "labelModHolo", PrismaticIdLabel = "labelModPrismatic",
                ColliderSizeIdLabel = "labelModColliderSize", GridScaleIdLabel = "labelModGridScale";
    // Saves the settings; the menu room sets it (nothing is saved without it).
    std::function<void()> saveSettings;
    // The four note markers (left, right, one-hand and two-hand special) and
    // the menu's note colours for them in that order, none when the menu has
    // none; the menu room sets the source.
    std::array<engine::SpriteRenderer*, 4> noteMarkers{};
    std::function<std::optional<std::array<engine::Color, 4>>()> menuNoteColours;
    // Focuses the navigation bar on the rhythm (true) or the force entry.
    std::function<void(bool rhythm)> focusNavigation;
    // Told after every refresh of the rows, so the room can grey the steps
    // that would change nothing (the slower speed key at the slowest speed).
    std::function<void()> rowsRefreshed;

    float YOffset = -1.2f;
    int NumVisible = 2;
    engine::Vector3 markerPosition;

    int NoteBaseValue = 500, Spc1BaseValue = 1000, Spc2BaseValue = 2000;

    // --- the modifier table: values, labels and points labels by index ---
    std::vector<float> AccuracityMultplier{0, 50};
    std::vector<std::string> AccuracityLabels{"normal", "hard"}, AccuracityPoints{"1x", "2x"};
    std::vector<float> PunchMultiplier{0, 0, 50, 100};
    std::vector<std::string> PunchLabels{"off", "low", "normal", "intense"}, PunchPoints{"1x", "1.25x", "1.5x", "2x"};
    std::vector<float> NoFailMultiplier{1, 0.5f};
    std::vector<std::string> NoFailLabels{"off", "on"}, NoFailPoints{"0", "-50%"};
    std::vector<float> NoteSizeAddon{0, 100, -100};
    std::vector<std::string> NoteSizeLabels{"normal", "small", "big"}, NoteSizePoints{"0", "+100", "-100"};
    // The driver plays two speeds: the panel steps through the first two labels.
    std::vector<float> SpeedAddon{0, 100};
    std::vector<std::string> SpeedLabels{"1x", "1.25x", "1.5x", "1.75x", "2x", "3x"},
        SpeedPoints{"0", "+300", "+500", "+800", "+1000", "+2000"};
    std::vector<float> ObstaclesAddon{1, 0.25f};
    std::vector<std::string> ObstaclesLabels{"on", "off"}, ObstaclesPoints{"500", "-500"};
    std::vector<float> ObstaclesReactionAddon{0, 100, 200};
    std::vector<float> DirectionalNotesAddon{500, 0};
    std::vector<float> MirrorNotesAddon{0, 50};
    std::vector<float> SuddenDeathAddon{0, 100};
    std::vector<std::string> SuddenLabels{"off", "on"}, SuddenPoints{"0", "+100"};
    std::vector<float> HoloModeAddon{0, 0};
    std::vector<std::string> HoloLabels{"off", "on"}, HoloPoints{"0", "75"};
    std::vector<float> TamselModeAddon{0, 1};
    std::vector<float> RainbowModeAddon{0, 100};
    std::vector<std::string> RainbowLabels{"off", "on"}, RainbowPoints{"0", "100"};
    std::vector<float> ColliderSizeModeAddon{0, 50, 100};
    std::vector<std::string> ColliderSizeLabels{"default", "hard", "insane"}, ColliderSizePoints{"0", "+50", "+100"};
    std::vector<float> GridScaleModeAddon{0, 0, 0, 0, 0, 0};
    std::vector<std::string> GridScaleLabels{"1x", "1.1x", "1.2x", "1.3x", "1.4x", "1.5x"},
        GridScalePoints{"", "", "", "", "", ""};
    std::vector<int> BoxingIntModeAddon{0, 1, 2};

    // --- current indices ---
    int currAccuracity = 0, currPunch = 0, currFail = 0, currNoteSize = 0, currSpeed = 0, currObstacles = 0,
        currObstReaction = 0, currDirectional = 1, currMirror = 0, currSudden = 0, currHolo = 0, currTamsel = 0,
        currBoxInt = 0, currRainbow = 0, currColliderSize = 0, currGridScale = 0;
    engine::GameObject* currentPanel = nullptr;
    bool challengeEnabled = false;

    engine::GameObject* CurrentPanel() const { return currentPanel; }
    bool ChallengeEnabled() const { return challengeEnabled; }

    static void ClearActivePanels();
    static void SetActivePanel();
    void RefreshFields();
    void RefreshPerfectPoints();
    int GetTotalValue(int baseValue) const;

    void UpdateAccuracity(bool increment);
    void UpdatePunch(bool increment);
    void UpdateFailMode(bool increment);
    void UpdateNoteSize(bool increment);
    void UpdateSpeed(bool increment);
    void UpdateObstacles(bool increment);
    void UpdateObstaclesReaction(bool increment);
    void UpdateDirectionalNotes(bool increment);
    void UpdateMirrorNotes(bool increment);
    void UpdateSuddenDeath(bool increment);
    void UpdateHoloMode(bool increment);
    void UpdateTamselMode(bool increment);
    void UpdateBoxingInteMode(bool increment);
    void UpdateRainbowMode(bool increment);
    void UpdateColliderSize(bool increment);
    void UpdateGridScale(bool increment);

    void ResetMods();
    void ResetModsBoxing();
    void ResetModsSudden();
    void EnableChallengeMode() { challengeEnabled = true; }
    void DisableChallengeMode();
    static void SetModifiersFromMod(const std::vector<int>& modifiers);

    // Marks the row changed unless the index is one of the unmodified values
    // ({0}, or {0, 1} for punch strength).
    void SetModifiedStatus(engine::Text* label, int modValue);
    void SetModifiedStatus(engine::Text* label, int modValue, const std::vector<int>& unmodifiedValues);
    static std::string GetLabelStringFormated(const std::string& label, const std::string& value,
                                              const std::string& points);
    static std::string GetLabelLocale(const std::string& stringId);
    void SetMarkerPos(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh()
    {
        RefreshFields();
        RefreshPerfectPoints();
    }
    void ResetIndices(bool keepBoxingPunch);
};

}  // namespace orvex
