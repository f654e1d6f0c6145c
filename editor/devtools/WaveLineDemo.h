#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/ImmediateGui.h"

namespace orvex {

// The wave line a demo sphere draws: only the values the panels edit.
class LineWave : public engine::Behaviour {
public:
    float freq = 1.0f;
    float warpRandom = 0.0f;
    float walkAuto = 0.0f;
    float amp = 1.0f;
    bool spiral = false;
};

// The wave line of the collider demo: only its walk speed is edited.
class LineWaveCollider : public engine::Behaviour {
public:
    float walkAuto = 0.0f;
};

// The wave-line demo panel at the bottom right of the screen.
class guiMenu : public engine::Behaviour, public engine::GuiDrawer {
public:
    float guiWidth = 200.0f;
    float guiHeight = 150.0f;
    std::vector<std::string> toolbarStrings{"Red", "Green", "Blue"};
    int toolbarInt = 0;
    engine::Handle<engine::GameObject> sphere1, sphere2, sphere3;
    engine::Handle<engine::Transform> cam;
    engine::Handle<engine::GameObject> activeSphere;

    void OnGUI() override;

protected:
    void OnEnable() override { engine::ImmediateGui::Register(this); }
    void OnDisable() override { engine::ImmediateGui::Unregister(this); }
    void Update() override;
};

// One slider for the walk speed of the collider demo's wave.
class guiE3 : public engine::Behaviour, public engine::GuiDrawer {
public:
    engine::Handle<engine::GameObject> waveSphere;

    void OnGUI() override;

protected:
    void OnEnable() override { engine::ImmediateGui::Register(this); }
    void OnDisable() override { engine::ImmediateGui::Unregister(this); }
};

}  // namespace orvex
