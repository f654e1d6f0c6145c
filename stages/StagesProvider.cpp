/*
 * Builds a list of stage entries and a list of menu items for each of three modes, and answers
 * lookups in them. A build copies the built-in entries, adds the custom ones with an item each,
 * and closes with the random entry. The items are then read back from the holder's children, so
 * child order is what keeps entries and items in step. ClearStagesList undoes a build and has to
 * run before the next one. stagesListInited is shared by Awake, Start and InitStagesList to record
 * that a build was asked for.
 */
#include "stages/StagesProvider.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace orvex {

namespace {

// Resets position and rotation in the holder's space, so the item lines up with it. If either
// object is null, nothing is moved.
void PlaceUnder(engine::GameObject* item, engine::GameObject* holder)
{
    if (!item || !holder) return;
    item->transform()->SetParent(holder->transform(), false);
    item->transform()->SetLocalPosition(engine::Vector3::zero);
    item->transform()->SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace

void StagesProvider::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<StagesProvider, StageCatalogue>(&s_instance);
    // Custom stages come from the song library, so nothing is built here until its files are
    // loaded. In that case the flag stays false and Start or InitStagesList can still do the
    // build.
    if (OrvexsFinder::FilesLoaded() && !stagesListInited) {
        stagesListInited = true;
        // A build leaves every list ending in its random entry. One made
        // before the provider woke stays: building again would leave its
        // custom items under the holders and make them a second time.
        if (stagesList.empty() || stagesListSpin.empty() || stagesListSpiral.empty()) InitStagesProvider();
    }
}

void StagesProvider::Start()
{
    if (!initOnStart) return;
    if (!stagesListInited) {
        stagesListInited = true;
        InitStagesProvider();
    }
    // A stored index may no longer fit, for instance when custom stages have gone: with five
    // entries, 7 and -1 both become 0. An empty list gives 0 too, so 0 does not prove that an
    // entry exists.
    const auto stored = [](int value, const std::vector<StageModel>& list) {
        return value >= 0 && value < static_cast<int>(list.size()) ? value : 0;
    };
    if (InfoProviderRecords::Current() && InfoProviderRecords::Current()->orvexSettings) {
        currentStage = stored(InfoProviderSettings::CurrentStage(), stagesList);
        currentSpinStage = stored(InfoProviderSettings::CurrentSpinStage(), stagesListSpin);
        currentSpiralStage = stored(InfoProviderSettings::CurrentSpiralStage(), stagesListSpiral);
    } else {
        currentStage = currentSpinStage = currentSpiralStage = 0;
    }
}

void StagesProvider::LateUpdate()
{
    // Calling an empty std::function throws, so it is tested before it is asked.
    if (!stageSelectionPanelShown || !stageSelectionPanelShown()) return;
    const bool spin = IsSpinMode(), spiral = IsSpiralMode();
    if (stageItemsHolder) stageItemsHolder->SetActive(!spin && !spiral);
    if (spinStageItemsHolder) spinStageItemsHolder->SetActive(spin);
    if (spiralStageItemsHolder) spiralStageItemsHolder->SetActive(spiral);
}

void StagesProvider::OnDestroy()
{
    defaultStagesList.clear();
    defaultSpinStagesList.clear();
    for (auto* list : {&stagesList, &stagesListSpin, &stagesListSpiral}) list->clear();
    for (auto* items : {&stagesGOList, &stagesGOListSpin, &stagesGOListSpiral}) items->clear();
    if (s_instance == this) s_instance = nullptr;
}

bool StagesProvider::IsSpinMode() { return ModifierSelection::RotationModeEnabled() != RotationMode::NONE; }
bool StagesProvider::IsSpiralMode() { return ModifierSelection::SpiralModeEnabled(); }

void StagesProvider::InitStagesProvider()
{
    // Without a library the lists still get their built-in and random entries.
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    InitStagesProvider(library ? library->CustomStagesListCached : std::vector<StageModel>{});
}

void StagesProvider::InitStagesProvider(const std::vector<StageModel>& customStages)
{
    // These arrays are parallel: 0 is normal, 1 spin and 2 spiral, the same numbering that
    // StageList and StageObjects take.
    const std::vector<StageModel>* defaults[] = {&defaultStagesList, &defaultSpinStagesList, &defaultSpiralStagesList};
    std::vector<StageModel>* lists[] = {&stagesList, &stagesListSpin, &stagesListSpiral};
    std::vector<engine::GameObject*>* items[] = {&stagesGOList, &stagesGOListSpin, &stagesGOListSpiral};
    engine::GameObject* holders[] = {stageItemsHolder, spinStageItemsHolder, spiralStageItemsHolder};
    engine::GameObject* randoms[] = {randomStageItem, randomSpinStageItem, randomSpiralStageItem};

    for (int mode = 0; mode < 3; ++mode) {
        lists[mode]->clear();
        // With defaults A, B, C, R and custom stages X, Y, this step gives A, B, C; the list ends
        // as A, B, C, X, Y, R. A lone default is the random entry itself, so nothing is copied
        // yet.
        const std::vector<StageModel>& built = *defaults[mode];
        // The last default entry is the random one: it goes after the custom stages.
        if (built.size() > 1) lists[mode]->assign(built.begin(), built.end() - 1);
    }
    // Custom items have to be under their holders before the random items are placed, so that the
    // random item becomes the last child, as its entry is last in the list.
    AddCustomStages(customStages);
    for (int mode = 0; mode < 3; ++mode) {
        if (!defaults[mode]->empty()) lists[mode]->push_back(defaults[mode]->back());
        PlaceUnder(randoms[mode], holders[mode]);
        // Items are gathered afresh from the holder, built-in ones included, and each starts
        // hidden. A mode without a holder keeps an empty item list beside its entries.
        items[mode]->clear();
        if (!holders[mode]) continue;
        engine::Transform* holder = holders[mode]->transform();
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            engine::GameObject* item = holder->GetChild(i)->gameObject();
            item->SetActive(false);
            items[mode]->push_back(item);
        }
    }
}

void StagesProvider::AddCustomStages(const std::vector<StageModel>& customStages)
{
    // A failure stops the custom stages where it happened (later modes
    // included); the built-in and random entries still make whole lists.
    try {
        // Works on a copy, so the caller's list keeps its order. The stable sort leaves stages
        // with equal creation dates in the order they came in.
        const auto chosen = [&](auto belongs) {
            std::vector<StageModel> selection;
            std::copy_if(customStages.begin(), customStages.end(), std::back_inserter(selection), belongs);
            std::stable_sort(selection.begin(), selection.end(),
                             [](const StageModel& a, const StageModel& b) { return a.createdDate < b.createdDate; });
            return selection;
        };
        // The spin and spiral tests are independent, so a stage with both flags set is entered in
        // both lists.
        const std::vector<StageModel> byMode[] = {
            chosen([](const StageModel& s) { return !s.IsSpingStage && !s.IsSpiralStage; }),
            chosen([](const StageModel& s) { return s.IsSpingStage; }),
            chosen([](const StageModel& s) { return s.IsSpiralStage; }),
        };
        std::vector<StageModel>* lists[] = {&stagesList, &stagesListSpin, &stagesListSpiral};
        engine::GameObject* holders[] = {stageItemsHolder, spinStageItemsHolder, spiralStageItemsHolder};
        for (int mode = 0; mode < 3; ++mode) {
            for (const StageModel& stage : byMode[mode]) {
                // A stage without a bundle route gets neither an item nor an entry, which keeps
                // the two lists aligned.
                if (stage.BundeAssetRoute.empty()) continue;
                // Thrown before the entry is added, so no custom entry is left without its item.
                if (!stageItemTemplate) throw std::runtime_error("The Object you want to instantiate is null.");
                engine::GameObject* item = engine::Object::Instantiate(stageItemTemplate);
                PlaceUnder(item, holders[mode]);
                StageModel copy = stage;
                copy.scene = customStageScene;
                lists[mode]->push_back(copy);
            }
        }
    } catch (const std::exception& error) {
        ErrorLogWriter::WriteToLogFile(std::string("Custom Stage Bundle error ") + error.what());
    }
}

void StagesProvider::ClearStagesList()
{
    stagesListInited = false;
    // The random items are reused, so they wait under the provider while the custom items are
    // removed. Taking them out also lets the next build append them after the new custom items.
    for (engine::GameObject* random : {randomStageItem, randomSpinStageItem, randomSpiralStageItem})
        if (random) random->transform()->SetParent(transform(), false);
    const std::vector<StageModel>* lists[] = {&stagesList, &stagesListSpin, &stagesListSpiral};
    engine::GameObject* holders[] = {stageItemsHolder, spinStageItemsHolder, spiralStageItemsHolder};
    for (int mode = 0; mode < 3; ++mode) {
        if (!holders[mode]) continue;
        // Entry i and child i stand for the same stage: with three built-in and two custom stages,
        // children 3 and 4 are destroyed and the built-in items remain.
        engine::Transform* holder = holders[mode]->transform();
        // Destroying takes effect at the end of the frame, so the child indices hold through the loop.
        for (std::size_t i = 0; i < lists[mode]->size(); ++i)
            if ((*lists[mode])[i].isCustomStage && i < holder->childCount())
                engine::Object::Destroy(holder->GetChild(i)->gameObject());
    }
    for (auto* list : {&stagesList, &stagesListSpin, &stagesListSpiral}) list->clear();
    for (auto* items : {&stagesGOList, &stagesGOListSpin, &stagesGOListSpiral}) items->clear();
}

void StagesProvider::TurnStagesListOff()
{
    // Only hides the items; the lists and the current indices stay valid.
    for (auto* items : {&stagesGOList, &stagesGOListSpin, &stagesGOListSpiral})
        for (engine::GameObject* item : *items)
            if (item) item->SetActive(false);
}

const std::vector<StageModel>& StagesProvider::ActiveStageList(bool spinMode, bool spiralMode) const
{
    // Spiral wins when both modes are on. ActiveStageIndex tests in the same order, so its index
    // belongs to the list returned here.
    return spiralMode ? stagesListSpiral : spinMode ? stagesListSpin : stagesList;
}

int StagesProvider::ActiveStageIndex(bool spinMode, bool spiralMode) const
{
    return spiralMode ? currentSpiralStage : spinMode ? currentSpinStage : currentStage;
}

// Searches normal, spin, then spiral, and returns an empty model when nothing fits. An entry
// without a name is passed over here but counts in GetExperienceStageBySongTag, so the two can
// settle on different stages.
StageModel StagesProvider::GetExperienceStageModelBySongTag(const std::string& tag) const
{
    if (tag.empty()) return {};
    for (const auto* list : {&stagesList, &stagesListSpin, &stagesListSpiral})
        for (const StageModel& stage : *list)
            if (stage.BelongToSong(tag) && !stage.name.empty()) return stage;
    return {};
}

int StagesProvider::GetExperienceStageBySongTag(const std::string& experienceTag) const
{
    if (experienceTag.empty()) return -1;
    for (const auto* list : {&stagesList, &stagesListSpin, &stagesListSpiral})
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].BelongToSong(experienceTag)) return static_cast<int>(i);
    return -1;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::StagesProvider);

ENGINE_MEMBER_HOOK(orvex::StagesProvider, stageSelectionPanelShown);
