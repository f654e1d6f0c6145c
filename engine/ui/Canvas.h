#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a set of widgets. Widgets belong to their nearest enabled
// Canvas up the hierarchy. World-space canvases are hit by pointer rays.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::WorldSpace;
    Camera* worldCamera = nullptr;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;
    bool pixelPerfect = false;

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* rootCanvas();
    Canvas* parentCanvas() const;
    // A nested canvas sorts with its root unless it overrides the sorting.
    int effectiveSortingOrder() const;

    // Asks every graphic under every enabled canvas to rebuild its mesh.
    static void ForceUpdateCanvases();
    // Enabled canvases on active objects, in the order they were enabled.
    static std::vector<Canvas*> allCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Alpha, interactability and raycast blocking for everything under it.
// interactable and blocksRaycasts are inherited: a widget is interactable only
// if every group above it allows it, up to and including the first group that
// ignores its parent groups. alpha multiplies the same way.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // For any object: do the groups above it (the object's own included) allow interaction / raycasts?
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    static float EffectiveAlpha(const GameObject* go);
};

}  // namespace engine
