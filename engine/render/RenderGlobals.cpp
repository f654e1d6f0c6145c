/*
 * Installs one handler with Runtime that puts the process-wide rendering state back to its start
 * on an engine reset. Most parts restore themselves through their own reset call, while the active
 * render target and the wireframe flag are assigned here directly.
 */
#include "engine/render/RenderGlobals.h"

#include "engine/core/Runtime.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine::detail {

void RegisterRenderResets()
{
    // The initialiser of a function-local static runs once, even if threads race to it, so
    // repeated calls from several files still add a single handler.
    static const bool registered = [] {
        Runtime::AddResetHandler([] {
            Screen::Reset();
            RenderSettings::Reset();
            QualitySettings::Reset();
            Shader::ResetRegistry();
            RenderTexture::active.reset();
            Resources::Clear();
            AssetBundle::UnloadAllAssetBundles(false);
            RenderDevice::Reset();
            GL::wireframe = false;
        });
        return true;
    }();
    (void)registered;
}

namespace {
// Any program that links the rendering layer gets the reset.
const bool kRegistered = (RegisterRenderResets(), true);
}  // namespace

}  // namespace engine::detail
