/*
 * Matches a stage to a song by comparing their experience tags lower-cased.
 */
#include "charts/StageModel.h"

#include "engine/util/Unicode.h"

namespace orvex {

bool StageModel::BelongToSong(const std::string& tag) const
{
    if (tag.empty()) return false;
    return engine::unicode::toLowerInvariant(ExperienceTag) == engine::unicode::toLowerInvariant(tag);
}

}  // namespace orvex
