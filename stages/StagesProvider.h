#pragma once

#include "charts/StageCatalogue.h"
#include "charts/StageModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace orvex {

// The stage catalogue of the menu scene: the normal, spin and spiral stage
// lists. Each is the scene's built-in stages of that mode, then the user's
// custom stages of it by creation date, then the random-stage entry (the last
// element of each default array). Beside each list, index for index, stand the
// menu items that show the entries: the children of the mode's item holder
// (the built-in items the scene placed, one made per custom stage, then the
// random item). The current index of each list is -1 until a stage is chosen.
// Its scene-wide instance is cleared by every scene change.
class StagesProvider : public engine::Behaviour, public StageCatalogue {
public:
    static inline StagesProvider* s_instance = nullptr;
    static StagesProvider* GetInstance() { return s_instance; }

    // --- scene values ---
    // The built-in entries of each mode; the last element of each is its random entry.
    std::vector<StageModel> defaultStagesList, defaultSpinStagesList, defaultSpiralStagesList;
    engine::GameObject* stageItemTemplate = nullptr;  // copied for each custom stage
    std::string customStageScene;                     // the scene that hosts every custom stage bundle
    std::shared_ptr<engine::Sprite> customStageImage;
    // Hold one built-in item per default entry but the last, in order.
    engine::GameObject* stageItemsHolder = nullptr;
    engine::GameObject* spinStageItemsHolder = nullptr;
    engine::GameObject* spiralStageItemsHolder = nullptr;
    engine::GameObject* randomStageItem = nullptr;
    engine::GameObject* randomSpinStageItem = nullptr;
    engine::GameObject* randomSpiralStageItem = nullptr;
    // Whether the menu shows its stage-choice panel now; the holders of the
    // modes not in play are hidden while it does. Null: never shown.
    std::function<bool()> stageSelectionPanelShown;
    // Takes the stages stored in the settings as current when the scene starts
    // (the stage choice of the menu room), building the lists first if needed.
    bool initOnStart = false;

    // --- the catalogue ---
    std::vector<StageModel> stagesList, stagesListSpin, stagesListSpiral;
    std::vector<engine::GameObject*> stagesGOList, stagesGOListSpin, stagesGOListSpiral;
    int currentStage = -1;
    int currentSpinStage = -1;
    int currentSpiralStage = -1;
    // Set by whoever asks for the build, cleared by ClearStagesList.
    bool stagesListInited = false;

    // Builds the three lists with the custom stages the song library cached.
    void InitStagesProvider();
    void InitStagesProvider(const std::vector<StageModel>& customStages);
    // Takes the custom entries and their items out, so the lists can be built again.
    void ClearStagesList() override;
    void TurnStagesListOff() override;

    static bool IsSpinMode();
    static bool IsSpiralMode();
    static bool IsNormalMode() { return !IsSpinMode() && !IsSpiralMode(); }

    // -1 for an empty tag; else the index of the first entry with that
    // experience tag (ignoring case) in the normal, else the spin, else the
    // spiral list, or -1. The index does not say which list it is in.
    int GetExperienceStageBySongTag(const std::string& experienceTag) const;

    const std::vector<StageModel>& ActiveStageList(bool spinMode, bool spiralMode) const override;
    int ActiveStageIndex(bool spinMode, bool spiralMode) const override;
    StageModel GetExperienceStageModelBySongTag(const std::string& tag) const override;
    std::vector<StageModel>& StageList(int mode) override
    {
        return mode == 2 ? stagesListSpiral : mode == 1 ? stagesListSpin : stagesList;
    }
    std::vector<engine::GameObject*>& StageObjects(int mode) override
    {
        return mode == 2 ? stagesGOListSpiral : mode == 1 ? stagesGOListSpin : stagesGOList;
    }
    int& CurrentStageIndex(int mode) override
    {
        return mode == 2 ? currentSpiralStage : mode == 1 ? currentSpinStage : currentStage;
    }
    std::shared_ptr<engine::Sprite> CustomStageImage() const override { return customStageImage; }
    bool StagesListInited() const override { return stagesListInited; }
    void InitStagesList() override
    {
        stagesListInited = true;
        InitStagesProvider();
    }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void AddCustomStages(const std::vector<StageModel>& customStages);
};

}  // namespace orvex
