#include "stages/StagesProvider.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Unicode.h"
#include "state/Game_InfoProvider.h"

#include <algorithm>

namespace orvex {

void StagesProvider::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<StagesProvider, StageCatalogue>(&s_instance);
}

void StagesProvider::Start()
{
    if (!initOnStart) return;
    InitStagesProvider();
    const auto stored = [](int value, const std::vector<StageModel>& list) {
        return value >= 0 && value < static_cast<int>(list.size()) ? value : 0;
    };
    if (Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings) {
        currentStage = stored(Game_InfoProvider::CurrentStage(), stagesList);
        currentSpinStage = stored(Game_InfoProvider::CurrentSpinStage(), stagesListSpin);
        currentSpiralStage = stored(Game_InfoProvider::CurrentSpiralStage(), stagesListSpiral);
    } else {
        currentStage = currentSpinStage = currentSpiralStage = 0;
    }
}

void StagesProvider::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

engine::GameObject* StagesProvider::MakeStageObject(const StageModel& stage, const char* list)
{
    engine::GameObject* object = engine::GameObject::CreateChild(gameObject(), std::string(list) + "/" + stage.name);
    object->SetActive(false);
    return object;
}

void StagesProvider::InitStagesProvider()
{
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    InitStagesProvider(library ? library->CustomStagesListCached : std::vector<StageModel>{});
}

void StagesProvider::InitStagesProvider(const std::vector<StageModel>& customStages)
{
    if (listsBuilt) ClearStagesList();
    std::vector<StageModel> custom = customStages;
    std::stable_sort(custom.begin(), custom.end(),
                     [](const StageModel& a, const StageModel& b) { return a.createdDate < b.createdDate; });
    const auto fill = [&](std::vector<StageModel>& list, std::vector<engine::GameObject*>& objects, const char* name,
                          int customKind) {
        for (const std::string& scene : builtInStageScenes) {
            StageModel stage;
            stage.name = scene;
            stage.scene = scene;
            list.push_back(stage);
        }
        for (StageModel stage : custom) {
            // Spin stages only in the spin list, the others only in the normal one.
            if (customKind < 0 || stage.IsSpingStage != (customKind == 1)) continue;
            stage.isCustomStage = true;
            if (stage.scene.empty()) stage.scene = customStageScene;
            list.push_back(stage);
        }
        StageModel random;
        random.name = RANDOM_STAGE_NAME;
        random.IsRandom = true;
        list.push_back(random);
        for (const StageModel& stage : list) objects.push_back(MakeStageObject(stage, name));
        m_randomObjects.push_back(objects.back());
    };
    m_randomObjects.clear();
    fill(stagesList, stagesGOList, "Normal", 0);
    fill(stagesListSpin, stagesGOListSpin, "Spin", 1);
    fill(stagesListSpiral, stagesGOListSpiral, "Spiral", -1);
    listsBuilt = true;
}

void StagesProvider::ClearStagesList()
{
    listsBuilt = false;
    const auto clear = [this](std::vector<StageModel>& list, std::vector<engine::GameObject*>& objects) {
        for (std::size_t i = 0; i < objects.size() && i < list.size(); ++i) {
            engine::GameObject* object = objects[i];
            if (!object) continue;
            if (list[i].IsRandom) object->transform()->SetParent(transform(), false);
            else if (list[i].isCustomStage) engine::Object::Destroy(object);
        }
        list.clear();
        objects.clear();
    };
    clear(stagesList, stagesGOList);
    clear(stagesListSpin, stagesGOListSpin);
    clear(stagesListSpiral, stagesGOListSpiral);
}

void StagesProvider::TurnStagesListOff()
{
    for (auto* objects : {&stagesGOList, &stagesGOListSpin, &stagesGOListSpiral})
        for (engine::GameObject* object : *objects)
            if (object) object->SetActive(false);
}

const std::vector<StageModel>& StagesProvider::ActiveStageList(bool spinMode, bool spiralMode) const
{
    return spiralMode ? stagesListSpiral : spinMode ? stagesListSpin : stagesList;
}

int StagesProvider::ActiveStageIndex(bool spinMode, bool spiralMode) const
{
    return spiralMode ? currentSpiralStage : spinMode ? currentSpinStage : currentStage;
}

StageModel StagesProvider::GetExperienceStageModelBySongTag(const std::string& tag) const
{
    if (tag.empty()) return {};
    for (const auto* list : {&stagesList, &stagesListSpin, &stagesListSpiral})
        for (const StageModel& stage : *list)
            if (stage.BelongToSong(tag)) return stage;
    return {};
}

}  // namespace orvex
