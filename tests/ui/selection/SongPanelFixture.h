/*
 * Builds the menu that the panel tests run against, on top of the song list fixture. SetUp creates
 * the manager on an inactive object, fills its fields with fake keys and plain objects, and
 * activates it; it then fills the stage lists and exposes the fake catalogue. Tests call the menu
 * directly, move time on with Run, and read the outcome from labels, key flags, catalogue counters
 * and the recorded reload times.
 */
#pragma once

#include "charts/Game_Track_Kelvo.h"
#include "charts/StageCatalogue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Text.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/menu/SongSelectionManager.h"
#include "ui/charts/SongListFixture.h"

#include <array>
#include <vector>

namespace songpaneltest {

using orvex::Game_InfoProvider;
using orvex::ModifiersProfile;
using orvex::RotationMode;
using orvex::SongSelectionManager;
using orvex::SpiralIntensity;
using Mode = orvex::OrvexSettings::ModifiersMode;
using Panel = SongSelectionManager::HomePanelType;

// Keeps only whether the last call switched the key off. SetActive and SetActiveAndCheck leave the
// same state, so a test cannot tell them apart here.
struct KeyLook : orvex::MenuKeyLook {
    bool inactive = false;
    void SetInactive() override { inactive = true; }
    void SetActiveAndCheck() override { inactive = false; }
    void SetActive() override { inactive = false; }
};

// Three stage lists of one stage each (and their random entries), named by mode.
struct Stages : orvex::StageCatalogue {
    std::array<std::vector<orvex::StageModel>, 3> lists;
    std::array<std::vector<engine::GameObject*>, 3> objects;
    // -1 matches no entry, so no stage is current until something writes through
    // CurrentStageIndex.
    std::array<int, 3> current{-1, -1, -1};
    // Spiral wins over spin: (true, true) gives 2, (true, false) gives 1 and (false, false) gives
    // 0. The result indexes all three arrays.
    int mode(bool spin, bool spiral) const { return spiral ? 2 : spin ? 1 : 0; }
    const std::vector<orvex::StageModel>& ActiveStageList(bool spin, bool spiral) const override
    {
        return lists[static_cast<std::size_t>(mode(spin, spiral))];
    }
    int ActiveStageIndex(bool spin, bool spiral) const override
    {
        return current[static_cast<std::size_t>(mode(spin, spiral))];
    }
    orvex::StageModel GetExperienceStageModelBySongTag(const std::string& tag) const override
    {
        // Goes through the lists in mode order and returns a copy of the first match; with no
        // match the caller gets a default model.
        for (const auto& list : lists)
            for (const auto& stage : list)
                if (stage.BelongToSong(tag)) return stage;
        return {};
    }
    // Hands out the list itself, so callers can change it. The index is not checked and must be 0
    // to 2.
    std::vector<orvex::StageModel>& StageList(int m) override { return lists[static_cast<std::size_t>(m)]; }
    std::vector<engine::GameObject*>& StageObjects(int m) override { return objects[static_cast<std::size_t>(m)]; }
    int& CurrentStageIndex(int m) override { return current[static_cast<std::size_t>(m)]; }
    std::shared_ptr<engine::Sprite> CustomStageImage() const override { return nullptr; }
    // Empties the stage lists but keeps the objects and the current indices.
    void ClearStagesList() override
    {
        for (auto& list : lists) list.clear();
        built = false;
        ++clears;
    }
    bool StagesListInited() const override { return built; }
    // Only sets the flag and counts the call. Lists emptied by ClearStagesList stay empty unless a
    // test fills them again.
    void InitStagesList() override
    {
        built = true;
        ++builds;
    }
    bool built = true;
    int builds = 0;
    void TurnStagesListOff() override
    {
        for (auto& list : objects)
            for (auto* object : list) object->SetActive(false);
    }
    int clears = 0;
};

class SongPanelTest : public songlisttest::SongListTest {
protected:
    void SetUp() override
    {
        SongListTest::SetUp();
        auto* object = engine::GameObject::Create("[SongSelectionManager]");
        // Inactive until the fields below are set, so the manager is not activated half wired.
        object->SetActive(false);
        menu = object->AddComponent<SongSelectionManager>();
        menu->selectedGameTrack = engine::GameObject::Create("SelectedTrack")->AddComponent<orvex::Game_Track_Kelvo>();
        // The menu holds plain pointers into the fixture's array, in the order normal, force,
        // challenge, boss.
        menu->normalModeInteractable = &keys[0];
        menu->forceModeInteractable = &keys[1];
        menu->challengeModeInteractable = &keys[2];
        menu->bossFightInteractable = &keys[3];
        menu->modesWrapper = engine::GameObject::Create("Modes");
        menu->modesDescriptionWrapper = engine::GameObject::Create("Descriptions");
        menu->modesDescriptionWrapper->SetActive(false);
        for (auto** window : {&menu->normalDescriptionWindow, &menu->boxingDescriptionWindow,
                              &menu->challengeDescriptionWindow, &menu->bossFightDescriptionWindow}) {
            *window = engine::GameObject::Create("Window");
            (*window)->SetActive(false);
        }
        menu->selectedStagePreviewName = engine::GameObject::Create("Preview")->AddComponent<engine::Text>();
        // Replaces the server query with a note of the engine time, so tests can check how often
        // and when it was asked for.
        menu->tryGetLeaderboardFromServer = [this] { reloadTimes.push_back(engine::Time::time()); };
        object->SetActive(true);
        for (int m = 0; m < 3; ++m) {
            static constexpr const char* NAMES[] = {"Normal Stage", "Spin Stage", "Spiral Stage"};
            orvex::StageModel stage;
            stage.name = NAMES[m];
            orvex::StageModel random;
            random.name = "Random";
            random.IsRandom = true;
            stages.lists[static_cast<std::size_t>(m)] = {stage, random};
        }
        // Expose receives the address of this pointer, so the pointer is a fixture member and not
        // a local of SetUp.
        catalogue = &stages;
        engine::SceneSingletons::Expose<Stages, orvex::StageCatalogue>(&catalogue);
    }

    static ModifiersProfile Profile(std::vector<std::int32_t> values,
                                    orvex::GameplayType type = orvex::GameplayType::RHYTHM)
    {
        ModifiersProfile p;
        p.Name = "Mine";
        p.GameplayType = type;
        p.ModIndexValue = std::move(values);
        return p;
    }
    void Run(double seconds)
    {
        // Steps of 0.05 seconds; a length between steps is rounded up, so 0.12 runs three frames.
        // The small margin absorbs rounding: ten additions of 0.05 can end just under 0.5, which
        // would otherwise add an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
    }
    std::string Preview() const { return menu->selectedStagePreviewName->text(); }

    SongSelectionManager* menu = nullptr;
    std::array<KeyLook, 4> keys{};
    Stages stages;
    Stages* catalogue = nullptr;
    std::vector<double> reloadTimes;
};

}  // namespace songpaneltest
