/*
 * Plays child tweens and callbacks on a shared timeline that is itself a tween. Edits are accepted
 * only before the start; they keep the items sorted and stretch the duration to cover them. Render
 * turns a loop position into a local time, and Drive takes the children there from the time
 * rendered last.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) { return InsertAs(time, tween, true); }

bool SequenceCore::InsertAs(float time, const std::shared_ptr<TweenCore>& tween, bool remember)
{
    if (!CanEdit() || !tween || tween.get() == this || !tween->active() || tween->started() || tween->nested())
        return false;
    if (time < 0.0f || std::isnan(time)) time = 0.0f;
    // Inside a timeline an endless tween would make the sequence endless.
    if (tween->loops < 0) tween->loops = 1;
    tween->AttachTo(this);
    Item item;
    item.time = time;
    item.tween = tween;
    // The upper bound falls after items of equal time, so those run in the order they were added.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), time, [](float t, const Item& i) { return t < i.time; });
    m_items.insert(at, std::move(item));
    duration = std::max(duration, m_items.empty() ? 0.0f : time + tween->delay + tween->fullDuration());
    if (remember) m_lastInsertTime = time;
    return true;
}

void SequenceCore::AppendInterval(float seconds)
{
    // Written this way round so that NaN is refused too. No item is stored: after a 2 s tween, an
    // interval of 1 makes the next Append start at 3.
    if (!CanEdit() || !(seconds > 0.0f)) return;
    duration += seconds;
}

void SequenceCore::PrependInterval(float seconds)
{
    if (!CanEdit() || !(seconds > 0.0f)) return;
    for (Item& item : m_items) item.time += seconds;
    // Keeps a later Join lined up with the tween it refers to.
    m_lastInsertTime += seconds;
    duration += seconds;
}

// Leaves the last insert time alone, so Join still pairs with the last tween and not with the
// callback.
void SequenceCore::InsertCallback(float time, TweenCallback callback)
{
    if (!CanEdit() || !callback) return;
    if (time < 0.0f || std::isnan(time)) time = 0.0f;
    Item item;
    item.time = time;
    item.callback = std::move(callback);
    auto at = std::upper_bound(m_items.begin(), m_items.end(), time, [](float t, const Item& i) { return t < i.time; });
    m_items.insert(at, std::move(item));
    duration = std::max(duration, time);
}

bool SequenceCore::Startup()
{
    // Nested tweens may have been given a delay or loops after they were added.
    for (const Item& item : m_items) duration = std::max(duration, item.end());
    return true;
}

void SequenceCore::Render(int loopIndex, float position, bool fireCallbacks)
{
    float local = position;
    // Odd yoyo loops run backwards: with duration 4, position 1 is drawn at local time 3.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) local = duration - position;
    if (duration > 0.0f && (ease != Ease::Linear || customEase)) local = EvaluateEase(local / duration) * duration;

    if (loopIndex != m_renderedLoop) {
        // A new Restart or Incremental loop plays the timeline from its start
        // again: the children go back first, so their callbacks fire again.
        if (m_renderedLoop >= 0 && loopType != LoopType::Yoyo && loopIndex > m_renderedLoop) {
            RewindChildren();
            // Below zero, so that callbacks at time 0 lie after it and fire again in the new loop.
            m_renderedAt = -1.0f;
        }
        m_renderedLoop = loopIndex;
    }
    Drive(m_renderedAt, local, fireCallbacks);
    m_renderedAt = local;
}

void SequenceCore::Drive(float from, float to, bool fireCallbacks)
{
    // User code run from here may kill the sequence and empty its items, so each call that can run
    // it is followed by a check before the list is touched again.
    const unsigned gen = generation();
    if (to >= from) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            const Item& item = m_items[i];
            if (!item.tween) {
                // Open at the start and closed at the end: a callback at 2 fires on the step from
                // 1 to 2 and not again on the step from 2 to 3.
                if (fireCallbacks && from < item.time && item.time <= to) {
                    Invoke(item.callback);
                    if (!Alive(gen)) return;
                }
                continue;
            }
            // Held here: a callback may kill this sequence, which lets go of its items.
            const std::shared_ptr<TweenCore> child = item.tween;
            const float end = item.end();
            if (!child->active()) continue;
            if (child->link && !child->link()) {
                child->KillSilently();
                continue;
            }
            const float start = item.time + child->delay;
            // A child whose time has not come stays unstarted; one already started is still
            // driven, since an eased timeline can move back.
            if (to < start && !child->started()) continue;
            if (child->complete() && to >= end) continue;
            child->GotoElapsed(static_cast<double>(to) - start, fireCallbacks);
            if (!Alive(gen)) return;
        }
        return;
    }
    // Going back runs from the last item to the first, so where children share a target the
    // earliest one writes last. Callbacks do not fire in this direction, and a child the timeline
    // has moved in front of is held at its start.
    for (size_t i = m_items.size(); i-- > 0;) {
        const std::shared_ptr<TweenCore> child = m_items[i].tween;
        if (!child || !child->active() || !child->started()) continue;
        child->GotoElapsed(std::max(0.0, static_cast<double>(to) - m_items[i].time - child->delay), false);
        if (!Alive(gen)) return;
    }
}

void SequenceCore::RewindChildren()
{
    for (size_t i = m_items.size(); i-- > 0;) {
        const std::shared_ptr<TweenCore> child = m_items[i].tween;
        if (child && child->active() && child->started()) child->GotoElapsed(0.0, false);
    }
}

void SequenceCore::OnKilled(bool silently)
{
    // Working on a copy also keeps each child alive until the loop has finished with it.
    const std::vector<Item> items = m_items;  // the children's kill callbacks run meanwhile
    for (const Item& item : items) {
        if (!item.tween) continue;
        if (silently)
            item.tween->KillSilently();
        else
            item.tween->Kill(false);
    }
}

void SequenceCore::ReleaseTarget() { m_items.clear(); }

}  // namespace engine::detail
