/*
 * SetUp makes the rig first and then the preview with its models and renderers, but leaves the
 * preview inactive. Each test activates it, so it can first decide whether a settings object
 * exists. Tint and Glow then read the colours back from the renderers' materials.
 */
#pragma once

// The controller preview's tests: a simulator rig and a preview with both
// bodies, a one-material left handle and a two-material right handle.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XRRig.h"
#include "support/GameTestFixture.h"
#include "ui/ControllerCalibrationMenuPreview.h"

namespace orbpreview {

using orvex::ControllerCalibrationMenuPreview;

// Each call makes a new material, so a colour set on one renderer cannot show up on another.
inline std::shared_ptr<engine::Material> Grey() { return std::make_shared<engine::Material>("grey"); }

class OrbPreviewTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        rig = engine::XRRig::Create("Simulator");
        object = engine::GameObject::Create("Preview");
        // Still inactive when SetUp ends: a test must call SetActive(true) itself.
        object->SetActive(false);
        preview = object->AddComponent<ControllerCalibrationMenuPreview>();
        preview->leftControllerIndicator = engine::GameObject::Create("LeftModel")->transform();
        preview->rightControllerIndicator = engine::GameObject::Create("RightModel")->transform();
        preview->leftControllerRenderer = Renderer("leftBody", 1);
        preview->rightControllerRendeer = Renderer("rightBody", 1);
        preview->leftControllerHandleRenderer = Renderer("leftHandle", 1);
        // The second material is what lets a test tell a tinted handle slot from an untouched one.
        preview->rightControllerHandleRendeer = Renderer("rightHandle", 2);
    }
    static engine::Renderer* Renderer(const char* name, int materials)
    {
        auto* r = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> list;
        for (int i = 0; i < materials; ++i) list.push_back(Grey());
        r->setSharedMaterials(list);
        return r;
    }
    // The index must be below the number of materials given to Renderer; it is not checked here.
    static engine::Color Tint(engine::Renderer* r, size_t index = 0)
    {
        return r->sharedMaterials()[index]->GetColor("_Color");
    }
    static engine::Color Glow(engine::Renderer* r, size_t index = 0)
    {
        return r->sharedMaterials()[index]->GetColor("_EmissionColor");
    }

    engine::XRRig* rig = nullptr;
    engine::GameObject* object = nullptr;
    ControllerCalibrationMenuPreview* preview = nullptr;
};

}  // namespace orbpreview
