#pragma once

namespace engine {

// A behaviour on a camera's object that also derives from this hears each
// picture the camera draws: OnPreRender before the scene is drawn,
// OnPostRender once it is drawn, before the image effects run.
class CameraRenderHooks {
public:
    virtual ~CameraRenderHooks() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

}  // namespace engine
