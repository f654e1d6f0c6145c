/*
 * Draws the wave demo's panels and writes their values straight into the wave components.
 * guiMenu::OnGUI picks a sphere by toolbar, edits its LineWave and remembers it in activeSphere,
 * which guiMenu::Update moves while mouse button 1 is held. guiE3 edits a single LineWaveCollider.
 */
#include "editor/devtools/WaveLineDemo.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/vr/Input.h"

namespace orvex {

using engine::ImmediateGui;
using engine::Rect;

void guiMenu::OnGUI()
{
    const float W = static_cast<float>(engine::Screen::width);
    const float H = static_cast<float>(engine::Screen::height);
    const float gw = guiWidth, gh = guiHeight;
    // Positions count back from the bottom right corner. On an 800 by 600 screen a 200 by 150
    // panel puts the toolbar at (600, 470), 170 wide.
    toolbarInt = ImmediateGui::Toolbar(Rect(W - gw, H - gh + 20, gw - 30, 30), toolbarInt, toolbarStrings);
    const engine::Handle<engine::GameObject>* spheres[] = {&sphere1, &sphere2, &sphere3};
    // toolbarStrings can be given more entries than there are spheres, so the index is checked
    // before the array is read.
    engine::GameObject* chosen = toolbarInt >= 0 && toolbarInt < 3 ? spheres[toolbarInt]->get() : nullptr;
    if (LineWave* wave = chosen ? chosen->GetComponent<LineWave>() : nullptr) {
        // Each control takes the current value and returns the new one, so the component itself
        // holds the state between draws.
        wave->freq = ImmediateGui::HorizontalSlider(Rect(W - gw + 40, H - gh + 65, gw - 70, 20), wave->freq, 0, 20);
        wave->warpRandom =
            ImmediateGui::HorizontalSlider(Rect(W - gw + 30, H - gh + 85, gw - 60, 20), wave->warpRandom, 0, 20);
        wave->walkAuto =
            ImmediateGui::HorizontalSlider(Rect(W - gw + 50, H - gh + 105, gw - 80, 20), wave->walkAuto, -80, 80);
        wave->amp = ImmediateGui::VerticalSlider(Rect(W - 20, H - gh + 20, 20, gh - 30), wave->amp, 15, 0);
        wave->spiral = ImmediateGui::Toggle(Rect(W - gw, H - gh + 120, gw / 3, 20), wave->spiral, "Spiral");
        // Set only when the chosen sphere has a LineWave; otherwise the previous sphere stays the
        // one that can be moved.
        activeSphere = chosen;
    }
    ImmediateGui::Label(Rect(0.44f * W, H - 35, 150, 20), "  Mouse1: CamOrbit");
    ImmediateGui::Label(Rect(0.44f * W, H - 20, 150, 20), "Mouse2: MoveSpheres");
    ImmediateGui::Label(Rect(W - gw, H - gh + 60, 50, 20), "Freq.");
    ImmediateGui::Label(Rect(W - gw, H - gh + 60, 50, 20), "Freq.");
    ImmediateGui::Label(Rect(W - gw, H - gh + 80, 50, 20), "Var.");
    ImmediateGui::Label(Rect(W - gw, H - gh + 100, 50, 20), "Speed.");
    ImmediateGui::Label(Rect(W - gw + 140, H - gh + 120, 50, 20), "Amp.");
}

void guiMenu::Update()
{
    if (!engine::Input::GetMouseButton(1)) return;
    engine::GameObject* sphere = activeSphere.get();
    engine::Transform* view = cam.get();
    if (!sphere || !view) return;
    const engine::Vector3 local{engine::Input::GetAxis("Mouse X") * 0.5f, engine::Input::GetAxis("Mouse Y") * 0.5f,
                                0.0f};
    // Mouse movement is taken as right and up in the camera's own axes and turned into world
    // space, so the sphere follows the pointer from whatever side it is viewed.
    sphere->transform()->SetPosition(sphere->transform()->position() + view->TransformDirection(local));
}

void guiE3::OnGUI()
{
    engine::GameObject* sphere = waveSphere.get();
    LineWaveCollider* wave = sphere ? sphere->GetComponent<LineWaveCollider>() : nullptr;
    // Without a sphere that has a LineWaveCollider no slider is drawn.
    if (!wave) return;
    const float W = static_cast<float>(engine::Screen::width);
    const float H = static_cast<float>(engine::Screen::height);
    wave->walkAuto = ImmediateGui::HorizontalSlider(Rect(0.4f * W, H - 20, 0.2f * W, 10), wave->walkAuto, -7, 7);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LineWave);
ENGINE_COMPONENT(orvex::LineWaveCollider);
ENGINE_COMPONENT(orvex::guiE3);
ENGINE_COMPONENT(orvex::guiMenu);
