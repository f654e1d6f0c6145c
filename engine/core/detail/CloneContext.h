#pragma once

#include <vector>

namespace engine::detail {

class HandleBase;

// Set while Instantiate copies components: every handle copied meanwhile is
// noted so it can be pointed at the copy of its target afterwards. A copied
// note holds dozens of handles and the copies' temporaries come and go, so
// each handle made or gone is appended (no node per handle, as a set would
// make) and the list is settled once, when the tree is copied.
struct CloneContext {
    struct Event {
        HandleBase* handle;
        bool live;  // made (or assigned) here; false: destroyed here
    };
    std::vector<Event> events;

    // The handles that still live, each once: per address, its last event
    // tells (an address freed by one handle may be taken by a later one).
    std::vector<HandleBase*> LiveHandles();
};

CloneContext*& CurrentCloneContext();

}  // namespace engine::detail
