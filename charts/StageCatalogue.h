#pragma once

#include "charts/StageModel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace orvex {

// The stage lists of the menu scene as the menu controller reads them: the
// normal, spin and spiral lists, each ending with its random-stage entry,
// with a current index each. The stage catalogue (stages/) is one; find it
// through engine::SceneSingletons::Find<StageCatalogue>().
class StageCatalogue {
public:
    virtual ~StageCatalogue() = default;
    // The list in use: spiral when spiral mode is on, else spin when spin mode is on, else normal.
    virtual const std::vector<StageModel>& ActiveStageList(bool spinMode, bool spiralMode) const = 0;
    virtual int ActiveStageIndex(bool spinMode, bool spiralMode) const = 0;
    // The first stage of the normal, then spin, then spiral list whose
    // experience tag is `tag` ignoring case; an empty record (no name) when
    // the tag is empty or nothing matches.
    virtual StageModel GetExperienceStageModelBySongTag(const std::string& tag) const = 0;

    // What the menu's stage choice moves: by mode (0 normal, 1 spin, 2
    // spiral) the list, its menu-room objects (index for index) and its
    // current index (-1 until a stage is shown).
    virtual std::vector<StageModel>& StageList(int mode) = 0;
    virtual std::vector<engine::GameObject*>& StageObjects(int mode) = 0;
    virtual int& CurrentStageIndex(int mode) = 0;
    // The picture shown for every custom stage; may be unset.
    virtual std::shared_ptr<engine::Sprite> CustomStageImage() const = 0;
    // Whether the lists are built; builds them (built-in and custom stages).
    virtual bool StagesListInited() const = 0;
    virtual void InitStagesList() = 0;
    // Empties the lists (built again when next needed) and hides every stage object.
    virtual void ClearStagesList() = 0;
    virtual void TurnStagesListOff() = 0;
};

}  // namespace orvex
