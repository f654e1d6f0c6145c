#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// How a key's tangents are kept: as set, or recomputed as smooth tangents
// whenever the curve's keys change.
enum class TangentMode { Free, Auto };

// One key of a curve: its value at `time` and the slopes arriving at and
// leaving it. An infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    TangentMode tangentMode = TangentMode::Free;

    Keyframe() = default;
    Keyframe(float time_, float value_) : time(time_), value(value_) {}
    Keyframe(float time_, float value_, float in, float out)
        : time(time_),
          value(value_),
          inTangent(in),
          outTangent(out)
    {
    }
};

// What a curve answers outside its keys: the end value, the keys again, or
// the keys back and forth.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A keyed curve: keys sorted by time (at most one per time), cubic Hermite
// segments between them from the keys' values and tangents.
class AnimationCurve {
public:
    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat at both ends: a smooth S from the start value to the end value.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys; a single key's value everywhere.
    float Evaluate(float time) const;

    // A key with smooth (Auto) tangents. Returns its index, or -1 when a key
    // already stands at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` by `key`, re-sorting; when another key stands at
    // key.time the old time is kept. Returns the key's new index (-1 for a bad index).
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    // Sets key `index`'s two tangents to the blend of the slopes towards its
    // neighbours: `weight` 0 takes their mean, 1 the slope from the previous
    // key, -1 the slope to the next one (clamped to -1..1). The first and
    // last keys take their one neighbour's slope; a lone key gets 0.
    void SmoothTangents(int index, float weight);

    int length() const { return static_cast<int>(m_keys.size()); }
    const std::vector<Keyframe>& keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    const Keyframe& operator[](int index) const { return m_keys.at(static_cast<std::size_t>(index)); }

private:
    int Insert(Keyframe key);
    void UpdateAutoTangents();
    float WrapTime(float time) const;

    std::vector<Keyframe> m_keys;
};

}  // namespace engine
