/*
 * Slides the segment's colour keys along the line by rebuilding the line's gradient each frame
 * from a saved background and the current front.
 */
#include "stages/lighting/LineGradient.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace orvex {

void LineGradient::Start()
{
    auto* line = GetComponent<engine::LineRenderer>();
    // Saved before the first PlaceSegment, which overwrites the line's gradient; read later, it
    // would already contain the segment.
    if (line) GradientBackground = line->colorGradient;
    front = 1.0f - SegmentLen;
    back = front + SegmentLen;
    nSegKeys = static_cast<int>(GradientSegment.colorKeys.size());
    PlaceSegment();
}

void LineGradient::Update()
{
    const float step = speed * engine::Time::deltaTime();
    front -= step;
    back -= step;
    // One added turn is enough while a step stays at or below 1.
    if (front < 0.0f) front += 1.0f;
    if (back < 0.0f) back += 1.0f;
    PlaceSegment();
}

void LineGradient::PlaceSegment()
{
    const auto& bg = GradientBackground.colorKeys;
    keys.clear();
    if (!bg.empty()) keys.push_back(bg.front());
    for (const engine::GradientColorKey& k : GradientSegment.colorKeys) {
        float t = front + SegmentLen * k.time;
        // A key past the end re-enters at the start: front 0.95 and key time 1 with length 0.2
        // give 1.15, so 0.15.
        if (t > 1.0f) t -= 1.0f;
        keys.push_back({k.color, t});
    }
    if (bg.size() > 1) keys.push_back(bg[1]);
    // Keys are read in time order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    newGradient.SetKeys(keys, GradientBackground.alphaKeys);
    if (auto* line = GetComponent<engine::LineRenderer>()) line->colorGradient = newGradient;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LineGradient);
