#pragma once

namespace orvex::Nimbra {

// The unit that turns the fog's density settings into extinction per metre:
// extinction = GlobalDensity x DENSITY_UNIT x medium density x (Scattering + Absorption).
inline constexpr float DENSITY_UNIT = 0.001f;

// Registers the fog's kernels ("Shaders/Noise", "Shaders/Radiance",
// "Shaders/PMInjection", "Shaders/Inscatter") and the image programs of
// "Nimbra/ShadowProjection" and "Nimbra/Compose" with the render device.
// Safe to call again (an engine reset forgets them).
void RegisterFogShaders();

}  // namespace orvex::Nimbra
