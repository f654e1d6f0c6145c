#pragma once

namespace engine::detail {

// Registers, once, the engine reset handler that restores the rendering
// globals (screen, render and quality settings, shader registry, render
// target, resources, loaded bundles). Called by the files that own them.
void RegisterRenderResets();

}  // namespace engine::detail
