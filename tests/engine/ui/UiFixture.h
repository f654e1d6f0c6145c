#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A fresh engine with an event system, a ray input module and one world-space
// canvas 2 m in front of the origin, facing along +Z, 1 unit = 1 m. Widgets are
// placed on it by their centre; rays start at the origin.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject* es = engine::GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<engine::EventSystem>();
        module = es->AddComponent<engine::RayInputModule>();
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->transform()->SetPosition({0, 0, 2});
        canvas = canvasObject->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(canvasObject)->sizeDelta = {4, 4};
        raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    }
    void TearDown() override { engine::ResetEngine(); }

    // A child of `parent` (the canvas by default) with a rect of `size` centred at (x, y).
    engine::GameObject* Widget(const char* name, float x, float y, engine::Vector2 size = {1, 1},
                               engine::GameObject* parent = nullptr)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
        engine::RectTransform* rt = engine::RectTransform::Of(go);
        rt->sizeDelta = size;
        rt->setAnchoredPosition({x, y});
        return go;
    }

    // A ray from the origin through the canvas point (x, y).
    static engine::Ray At(float x, float y) { return engine::Ray({0, 0, 0}, {x, y, 2}); }

    engine::PointerEventData& Point(float x, float y, bool pressed, int id = 0)
    {
        return module->UpdatePointer(id, At(x, y), pressed);
    }
    static void Frame(double dt = 1.0 / 72.0) { engine::Runtime::Step(dt); }

    engine::EventSystem* eventSystem = nullptr;
    engine::RayInputModule* module = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
};

}  // namespace uitest
