#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// How a tweened type interpolates and adds. `Lerp` is unclamped so Back and
// Elastic can overshoot; `Add`/`Difference` serve relative and Incremental
// tweens.
template <class T, class = void>
struct TweenTraits;

template <class T>
struct TweenTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Lerp(T a, T b, float t) { return a + (b - a) * static_cast<T>(t); }
    static T Add(T a, T b) { return a + b; }
    static T Difference(T to, T from) { return to - from; }
    static T Times(T d, int n) { return d * static_cast<T>(n); }
};

// Integers are interpolated as reals and rounded half to even, as the
// engine rounds.
template <class T>
struct TweenTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Lerp(T a, T b, float t)
    {
        return static_cast<T>(std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static T Add(T a, T b) { return static_cast<T>(a + b); }
    static T Difference(T to, T from) { return static_cast<T>(to - from); }
    static T Times(T d, int n) { return static_cast<T>(d * n); }
};

template <class V>
struct VectorTweenTraits {
    static V Lerp(const V& a, const V& b, float t) { return V::LerpUnclamped(a, b, t); }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Difference(const V& to, const V& from) { return to - from; }
    static V Times(const V& d, int n) { return d * static_cast<float>(n); }
};
template <>
struct TweenTraits<Vector2> : VectorTweenTraits<Vector2> {
};
template <>
struct TweenTraits<Vector3> : VectorTweenTraits<Vector3> {
};
template <>
struct TweenTraits<Vector4> : VectorTweenTraits<Vector4> {
};
template <>
struct TweenTraits<Color> : VectorTweenTraits<Color> {
};

// Rotations slerp along the shorter arc; a relative end turns the start
// further, and an Incremental loop adds the whole turn again.
template <>
struct TweenTraits<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
    {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Difference(const Quaternion& to, const Quaternion& from)
    {
        return Quaternion::Inverse(from) * to;
    }
    static Quaternion Times(const Quaternion& d, int n)
    {
        // By squaring: an endless spinner reaches thousands of loops.
        Quaternion r = Quaternion::identity;
        Quaternion base = d;
        for (unsigned k = n < 0 ? 0u : static_cast<unsigned>(n); k != 0; k >>= 1) {
            if (k & 1u) r = r * base;
            base = base * base;
        }
        return r;
    }
};

namespace detail {

// A tween of one value of type T between a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Traits = TweenTraits<T>;

    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float seconds)
        : m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_end(end)
    {
        duration = seconds > 0.0f ? seconds : 0.0f;
    }

    // Starts from `start` instead of the value found when the tween starts.
    void SetStart(const T& start)
    {
        m_start = start;
        m_hasStart = true;
    }

    void SetRelative(bool relative) override { m_relative = relative; }

    void MakeFrom() override
    {
        if (started() || !m_getter || !m_setter) return;
        const T current = m_getter();
        T from = m_relative ? Traits::Add(current, m_end) : m_end;
        m_relative = false;
        m_end = current;
        SetStart(from);
        m_setter(from);
    }

    // Tween from `from` (relative to the current value when relative) back
    // to the current value; the target jumps to `from` at once.
    void MakeFrom(const T& from)
    {
        m_end = from;
        MakeFrom();
    }

    const T& startValue() const { return m_start; }
    const T& endValue() const { return m_end; }

protected:
    bool Startup() override
    {
        if (!m_getter || !m_setter) return false;
        if (!m_hasStart) m_start = m_getter();
        if (m_relative) {
            m_end = Traits::Add(m_start, m_end);
            m_relative = false;
        }
        return true;
    }

    void Render(int loopIndex, float position, bool) override
    {
        if (!m_setter) return;
        T value = Traits::Lerp(m_start, m_end, EasedProgress(loopIndex, position));
        if (loopType == LoopType::Incremental && loopIndex > 0)
            value = Traits::Add(value, Traits::Times(Traits::Difference(m_end, m_start), loopIndex));
        m_setter(value);
    }

    void ReleaseTarget() override
    {
        m_getter = nullptr;
        m_setter = nullptr;
    }

private:
    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    T m_start{};
    T m_end{};
    bool m_hasStart = false;
    bool m_relative = false;
};

}  // namespace detail
}  // namespace engine
