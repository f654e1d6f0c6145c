#pragma once

#include <string>

namespace orvex {

// What the state object asks of the menu's song list when it queues a
// non-stop run: whether the list's library holds a chart of that name. The
// song list provider is the one kind, a scene singleton found through
// engine::SceneSingletons.
class SongListLibrary {
public:
    virtual ~SongListLibrary() = default;
    virtual bool HoldsSongNamed(const std::string& name) const = 0;
};

}  // namespace orvex
