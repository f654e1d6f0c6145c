#pragma once

namespace orvex {

// The effect preview, a developer scene no menu opens (the runner's --scene).
inline constexpr const char* EFFECT_PREVIEW_SCENE = "Dev Effect Preview";

void RegisterEffectPreviewScene();

}  // namespace orvex
