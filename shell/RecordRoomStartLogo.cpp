/*
 * Builds the logo as a child of the given root and ties its disappearance to the opening fade. The
 * object stays inactive while its component and the parts under its wrapper are put together, and
 * is switched on once the fields are set. A listener on the fade's start event then runs the
 * logo's out animation.
 */
#include "shell/RecordRoomStartLogo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "shell/Util_FadeOverlay.h"
#include "ui/recordroom/Util_ControllerToolTips.h"

namespace orvex {

void PlaceRecordRoomStartLogo(engine::GameObject* root, Util_FadeOverlay* openingFade)
{
    // Without a root nothing is made; without a fade the logo still appears, but no listener is
    // added here to animate it out.
    if (!root) return;
    engine::GameObject* object = engine::GameObject::CreateChild(root, "[StartLogo]");
    object->SetActive(false);
    object->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.6f, 1.5f));
    auto* logo = object->AddComponent<Room_StartLogo>();
    logo->m_wrapper = engine::GameObject::CreateChild(object, "Wrapper");
    logo->m_fadeImage = engine::GameObject::CreateChild(logo->m_wrapper, "Fade")->AddComponent<engine::Image>();
    for (const char* part : {"Mark", "Title"})
        engine::GameObject::CreateChild(logo->m_wrapper, part)->AddComponent<engine::SpriteRenderer>();
    object->SetActive(true);
    if (!openingFade) return;
    // The listener may outlive the logo, so it holds a handle and does nothing once the logo is
    // gone.
    engine::Handle<Room_StartLogo> handle(logo);
    openingFade->FadeStart.Add([handle] {
        if (Room_StartLogo* l = handle.get()) l->DoOutAnimation(true);
    });
}

}  // namespace orvex
