/*
 * Renders the scene at a fraction of the screen size into one shared static texture and shows it
 * on a quad in front of the main camera. SetRes::Start creates the texture and hands it to its own
 * camera and the tagged interface camera; the other camera components copy the static pointer into
 * their camera's target. Because they retry each frame while that target is null, they may start
 * before SetRes does.
 */
#include "stages/effects/SceneBuffer.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace orvex {

namespace {

// The statics outlive the components, so the handler drops the texture and restores the scale on a
// runtime reset. The flag keeps repeated Starts from adding further handlers.
void RegisterReset()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHandler([] {
        SetRes::pixelScale = 1;
        SetRes::SceneBuffer.reset();
    });
}

// Points a camera that has lost its target back at the buffer.
void Retarget(engine::Camera* camera)
{
    if (camera && !camera->targetTexture) camera->targetTexture = SetRes::SceneBuffer;
}

}  // namespace

int SetRes::PixelScaleFor(int screenHeight)
{
    // Both limits are exclusive: 1000 gives 2 and 1400 gives 3. A 1920 x 1080 screen gets 3, so
    // Start makes a 640 x 360 buffer.
    if (screenHeight > 1400) return 4;
    if (screenHeight > 1000) return 3;
    return 2;
}

void SetRes::Start()
{
    RegisterReset();
    pixelScale = PixelScaleFor(engine::Screen::height);
    auto buffer = std::make_shared<engine::RenderTexture>(engine::Screen::width / pixelScale,
                                                          engine::Screen::height / pixelScale, 24);
    buffer->filterMode = engine::FilterMode::Point;
    buffer->useMipMap = false;
    buffer->antiAliasing = 1;
    buffer->name = "SceneBuffer";
    SceneBuffer = buffer;
    PointCameras();
}

void SetRes::PointCameras()
{
    if (auto* own = GetComponent<engine::Camera>()) own->targetTexture = SceneBuffer;
    if (engine::GameObject* ui = engine::GameObject::FindWithTag("UICamera"))
        if (auto* camera = ui->GetComponent<engine::Camera>()) camera->targetTexture = SceneBuffer;
}

void SetRes::Update()
{
    auto* own = GetComponent<engine::Camera>();
    if (own && !own->targetTexture) PointCameras();
}

void SetChild::OnEnable()
{
    if (auto* camera = GetComponent<engine::Camera>()) camera->targetTexture = SetRes::SceneBuffer;
}

void SetChild::Update() { Retarget(GetComponent<engine::Camera>()); }

void SetSceneBuffer::Update() { Retarget(GetComponent<engine::Camera>()); }

void GetRes::Start()
{
    if (auto* renderer = GetComponent<engine::Renderer>())
        if (auto material = renderer->sharedMaterial()) material->setMainTexture(SetRes::SceneBuffer);
}

void GetRes::Update()
{
    if (resSet) return;
    auto* renderer = GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    if (material && !material->mainTexture()) material->setMainTexture(SetRes::SceneBuffer);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The visible height at distance d is 2 * d * tan(fov / 2): near 0.3 and 60 degrees give d =
    // 0.31 and a height of about 0.36. Position and scale are local, so they are relative to the
    // quad's parent.
    const float d = camera->nearClipPlane + 0.01f;
    const float height = 2.0f * d * std::tan(camera->fieldOfView * engine::Mathf::Deg2Rad * 0.5f);
    transform()->SetLocalPosition(engine::Vector3::forward * d);
    transform()->SetLocalScale({height * camera->aspect(), height, 0.0f});
    // Sizing happens once; a later change of field of view or aspect leaves the quad as it is.
    resSet = true;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::GetRes,
                         "the low-resolution look of a scene we do not have; our cameras draw at the screen's size");
ENGINE_DORMANT_COMPONENT(orvex::SetChild,
                         "the low-resolution look of a scene we do not have; our cameras draw at the screen's size");
ENGINE_DORMANT_COMPONENT(orvex::SetRes,
                         "the low-resolution look of a scene we do not have; our cameras draw at the screen's size");
ENGINE_DORMANT_COMPONENT(orvex::SetSceneBuffer,
                         "the low-resolution look of a scene we do not have; our cameras draw at the screen's size");
