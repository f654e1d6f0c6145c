#pragma once

namespace orvex {

// The shooter preview, a developer scene no menu opens (the runner's --scene).
inline constexpr const char* SHOOTER_PREVIEW_SCENE = "Dev Shooter Preview";

void RegisterShooterPreviewScene();

}  // namespace orvex
