/*
 * Gives the score canvas its camera and distance each time the component is enabled. The UI camera
 * is looked up anew on each enable, so one that appears later is picked up then; canvases in other
 * render modes are left alone.
 */
#include "notes/Game_MainScreenScore.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace orvex {

void Game_MainScreenScore::OnEnable()
{
    if (!headsetCamera || !m_canvasRenderer || m_canvasRenderer->renderMode != engine::RenderMode::ScreenSpaceCamera)
        return;
    m_canvasRenderer->planeDistance = PLANE_DISTANCE;
    engine::Camera* uiCamera = nullptr;
    if (engine::GameObject* holder = engine::GameObject::Find(UI_CAMERA))
        uiCamera = holder->GetComponentInChildren<engine::Camera>(true);
    m_canvasRenderer->worldCamera = uiCamera ? uiCamera : headsetCamera;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_MainScreenScore);
