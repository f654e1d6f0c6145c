/*
 * Turns a time into a value by wrapping it into the span of the keys, finding the two keys around
 * it and blending them with a cubic Hermite segment. The lookups are binary searches, so the keys
 * must stay sorted, with distinct times and no NaN among them. SetKeys and Insert establish that
 * order. Edits then refresh the Auto tangents, since a key's smooth slope depends on its
 * neighbours.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

float Slope(const Keyframe& a, const Keyframe& b)
{
    const float dt = b.time - a.time;
    return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

// Floor rather than fmod keeps negative times in range: with length 2, -0.5 gives 1.5. The clamp
// catches results that rounding pushes just outside.
float Repeat(float t, float length)
{
    float r = t - std::floor(t / length) * length;
    return std::clamp(r, 0.0f, length);
}

// Folds a double-length cycle at its middle: with length 2, times 1, 2, 3 and 4 give 1, 2, 1 and
// 0.
float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Two keys at one time have no slope; SetKeys then keeps just the first of them.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

// The two-argument keys have zero tangents, which makes the ends flat. From 0 to 1 over one
// second, a quarter second in gives about 0.156.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // Sorted, one key per time: the first of equal times wins, as AddKey would.
    std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
    // The sort must be stable: unique keeps the first of each run of equal times, which is then
    // the first in the caller's order. NaN times are gone by now, as they would break the
    // comparison.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(
        std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys.end());
    m_keys = std::move(keys);
    UpdateAutoTangents();
}

// Needs at least one key. With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under
// PingPong. A time exactly on the last key is not wrapped, so Loop still reaches the end value
// there.
float AnimationCurve::WrapTime(float time) const
{
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float span = last - first;
    if (span <= 0.0f) return first;
    if (time < first) {
        if (preWrapMode == CurveWrapMode::Loop) return first + Repeat(time - first, span);
        if (preWrapMode == CurveWrapMode::PingPong) return first + PingPong(time - first, span);
        return first;
    }
    if (time > last) {
        if (postWrapMode == CurveWrapMode::Loop) return first + Repeat(time - first, span);
        if (postWrapMode == CurveWrapMode::PingPong) return first + PingPong(time - first, span);
        return last;
    }
    return time;
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1 || std::isnan(time)) return m_keys.front().value;
    time = WrapTime(time);

    // The first key strictly later than time, so a time standing on a key starts the segment that
    // leaves it, and dt below is above zero.
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;

    const float dt = b.time - a.time;
    // A step holds the left value until the next key. Letting an infinite tangent into the sum
    // would give infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Leaves Auto tangents stale; callers refresh them once the keys are final.
int AnimationCurve::Insert(Keyframe key)
{
    if (std::isnan(key.time)) return -1;
    auto at =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) return -1;
    const int index = static_cast<int>(at - m_keys.begin());
    m_keys.insert(at, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value)
{
    Keyframe key(time, value);
    key.tangentMode = TangentMode::Auto;
    return AddKey(key);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    const int index = Insert(key);
    if (index >= 0) UpdateAutoTangents();
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= length()) return -1;
    Keyframe moved = key;
    for (int i = 0; i < length(); ++i) {
        if (i != index && m_keys[static_cast<size_t>(i)].time == key.time) {
            moved.time = m_keys[static_cast<size_t>(index)].time;
            break;
        }
    }
    if (std::isnan(moved.time)) moved.time = m_keys[static_cast<size_t>(index)].time;
    // The old key goes first, so its own time counts as free. The checks above have ruled out a
    // taken or NaN time, so Insert finds a place.
    m_keys.erase(m_keys.begin() + index);
    const int at = Insert(moved);
    UpdateAutoTangents();
    return at;
}

void AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= length()) return;
    m_keys.erase(m_keys.begin() + index);
    UpdateAutoTangents();
}

void AnimationCurve::SmoothTangents(int index, float weight)
{
    if (index < 0 || index >= length()) return;
    const size_t i = static_cast<size_t>(index);
    Keyframe& key = m_keys[i];
    float tangent = 0.0f;
    const bool hasPrev = i > 0;
    const bool hasNext = i + 1 < m_keys.size();
    if (hasPrev && hasNext) {
        const float w = std::clamp(weight, -1.0f, 1.0f);
        // With slopes 2 before and 4 after, weight 0.5 gives 0.75 * 2 + 0.25 * 4 = 2.5. On an Auto
        // key this lasts until the next refresh, which uses weight 0.
        tangent = 0.5f * (1.0f + w) * Slope(m_keys[i - 1], key) + 0.5f * (1.0f - w) * Slope(key, m_keys[i + 1]);
    } else if (hasPrev) {
        tangent = Slope(m_keys[i - 1], key);
    } else if (hasNext) {
        tangent = Slope(key, m_keys[i + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

// Slopes come from times and values alone, so the order in which keys are refreshed does not
// matter.
void AnimationCurve::UpdateAutoTangents()
{
    for (int i = 0; i < length(); ++i) {
        if (m_keys[static_cast<size_t>(i)].tangentMode == TangentMode::Auto) SmoothTangents(i, 0.0f);
    }
}

}  // namespace engine
