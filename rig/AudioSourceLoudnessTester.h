#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace orvex {

// Scales an object by the loudness of the clip its source plays: every
// `updateStep` seconds the mean absolute value of `sampleDataLength` samples
// from the source's position, times `sizeFactor`, kept within minSize..maxSize.
class AudioSourceLoudnessTester : public engine::Behaviour {
public:
    // Scene values.
    engine::AudioSource* audioSource = nullptr;
    float updateStep = 0.1f;
    int sampleDataLength = 1024;
    engine::GameObject* cube = nullptr;
    float sizeFactor = 1.0f;
    float minSize = 0.0f;
    float maxSize = 500.0f;

    float currentUpdateTime = 0.0f;
    float clipLoudness = 0.0f;
    std::vector<float> clipSampleData;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace orvex
