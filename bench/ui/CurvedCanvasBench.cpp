// A curved menu canvas: re-bending every graphic when the curve changes must
// fit in one 72 Hz frame (13.9 ms), and one pointer's hit mapping must be a
// small part of a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rig/curved/ArcwellGUI.h"
#include "rig/curved/CurveBend.h"
#include "rig/curved/CustomRaycaster.h"
#include "rig/curved/MeshEffect.h"

namespace {

namespace curved = orvex::ArcwellGUI;

// 12 panels and 20 labels of 20 characters (400 glyphs) on a 1600 x 900 canvas.
curved::ArcwellGUI* BuildMenu(curved::ShapeType shape, engine::Camera*& camera)
{
    engine::ResetEngine();
    auto* camObject = engine::GameObject::Create("UI Camera");
    camObject->SetTag(curved::CustomRaycaster::CAMERA_TAG);
    camObject->transform()->SetPosition({0, 0, -5});
    camera = camObject->AddComponent<engine::Camera>();
    camera->SetEnabled(false);

    auto* canvasObject = engine::GameObject::Create("Menu");
    // At this scale the 1600 x 900 canvas measures 8 x 4.5 world units, seen from 5 units away.
    canvasObject->transform()->SetLocalScale({0.005f, 0.005f, 0.005f});
    engine::RectTransform::Of(canvasObject)->sizeDelta = {1600, 900};
    canvasObject->AddComponent<engine::Canvas>()->worldCamera = camera;
    for (int i = 0; i < 12; ++i) {
        auto* panel = engine::GameObject::CreateChild(canvasObject, "Panel " + std::to_string(i));
        auto* rt = engine::RectTransform::Of(panel);
        rt->sizeDelta = {380, 280};
        // Four columns 400 apart and three rows 300 apart, so the 380 x 280 panels keep gaps of
        // 20. Panel 5 is column 1, row 1: (-200, 0).
        rt->setAnchoredPosition(
            {-600.0f + 400.0f * static_cast<float>(i % 4), -300.0f + 300.0f * static_cast<float>(i / 4)});
        panel->AddComponent<engine::Image>();
        panel->AddComponent<curved::MeshEffect>();
    }
    for (int i = 0; i < 20; ++i) {
        auto* label = engine::GameObject::CreateChild(canvasObject, "Label " + std::to_string(i));
        auto* rt = engine::RectTransform::Of(label);
        rt->sizeDelta = {360, 40};
        // Five rows 40 apart, as high as the labels themselves, so they touch without overlapping;
        // label 19 is at (600, -220). They lie over the bottom row of panels.
        rt->setAnchoredPosition(
            {-600.0f + 400.0f * static_cast<float>(i % 4), -380.0f + 40.0f * static_cast<float>(i / 4)});
        auto* text = label->AddComponent<engine::Text>();
        text->setFontSize(30);
        text->setText("Settings and Levels!");
        label->AddComponent<curved::MeshEffect>();
    }
    auto* gui = canvasObject->AddComponent<curved::ArcwellGUI>();
    gui->shape = shape;
    gui->qualityLevel = 5;
    gui->inputMethod = curved::InputMethod::Vive;
    gui->uiAngle = 90;
    // The step must come after the shape and angle are set, so that the first frame already works
    // with them.
    engine::Runtime::Step(1.0 / 72.0);  // the raycaster builds its collider
    return gui;
}

// The argument is the ShapeType value to build. The angle passed is the 90 that BuildMenu already
// set, so the menu ends every iteration in the same shape and the iterations stay comparable.
void BM_SetUIAngle(benchmark::State& state)
{
    engine::Camera* camera = nullptr;
    curved::ArcwellGUI* gui = BuildMenu(static_cast<curved::ShapeType>(state.range(0)), camera);
    for (auto _ : state) gui->SetUIAngle(90);
    state.SetLabel(state.range(0) == 0 ? "horizontal" : state.range(0) == 1 ? "vertical" : "sphere");
    engine::ResetEngine();
}
BENCHMARK(BM_SetUIAngle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PointerRaycast(benchmark::State& state)
{
    engine::Camera* camera = nullptr;
    curved::ArcwellGUI* gui = BuildMenu(curved::ShapeType::Horizontal, camera);
    // BuildMenu adds no raycaster by name; this one comes with the gui's own setup, so look it up
    // only after BuildMenu has returned.
    auto* raycaster = gui->gameObject()->GetComponent<curved::CustomRaycaster>();
    // The flat point (-500, 120) lies on panel 4, which spans x -790 to -410 and y -140 to 140.
    // Shape, canvas size and angle must match those BuildMenu uses, or the camera is turned
    // towards a point off the bent surface.
    const engine::Vector3 bent = curved::CurveBend::Bend({-500, 120, 0}, curved::ShapeType::Horizontal, 1600, 900, 90);
    camera->transform()->LookAt(gui->transform()->TransformPoint(bent));
    engine::PointerEventData data;
    std::vector<engine::RaycastResult> results;
    for (auto _ : state) {
        // Emptied before the cast, not after it, so the last iteration's hits are still there for
        // the check below the loop.
        results.clear();
        raycaster->Raycast(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    // A ray that misses could be cheaper than a hit, so a run without hits is reported as an error
    // instead of a time.
    if (results.empty()) state.SkipWithError("the pointer hit nothing");
    engine::ResetEngine();
}
BENCHMARK(BM_PointerRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
