/*
 * Holds one set of rendering options as inline static members, so all code that includes it shares
 * the same variables and needs no instance. The fields are written directly; the level also has a
 * setter that keeps it within the names list. Choosing a level changes just that index and leaves
 * the other options as they are.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AnisotropicFiltering { Disable = 0, Enable = 1, ForceEnable = 2 };
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
enum class ShadowResolution { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };
enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

// Rendering quality knobs, kept as data the game sets and tests read.
// Process-wide like the engine's; Reset() restores the defaults.
struct QualitySettings {
    static inline int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter...
    static inline int antiAliasing = 0;        // 0, 2, 4 or 8 samples
    static inline AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    static inline bool softParticles = false;
    static inline int vSyncCount = 1;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline ShadowProjection shadowProjection = ShadowProjection::StableFit;
    static inline float shadowDistance = 40.0f;
    static inline int shadowCascades = 1;
    // Where the cascades split, as fractions of the shadow distance.
    static inline float shadowCascade2Split = 1.0f / 3.0f;
    // Rising fractions: at the default distance of 40 they fall at 2.68, 8 and 18.68.
    static inline float shadowCascade4SplitX = 0.067f, shadowCascade4SplitY = 0.2f, shadowCascade4SplitZ = 0.467f;
    static inline float shadowNearPlaneOffset = 3.0f;
    static inline int pixelLightCount = 4;
    static inline float lodBias = 1.0f;
    static inline int maximumLODLevel = 0;
    static inline bool realtimeReflectionProbes = true;
    static inline bool billboardsFaceCameraPosition = true;
    static inline float resolutionScalingFixedDPIFactor = 1.0f;
    // SetQualityLevel takes its upper bound from this list's size at the time of the call;
    // changing the list later does not move the level.
    static inline std::vector<std::string> names{"Low", "Medium", "High"};
    // An index into names, so the default is "High".
    static inline int level = 2;

    static int GetQualityLevel() { return level; }
    // Out-of-range levels are clamped to the list.
    static void SetQualityLevel(int index, bool = true)
    {
        // With three names last is 2, so 7 becomes 2 and -1 becomes 0. The unnamed bool parameter
        // is accepted but has no effect.
        int last = static_cast<int>(names.size()) - 1;
        level = index < 0 ? 0 : (index > last ? last : index);
    }

    // Repeats each default from the declarations above, so a default changed there must be changed
    // here too, or a reset would bring back the old value.
    static void Reset()
    {
        masterTextureLimit = 0;
        antiAliasing = 0;
        anisotropicFiltering = AnisotropicFiltering::Enable;
        softParticles = false;
        vSyncCount = 1;
        shadows = ShadowQuality::All;
        shadowResolution = ShadowResolution::Medium;
        shadowProjection = ShadowProjection::StableFit;
        shadowDistance = 40.0f;
        shadowCascades = 1;
        shadowCascade2Split = 1.0f / 3.0f;
        shadowCascade4SplitX = 0.067f;
        shadowCascade4SplitY = 0.2f;
        shadowCascade4SplitZ = 0.467f;
        shadowNearPlaneOffset = 3.0f;
        pixelLightCount = 4;
        lodBias = 1.0f;
        maximumLODLevel = 0;
        realtimeReflectionProbes = true;
        billboardsFaceCameraPosition = true;
        resolutionScalingFixedDPIFactor = 1.0f;
        names = {"Low", "Medium", "High"};
        // Written without the setter's clamp, so it has to be a valid index into the list assigned
        // just before.
        level = 2;
    }
};

}  // namespace engine
