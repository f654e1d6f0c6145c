#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene's look that is not on any object: fog, ambient light, the sky
// material and the sun. Stored process-wide, as the engine has it; Reset()
// restores the defaults (tests, and a scene that wants a clean start).
struct RenderSettings {
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    static inline Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    static inline float ambientIntensity = 1.0f;
    static inline float reflectionIntensity = 1.0f;
    static inline std::shared_ptr<Material> skybox;
    static inline Light* sun = nullptr;

    static void Reset()
    {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
        fogDensity = 0.01f;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        fogMode = FogMode::ExponentialSquared;
        ambientMode = AmbientMode::Skybox;
        ambientLight = ambientSkyColor = {0.212f, 0.227f, 0.259f, 1.0f};
        ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.0f};
        ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.0f};
        ambientIntensity = 1.0f;
        reflectionIntensity = 1.0f;
        skybox.reset();
        sun = nullptr;
    }
};

}  // namespace engine
