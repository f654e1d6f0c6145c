/*
 * Looks up an object's tag and answers whether to ignore it: unlisted tags under Include, listed
 * ones under Ignore.
 */
#include "engine/vr/PolicyList.h"

#include <algorithm>

namespace engine {

bool PolicyList::Check(const GameObject* obj, const PolicyList* list)
{
    if (!obj || !list) return false;
    const bool listed =
        std::find(list->identifiers.begin(), list->identifiers.end(), obj->tag()) != list->identifiers.end();
    return list->operation == Operation::Include ? !listed : listed;
}

}  // namespace engine
