#pragma once

#include <memory>
#include <string>

namespace engine {

// A named output bus that a source can be routed to. Kept as data: the
// headless mixer sums every source into one output whatever its group.
struct AudioMixerGroup {
    std::string name;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace engine
