/*
 * Assembles the preview with its object switched off, so the component has its indicators and
 * renderers before it becomes active. One local helper builds both hands, writing the renderers
 * straight into the preview's fields and returning the model's transform as that hand's indicator.
 */
#include "shell/RoomControllerPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/ControllerCalibrationMenuPreview.h"

#include <memory>

namespace orvex {

ControllerCalibrationMenuPreview* MakeRoomControllerPreview()
{
    auto* object = engine::GameObject::Create("[ControllerPreview]");
    object->SetActive(false);
    auto* preview = object->AddComponent<ControllerCalibrationMenuPreview>();
    // Makes a new material on each call, so tinting one part leaves the others alone: one for a
    // body and two for a handle, six over both hands.
    auto material = [] { return std::make_shared<engine::Material>("Room/ControllerPreview"); };
    // The renderer parameters are references to pointers, so the helper fills the preview's own
    // fields for the hand it is called for.
    auto model = [&](const char* name, engine::Renderer*& body, engine::Renderer*& handle) {
        engine::GameObject* root = engine::GameObject::CreateChild(object, name);
        body = engine::GameObject::CreateChild(root, "Body")->AddComponent<engine::MeshRenderer>();
        body->setSharedMaterial(material());
        handle = engine::GameObject::CreateChild(root, "Handle")->AddComponent<engine::MeshRenderer>();
        handle->setSharedMaterials({material(), material()});
        root->SetActive(false);
        return root->transform();
    };
    preview->leftControllerIndicator =
        model("Left Controller Model", preview->leftControllerRenderer, preview->leftControllerHandleRenderer);
    preview->rightControllerIndicator =
        model("Right Controller Model", preview->rightControllerRendeer, preview->rightControllerHandleRendeer);
    // Only the parent is switched on; both models were switched off individually and stay hidden
    // until shown.
    object->SetActive(true);
    return preview;
}

}  // namespace orvex
