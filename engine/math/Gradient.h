/*
 * Evaluates a colour ramp from two independent key lists. Evaluate runs the same Blend search over
 * the colour keys and then the alpha keys, and joins the results.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour ramp over 0..1 made of colour keys and alpha keys, each blended
// linearly between its neighbours and held beyond the first and last key.
struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // The keys are stored in the order given; Blend relies on ascending times.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    {
        colorKeys = std::move(colors);
        alphaKeys = std::move(alphas);
    }

    Color Evaluate(float time) const
    {
        Color c = Blend(colorKeys, time, Color::white, [](const GradientColorKey& k) { return k.color; });
        // Replaces whatever alpha the colour keys carried. With both lists empty the result is
        // opaque white.
        c.a = Blend(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
        return c;
    }

private:
    template <class Key, class T, class Value>
    static T Blend(const std::vector<Key>& keys, float time, T none, Value value)
    {
        if (keys.empty()) return none;
        if (time <= keys.front().time) return value(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // Keys sharing a time form a step: with two at 0.5, time 0.5 takes the first and later
            // times blend from the second.
            if (time <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
                return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
            }
        }
        return value(keys.back());
    }
};

}  // namespace engine
