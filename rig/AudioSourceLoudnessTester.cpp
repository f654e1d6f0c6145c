/*
 * Measures a playing clip at intervals and turns its loudness into a uniform scale for another
 * object.
 */
#include "rig/AudioSourceLoudnessTester.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace orvex {

void AudioSourceLoudnessTester::Awake()
{
    // Sized once, so a later change to sampleDataLength has no effect; a negative length gives an
    // empty buffer.
    clipSampleData.assign(static_cast<size_t>(std::max(sampleDataLength, 0)), 0.0f);
}

void AudioSourceLoudnessTester::Update()
{
    currentUpdateTime += engine::Time::deltaTime();
    if (currentUpdateTime < updateStep) return;
    // Reset before the checks, so a missing clip is tried again after a full step, not every
    // frame. Overshoot is dropped: with a step of 0.1, frames of 0.04 measure at 0.12.
    currentUpdateTime = 0.0f;
    if (!audioSource || !audioSource->clip() || clipSampleData.empty()) return;
    if (!audioSource->clip()->GetData(clipSampleData, audioSource->timeSamples())) return;
    float sum = 0.0f;
    for (float sample : clipSampleData) sum += std::fabs(sample);
    clipLoudness = std::clamp(sum / static_cast<float>(clipSampleData.size()) * sizeFactor, minSize, maxSize);
    if (cube) cube->transform()->SetLocalScale(engine::Vector3(clipLoudness, clipLoudness, clipLoudness));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::AudioSourceLoudnessTester,
                         "nothing in the game uses it; only a scene's own data gives it the object it scales");
