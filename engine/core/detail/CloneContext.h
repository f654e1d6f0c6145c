#pragma once

#include <unordered_set>

namespace engine::detail {

class HandleBase;

// Set while Instantiate copies components: every handle copied meanwhile is
// recorded so it can be pointed at the copy of its target afterwards.
struct CloneContext {
    std::unordered_set<HandleBase*> handles;
};

CloneContext*& CurrentCloneContext();

}  // namespace engine::detail
