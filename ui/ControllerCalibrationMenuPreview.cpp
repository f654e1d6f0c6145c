/*
 * Hangs a model of each controller from the matching XR controller object and tints it in the
 * player's hand colour. Awake publishes the instance and registers it for set-up changes, and
 * OnDestroy takes both back. OnEnable does the attaching and then asks BodyPlacement to position
 * the orbs. Showing the models goes on to Tint, which reads the live settings through HandColor
 * and paints bodies and handles alike. Scene references may be null, so each step checks its own.
 */
#include "ui/ControllerCalibrationMenuPreview.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

void TintMaterial(const std::shared_ptr<engine::Material>& material, const engine::Color& colour)
{
    if (!material) return;
    material->SetColor("_Color", colour);
    material->SetColor("_EmissionColor", colour);
}

void TintBody(engine::Renderer* body, const engine::Color& colour)
{
    if (body) TintMaterial(body->material(), colour);
}

void TintHandle(engine::Renderer* handle, const engine::Color& colour)
{
    // The count is checked first because index 1 is read below; a handle with a single material is
    // left untinted.
    if (!handle || handle->sharedMaterials().size() < 2) return;
    TintMaterial(handle->materials()[1], colour);
}

}  // namespace

void ControllerCalibrationMenuPreview::Awake()
{
    s_instansce = this;
    // It clears itself when it goes, so the scene change leaves it alone.
    engine::SceneSingletons::Expose<ControllerCalibrationMenuPreview, ControllerOrbsHolder>(&s_instansce);
    engine::XR::RegisterToggleOnSetupChange(this);
}

void ControllerCalibrationMenuPreview::OnDestroy()
{
    engine::XR::UnregisterToggleOnSetupChange(this);
    // Another instance may already have taken the pointer in its own Awake, so it is cleared only
    // while it still names this one.
    if (s_instansce == this) s_instansce = nullptr;
    m_leftOrigin = {};
    m_rightOrigin = {};
}

void ControllerCalibrationMenuPreview::OnEnable()
{
    auto attach = [](engine::Transform* model, engine::Handle<engine::Transform>& origin, engine::HandSide hand) {
        if (!model) return;
        // The controller is looked up only while the handle resolves to nothing, so a failed
        // lookup is tried again at the next enable.
        if (!origin.get())
            if (engine::GameObject* controller = engine::XR::controllerObject(hand))
                origin = engine::Handle<engine::Transform>(controller->transform());
        if (engine::Transform* parent = origin.get()) model->SetParent(parent, false);
    };
    attach(leftControllerIndicator, m_leftOrigin, engine::HandSide::Left);
    attach(rightControllerIndicator, m_rightOrigin, engine::HandSide::Right);
    // Runs after both attach calls, so the orbs are placed with the models already under their
    // controllers.
    if (InfoProviderStatics::ImAlive()) BodyPlacement::SetControllersOrbsPositions();
}

engine::Transform* ControllerCalibrationMenuPreview::OrbToPlace(bool left) const
{
    // Callers must accept null: there is no orb to place without a song selection, and the
    // indicator itself may be unset.
    if (!SongSelectionManager::s_instance) return nullptr;
    return left ? leftControllerIndicator : rightControllerIndicator;
}

void ControllerCalibrationMenuPreview::ShowControllerGameObjects()
{
    for (engine::Transform* model : {leftControllerIndicator, rightControllerIndicator})
        if (model) model->gameObject()->SetActive(true);
    // Tinting on each show picks up hand colours changed since the last one.
    Tint();
}

void ControllerCalibrationMenuPreview::HideControllerGameObjects()
{
    for (engine::Transform* model : {leftControllerIndicator, rightControllerIndicator})
        if (model) model->gameObject()->SetActive(false);
}

engine::Color ControllerCalibrationMenuPreview::HandColor(const std::string& stored, const engine::Color& fallback)
{
    engine::Color parsed;
    // The setting is stored without its "#": "00DFFF" is parsed as "#00DFFF" and gives (0, 0.8745,
    // 1).
    if (!stored.empty() && engine::ColorUtility::TryParseHtmlString("#" + stored, parsed)) return parsed;
    return fallback;
}

void ControllerCalibrationMenuPreview::Tint()
{
    const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current();
    // Without live settings the materials keep the colours they have.
    if (!info) return;
    const engine::Color left = HandColor(info->DefaultIndicatorColorLeft, DEFAULT_LEFT);
    const engine::Color right = HandColor(info->DefaultIndicatorColorRight, DEFAULT_RIGHT);
    TintBody(leftControllerRenderer, left);
    TintBody(rightControllerRendeer, right);
    TintHandle(leftControllerHandleRenderer, left);
    TintHandle(rightControllerHandleRendeer, right);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ControllerCalibrationMenuPreview);
