#pragma once

#include "charts/StageModel.h"

#include <string>
#include <vector>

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
};

}  // namespace orvex
