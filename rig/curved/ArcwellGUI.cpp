/*
 * Holds the curve settings of a canvas and keeps its graphics in step with them. Every setter ends
 * in SetUIAngle, which rebuilds the graphics so that their MeshEffect can bend them anew, while
 * the radius and segment count are worked out by CurveBend on each call and never stored. Awake
 * and Start swap the flat raycaster and input module for the curved ones.
 * AddCustomMeshEffectToChildren has to be called for graphics that have no effect yet.
 */
#include "rig/curved/ArcwellGUI.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/vr/StandaloneInputModule.h"
#include "rig/curved/CurveBend.h"
#include "rig/curved/CustomRaycaster.h"
#include "rig/curved/IFTick.h"
#include "rig/curved/InputModule.h"
#include "rig/curved/MeshEffect.h"

namespace orvex::ArcwellGUI {

float ArcwellGUI::GetRadius() const
{
    const engine::Vector2 size = CanvasSize();
    return CurveBend::Radius(shape, size.x, size.y, uiAngle);
}

int ArcwellGUI::SegmentCount() const { return CurveBend::SegmentCount(uiAngle, qualityLevel); }

engine::Vector2 ArcwellGUI::CanvasSize() const
{
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    // Without a RectTransform the size is a default Vector2, and GetRadius works from that.
    return rect ? rect->rect().size() : engine::Vector2();
}

void ArcwellGUI::SetQualityLevel(int value)
{
    if (value == qualityLevel) return;
    qualityLevel = value;
    // Passes the angle it already has, purely for the rebuild; this works because SetUIAngle does
    // not return early on an equal value.
    SetUIAngle(uiAngle);
}

void ArcwellGUI::SetShape(ShapeType value)
{
    if (value == shape) return;
    shape = value;
    SetUIAngle(uiAngle);
}

void ArcwellGUI::SetInputMethod(InputMethod value)
{
    if (value == inputMethod) return;
    inputMethod = value;
    SetUIAngle(uiAngle);
}

void ArcwellGUI::SetUIAngle(int newAngle)
{
    uiAngle = newAngle;
    RebuildGraphics();
}

void ArcwellGUI::RebuildGraphics()
{
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->Rebuild();
}

void ArcwellGUI::AddCustomMeshEffectToChildren()
{
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        engine::GameObject* go = g->gameObject();
        // Makes repeated calls harmless: a graphic that already has either effect is left alone,
        // so after adding new children this can simply be called again.
        if (go->GetComponent<MeshEffect>() || go->GetComponent<IFTickMesh>()) continue;
        go->AddComponent<MeshEffect>();
        // The existing mesh was built without the new effect, so it is marked dirty and rebuilt at
        // once.
        g->SetAllDirty();
        g->Rebuild();
    }
    for (engine::InputField* field : gameObject()->GetComponentsInChildren<engine::InputField>(true))
        if (!field->gameObject()->GetComponent<IFTick>()) field->gameObject()->AddComponent<IFTick>();
}

void ArcwellGUI::RemoveCustomMeshEffectToChildren()
{
    // Goes through all effects on each object, not just the first, so duplicates are removed too.
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        for (MeshEffect* effect : g->gameObject()->GetComponents<MeshEffect>()) DestroyImmediate(effect);
    for (engine::InputField* field : gameObject()->GetComponentsInChildren<engine::InputField>(true))
        for (IFTick* tick : field->gameObject()->GetComponents<IFTick>()) DestroyImmediate(tick);
    // Must stay last, since the component is gone after this and its members can no longer be
    // used.
    DestroyImmediate(this);
}

void ArcwellGUI::Awake()
{
    // The flat hit test would miss the bent graphics: whatever raycaster the
    // canvas had gives way to the curved one.
    for (engine::GraphicRaycaster* old : gameObject()->GetComponents<engine::GraphicRaycaster>()) DestroyImmediate(old);
    // Added after the loop, so the new raycaster cannot be among those destroyed.
    gameObject()->AddComponent<CustomRaycaster>();
    RebuildGraphics();
}

void ArcwellGUI::Start()
{
    engine::EventSystem* es = engine::EventSystem::current();
    // With no event system in the scene, the input modules are left as they are.
    if (!es) return;
    engine::GameObject* go = es->gameObject();
    for (engine::StandaloneInputModule* m : go->GetComponents<engine::StandaloneInputModule>())
        if (!dynamic_cast<InputModule*>(m)) DestroyImmediate(m);
    if (!go->GetComponent<InputModule>()) go->AddComponent<InputModule>();
}

void ArcwellGUI::OnEnable() { RebuildGraphics(); }

// Rebuilding on both switches keeps the graphics from staying as they were built under the former
// state.
void ArcwellGUI::OnDisable() { RebuildGraphics(); }

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(
    orvex::ArcwellGUI::ArcwellGUI,
    "no canvas of the game is curved; a curved canvas's camera and pointer templates are scene data we do not have");
