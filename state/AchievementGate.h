#pragma once

namespace orvex {

// What a menu entry locked behind a store achievement reads: the online
// layer's achievement item answers it, the song and stage records below it
// only hold one.
class AchievementGate {
public:
    virtual ~AchievementGate() = default;
    virtual bool IsUnlocked() const = 0;
};

}  // namespace orvex
