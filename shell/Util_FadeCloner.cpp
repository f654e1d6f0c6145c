/*
 * Gives a mixed-reality spectator camera its own copies of the fade overlays. CloneAndSetup must
 * run first, because the fades reach the copies only once the camera is stored. The static calls
 * go through s_instance, and Update repeats the intro fade until camera and copy are both there.
 */
#include "shell/Util_FadeCloner.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/FadeCamera.h"
#include "shell/Util_FadeOverlay.h"

namespace orvex {

void Util_FadeCloner::Awake() { s_instance = this; }

void Util_FadeCloner::OnDestroy()
{
    // A later cloner's static must not be cleared by an older one going away.
    if (s_instance == this) s_instance = nullptr;
}

Util_FadeOverlay* Util_FadeCloner::CloneOnto(engine::GameObject* original, engine::Camera* camera)
{
    engine::GameObject* copy = engine::Object::Instantiate(original);
    auto* overlay = copy->GetComponentInChildren<Util_FadeOverlay>(true);
    // After the copy's own set-up, which may have taken the headset camera.
    if (auto* canvas = copy->GetComponentInChildren<engine::Canvas>(true)) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 0.5f;
    }
    return overlay;
}

void Util_FadeCloner::CloneAndSetup(engine::Camera* camera)
{
    Util_FadeCloner* self = s_instance;
    // A stored camera marks the set-up as done, so a second call makes no further copies.
    if (!self || self->_LIVCam || !camera) return;
    if (self->ObjectToClone) self->FadeOverlay = CloneOnto(self->ObjectToClone, camera);
    if (self->ObjectToClone2) self->FadeOverlay2 = CloneOnto(self->ObjectToClone2, camera);
    self->_LIVCam = camera;
}

void Util_FadeCloner::DoFadeIn()
{
    if (s_instance && s_instance->FadeOverlay && s_instance->_LIVCam) s_instance->FadeOverlay->DoFadeIn();
}

void Util_FadeCloner::DoFadeIn(float seconds)
{
    if (!s_instance || !s_instance->_LIVCam) return;
    // The camera's FadeOut goes to its colour, which is the overlay's "fade in".
    if (auto* fade = s_instance->_LIVCam->gameObject()->GetComponent<FadeCamera>()) fade->FadeOut(seconds);
}

void Util_FadeCloner::DoFadeIntro()
{
    if (!s_instance) return;
    // Set before the camera is tested, so that Update goes on trying when the fade cannot start
    // yet.
    s_instance->checkIntro = true;
    if (s_instance->FadeOverlay2 && s_instance->_LIVCam) {
        s_instance->FadeOverlay2->DoFadeOut();
        s_instance->introComplete = true;
    }
}

void Util_FadeCloner::HideMe()
{
    if (s_instance) s_instance->gameObject()->SetActive(false);
}

void Util_FadeCloner::Update()
{
    if (!checkIntro) return;
    // With neither a second template nor its copy there is no intro to play, so the polling ends.
    if (!ObjectToClone2 && !FadeOverlay2) {
        checkIntro = false;
        return;
    }
    if (!introComplete)
        DoFadeIntro();
    else
        checkIntro = false;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_FadeCloner, "only with a mixed-reality capture camera, which this build lacks");
