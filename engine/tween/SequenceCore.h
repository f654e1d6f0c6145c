#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A timeline of nested tweens and callbacks. The sequence is itself a tween
// (delay, loops, ease over its whole length, time scale); the nested tweens
// keep their own delay, duration, loops and ease but are driven by it alone.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places `tween` at `time` seconds. False when it cannot be nested: it is
    // dead, already started, already nested, or this sequence itself.
    bool Insert(float time, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return InsertAs(duration, tween, true); }
    // At the start of the last tween added by Append, Join or Insert.
    bool Join(const std::shared_ptr<TweenCore>& tween) { return InsertAs(m_lastInsertTime, tween, true); }
    void AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    void PrependInterval(float seconds);
    void InsertCallback(float time, TweenCallback callback);
    void AppendCallback(TweenCallback callback) { InsertCallback(duration, std::move(callback)); }

    bool CanEdit() const { return active() && !started(); }

protected:
    bool Startup() override;
    void Render(int loopIndex, float position, bool fireCallbacks) override;
    void OnKilled(bool silently) override;
    void ReleaseTarget() override;

private:
    struct Item {
        float time = 0.0f;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        TweenCallback callback;
        float end() const { return time + (tween ? tween->delay + tween->fullDuration() : 0.0f); }
    };

    bool InsertAs(float time, const std::shared_ptr<TweenCore>& tween, bool remember);
    void Drive(float from, float to, bool fireCallbacks);
    void RewindChildren();

    std::vector<Item> m_items;  // sorted by time, stable for equal times
    float m_lastInsertTime = 0.0f;
    float m_renderedAt = -1.0f;  // local time last rendered; -1 before the first
    int m_renderedLoop = -1;
};

}  // namespace engine::detail
