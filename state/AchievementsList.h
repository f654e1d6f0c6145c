#pragma once

namespace orvex {

// The store achievements' own list, as a key below the online services opens
// it: the online layer's achievements service answers it, and the scene that
// places the key hands it over.
class AchievementsList {
public:
    virtual ~AchievementsList() = default;
    virtual void OpenAchievementsList() = 0;
};

}  // namespace orvex
