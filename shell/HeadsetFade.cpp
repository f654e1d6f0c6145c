/*
 * Adds a FadeCamera to the headset camera; a rig without that camera, or one already fitted, is
 * left unchanged.
 */
#include "shell/HeadsetFade.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vr/XRRig.h"
#include "shell/FadeCamera.h"

namespace orvex {

void AddHeadsetFade(engine::XRRig& rig)
{
    engine::Camera* camera = rig.headsetCamera();
    if (camera && !camera->GetComponent<FadeCamera>()) camera->gameObject()->AddComponent<FadeCamera>();
}

}  // namespace orvex
