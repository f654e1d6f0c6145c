// The scene settings, material setters and small controls of stages and
// effects, each declared in a header of its own.

#include "stages/utilities/AE_ClonesCreator.h"
#include "stages/utilities/ControlLineAnimation.h"
#include "stages/utilities/ControlSpeedParticle.h"
#include "stages/utilities/ExplosionsParticleSystemScaler.h"
#include "stages/utilities/LivingParticleController.h"
#include "stages/utilities/PlayerMovement.h"
#include "stages/utilities/SceneSettings_Legends.h"
#include "stages/utilities/Screenshot.h"
#include "stages/utilities/ScriptExecutionAttribute.h"
#include "stages/utilities/SelfDestruct.h"
#include "stages/utilities/SetGlossi.h"
#include "stages/utilities/SetPositionAndRotation.h"
#include "stages/utilities/SetTexture.h"
#include "stages/utilities/SetTimeScale.h"
#include "stages/utilities/ShaderDemoControl.h"
#include "stages/utilities/SphereDummyTest.h"
#include "stages/utilities/VideoController.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"

namespace orvex {

// Changes a global quality setting, and nothing here turns it back. Gravity is not touched at
// start; that takes a separate call to SetGravity.
void SceneSettings_Legends::Start() { engine::QualitySettings::softParticles = true; }

// Replaces the whole gravity vector, so any sideways pull is cleared. Gravity is signed: the
// default -9.81 pulls down along y.
void SceneSettings_Legends::SetGravity() { engine::Physics::SetGravity({0.0f, Gravity, 0.0f}); }

void SetGlossi::Start()
{
    // Runs once, so a later change of Smothness does not reach the material. Without a renderer on
    // the object nothing is written.
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->material()->SetFloat("_Glossiness", Smothness);
}

void SetTexture::Start()
{
    // An assigned renderer wins; the object's own is only the fallback.
    if (!m_Renderer) m_Renderer = GetComponent<engine::Renderer>();
    if (!m_Renderer) return;
    auto material = m_Renderer->material();
    if (!material) return;
    // Keywords select the shader variant that samples the normal and metallic maps; texture slots
    // filled without them may go unread.
    material->EnableKeyword("_NORMALMAP");
    material->EnableKeyword("_METALLICGLOSSMAP");
    material->SetTexture("_MainTex", m_MainTexture);
    material->SetTexture("_BumpMap", m_Normal);
    material->SetTexture("_MetallicGlossMap", m_Metal);
}

void LivingParticleController::Update()
{
    if (!affector || !psr) return;
    // Sent every frame so that the material follows a moving affector. The vector has four
    // components, so the position is padded with w = 0.
    const engine::Vector3 p = affector->position();
    if (auto material = psr->material()) material->SetVector("_Affector", {p.x, p.y, p.z, 0.0f});
}

// ------------------------------------------------------- ControlLineAnimation

void ControlLineAnimation::Start()
{
    if (!lineRenderLocal) lineRenderLocal = GetComponent<engine::LineRenderer>();
    if (!myMaterial || !lineRenderLocal || !lineRenderLocal->sharedMaterial()) return;
    // The colour has to be read here, before FixedUpdate puts myMaterial on the line; after that
    // the line's former material is no longer there to copy from.
    const engine::Color color = lineRenderLocal->sharedMaterial()->GetColor("_Color");
    myMaterial->SetColor("_Color", color);
    myMaterial->SetColor("_EmissionColor", color);
}

void ControlLineAnimation::FixedUpdate()
{
    if (!myMaterial) return;
    // Assigned again on each step, so a material that other code puts on the line lasts only until
    // the next one.
    if (lineRenderLocal) lineRenderLocal->setSharedMaterial(myMaterial);
    const float dt = engine::Time::fixedDeltaTime();
    auto advance = [](float value, float speed, float step) {
        // Passing the limit restarts at exactly 0 and drops the overshoot: 9.98 + 3 × 0.02 = 10.04
        // gives 0, not 0.04. The absolute value makes negative speeds wrap at -10 too. As 10 is a
        // whole number of texture repeats, a repeating texture jumps only by that small overshoot.
        value += speed * step;
        return std::fabs(value) >= WRAP ? 0.0f : value;
    };
    offsetMainText.x = advance(offsetMainText.x, speedXMainText, dt);
    offSet.x = advance(offSet.x, speedX, dt);
    offSet.y = advance(offSet.y, static_cast<float>(speedY), dt);
    myMaterial->SetTextureOffset("_MainTex", offsetMainText);
    myMaterial->SetTextureOffset("_EmissionTex", offSet);
}

void ControlSpeedParticle::LateUpdate()
{
    // Works as a latch: the first late update does the work and clears the flag, and setting
    // oneTime again makes it run once more.
    if (!oneTime) return;
    oneTime = false;
    // The default startSpeed of 5 gives 7.5 here and 12.5 for the explosion. Both are written
    // before the object is activated, so a system that starts emitting on activation already has
    // its new speed.
    if (circle) circle->main.startSpeed = startSpeed * 1.5f;
    if (explosion) explosion->main.startSpeed = startSpeed * 2.5f;
    if (particlesObject) particlesObject->SetActive(true);
}

// ---------------------------------------------------------- ShaderDemoControl

namespace {
// Default stream formatting keeps up to six significant digits and drops trailing zeros: 1.0 shows
// as 1 and 0.25 as 0.25.
std::string Shown(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

// Builds a table of slider, label and material write, then binds each row in one loop. A row
// without a slider is skipped, a row without a label still drives the material, and without a
// material the labels still follow the sliders. To add a control, add a row.
void ShaderDemoControl::Start()
{
    struct Row {
        engine::Slider* slider;
        engine::Text* label;
        std::function<void(float)> write;
    };
    const Row rows[] = {
        {LayersSlider, LayersLabel,
         [this](float v) {
             // DemoMandala is looked up on each call, not when the slider is bound, so a material
             // assigned later receives the next slider change.
             if (auto m = DemoMandala) m->SetFloat("_MandalaLayers", v);
         }},
        {TilingXSlider, TilingXLabel,
         [this](float v) {
             // The material takes both axes in one call, so the field remembers the other one.
             // From (1, 1), moving x to 3 sends (3, 1); moving y to 2 then sends (3, 2).
             tiling.x = v;
             if (auto m = DemoMandala) m->SetTextureScale("_MandalaTex", tiling);
         }},
        {TilingYSlider, TilingYLabel,
         [this](float v) {
             tiling.y = v;
             if (auto m = DemoMandala) m->SetTextureScale("_MandalaTex", tiling);
         }},
        {OffsetXSlider, OffsetXLabel,
         [this](float v) {
             // Offset is shared between its two sliders in the same way as tiling.
             offset.x = v;
             if (auto m = DemoMandala) m->SetTextureOffset("_MandalaTex", offset);
         }},
        {OffsetYSlider, OffsetYLabel,
         [this](float v) {
             offset.y = v;
             if (auto m = DemoMandala) m->SetTextureOffset("_MandalaTex", offset);
         }},
        {RotShiftSlider, RotShiftLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_MandalaRotationShift", v);
         }},
        {ScaleShiftSlider, ScaleShiftLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_MandalaScaleShift", v);
         }},
        {DarkenSlider, DarkenLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_Darken", v);
         }},
        {GammaSlider, GammaLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_Gamma", v);
         }},
        {LightenSlider, LightenLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_Lighten", v);
         }},
        {DesaturationSlider, DesaturationLabel,
         [this](float v) {
             if (auto m = DemoMandala) m->SetFloat("_Desaturate", v);
         }},
    };
    for (const Row& row : rows) {
        if (!row.slider) continue;
        // Copies the function and label out of the row, because the table is local to Start while
        // the listener stays on the slider afterwards.
        auto apply = [write = row.write, label = row.label](float v) {
            write(v);
            if (label) label->setText(Shown(v));
        };
        row.slider->onValueChanged.AddListener(apply);
        // Pushes the slider's present value through the same path; otherwise label and material
        // would wait for the first move. This also replaces the default tiling and offset with
        // what the sliders hold.
        apply(row.slider->value());
    }
}

void SetTimeScale::OnEnable()
{
    // Each time the component is enabled the slider goes back to normal speed, before Update next
    // reads it.
    if (slider) slider->setValue(1.0f);
}

void SetTimeScale::Update()
{
    // Polls the slider every frame, so a time scale set elsewhere is soon overwritten while a
    // slider is assigned.
    if (slider) engine::Time::SetTimeScale(slider->value());
}

// ------------------------------------------------------------ VideoController

void VideoController::Start()
{
    // The coroutine uses videoPlayer without testing it, so the test belongs here, before it
    // starts.
    if (videoPlayer) StartCoroutine(PrepareAndHold());
}

// Prepares the video and asks every 0.01 seconds whether it is ready. Each wait hands control back
// to the engine, so frames go on while the video loads.
engine::Routine VideoController::PrepareAndHold()
{
    videoPlayer->Prepare();
    while (!videoPlayer->isPrepared()) co_await engine::WaitForSeconds{0.01f};
    videoPlayer->Pause();  // held on its first frame
}

void VideoController::VideoPlay()
{
    if (!videoPlayer) return;
    // While the video plays, this returns a changed speed to 1. When it is paused, Play is called
    // and playbackSpeed keeps the value it had.
    if (videoPlayer->isPlaying())
        videoPlayer->playbackSpeed = 1.0f;
    else
        videoPlayer->Play();
}

void VideoController::VideoPause()
{
    if (videoPlayer && videoPlayer->isPlaying()) videoPlayer->Pause();
}

void VideoController::VideoMoveFast()
{
    // Goes up in steps of 1: from normal speed nine calls reach 10, and a tenth does nothing.
    if (videoPlayer && videoPlayer->playbackSpeed < MAX_SPEED) videoPlayer->playbackSpeed += 1.0f;
}

void VideoController::VideoMoveSlow()
{
    // From normal speed one call reaches 0, and further calls change nothing, so whole-number
    // speeds do not turn negative.
    if (videoPlayer && videoPlayer->playbackSpeed > 0.0f) videoPlayer->playbackSpeed -= 1.0f;
}

// ----------------------------------------------------------------- Screenshot

std::string Screenshot::FileName(float realtimeSinceStartup)
{
    std::ostringstream name;
    // The number gets default stream formatting: 12.5 gives 12.5_Screenshot.png, and 1234.567 is
    // shortened to 1234.57.
    name << realtimeSinceStartup << "_Screenshot.png";
    return name.str();
}

void Screenshot::Update()
{
    // Key-down holds only for the frame in which the key is pressed, so keeping F9 down takes a
    // single picture.
    if (engine::Input::GetKeyDown(engine::KeyCode::F9))
        engine::ScreenCapture::CaptureScreenshot(FileName(engine::Time::realtimeSinceStartup()));
}

void SelfDestruct::Start()
{
    // Zero is tested apart because it means keep; handed to Destroy, it would be a delay of no
    // length. The engine counts the delay, so no Update is needed.
    if (selfdestruct_in != 0.0f) engine::Object::Destroy(gameObject(), selfdestruct_in);
}

// Switches off the whole game object, and not just this component.
void SphereDummyTest::DisableMe() { gameObject()->SetActive(false); }

}  // namespace orvex

// These macros stand outside the namespace, so each type is written with its full name.
ENGINE_DORMANT_COMPONENT(orvex::Character::AE_ClonesCreator, "it has no behaviour; nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::ControlLineAnimation,
                         "the scrolling line and its material are scene data we do not have");
// The one type here entered with the plain macro; the others use the dormant form, which also
// takes a reason as text.
ENGINE_COMPONENT(orvex::ControlSpeedParticle);
ENGINE_DORMANT_COMPONENT(orvex::ExplosionsParticleSystemScaler,
                         "nothing in the game reads its scale; the explosions are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::LivingParticleController,
                         "the particle material and affector are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::PlayerMovement, "it has no behaviour; nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::SceneSettings_Legends, "the gravity and particle settings of a scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Screenshot, "a desktop F9 tool of a scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SelfDestruct, "the effect objects it removes are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SetGlossi, "the material it sets is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SetPositionAndRotation, "it does nothing; nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::SetTexture, "the material and textures it sets are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SetTimeScale, "the time-scale slider of a demo scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::ShaderDemoControl, "the mandala shader's demo panel, a scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SphereDummyTest, "a test dummy of a scene we do not have");
ENGINE_DORMANT_COMPONENT(orvex::VideoController, "the video and its player are scene data we do not have");
