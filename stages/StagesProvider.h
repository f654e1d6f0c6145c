#pragma once

#include "charts/StageCatalogue.h"
#include "charts/StageModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace orvex {

// The stage catalogue of the menu scene: the normal, spin and spiral stage
// lists (the built-in stages, then the custom ones by creation date, then one
// random-stage entry), with one menu-room object per entry and a current
// index per list, -1 until a stage is chosen. Its scene-wide instance is
// cleared by every scene change.
class StagesProvider : public engine::Behaviour, public StageCatalogue {
public:
    static inline StagesProvider* s_instance = nullptr;
    static constexpr const char* RANDOM_STAGE_NAME = "Random";

    // The built-in stage scenes (normal play, and spin play: every built-in
    // stage serves both); the custom stages come from the song library.
    std::vector<std::string> builtInStageScenes;
    std::string customStageScene;  // the scene that hosts a custom stage bundle
    std::shared_ptr<engine::Sprite> customStageImage;

    std::vector<StageModel> stagesList, stagesListSpin, stagesListSpiral;
    std::vector<engine::GameObject*> stagesGOList, stagesGOListSpin, stagesGOListSpiral;
    int currentStage = -1;
    int currentSpinStage = -1;
    int currentSpiralStage = -1;
    bool listsBuilt = false;
    // Builds the lists when the scene starts and takes the stages stored in
    // the settings as current (the stage choice of the menu room).
    bool initOnStart = false;

    // Builds the three lists from the built-in scenes and the library's custom stages.
    void InitStagesProvider();
    void InitStagesProvider(const std::vector<StageModel>& customStages);
    void ClearStagesList();
    void TurnStagesListOff();

    const std::vector<StageModel>& ActiveStageList(bool spinMode, bool spiralMode) const override;
    int ActiveStageIndex(bool spinMode, bool spiralMode) const override;
    StageModel GetExperienceStageModelBySongTag(const std::string& tag) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* MakeStageObject(const StageModel& stage, const char* list);
    // The three random entries' objects, kept by the catalogue across a clear.
    std::vector<engine::GameObject*> m_randomObjects;
};

}  // namespace orvex
