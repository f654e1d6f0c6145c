#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Camera;

// The picture of one camera render: colour (ARGB float texels) and depth
// (one float a pixel: view depth over the far plane, 1 where nothing was
// drawn), at the camera's pixel size.
struct CameraPicture {
    std::shared_ptr<RenderTexture> color;
    std::shared_ptr<RenderTexture> depth;
};

// Draws the camera's picture: tells the camera object's render hooks it
// begins, clears to its background, draws the triangles of every active mesh
// renderer its culling mask takes, unlit in their shared material's "_Color"
// and depth-tested (only their edges while GL::wireframe is on), then every
// active line as a band of its width facing the camera; tells the hooks it
// has drawn, then runs the image effects of the camera's object in order
// (each reads the last one's output). With a target texture the result also
// lands in the target's texels and pixels.
CameraPicture DrawCamera(Camera& camera);

// The picture a camera is drawing, while its image effects run (else null):
// effects read the scene's depth from it.
const CameraPicture* CurrentCameraPicture();

// The picture's colour as 8-bit pixels (row 0 at the bottom).
std::shared_ptr<Texture2D> PictureToTexture(const RenderTexture& color);

}  // namespace engine
