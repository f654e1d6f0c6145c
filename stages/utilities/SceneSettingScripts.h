#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
// Forward declarations are enough here, because the classes hold only pointers and shared pointers
// to these types; a source that calls into them includes the full headers.
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;
class Slider;
class Text;
class Texture;
class Transform;
class VideoPlayer;
class GameObject;
}  // namespace engine

// Scene settings, material setters and small controls of stages and effects.
namespace orvex {

class SceneSettings_Legends : public engine::Behaviour {
public:
    // The y component of gravity, negative for down; it takes effect only through SetGravity.
    float Gravity = -9.81f;

    void SetGravity();

protected:
    void Start() override;
};

class SetGlossi : public engine::Behaviour {
public:
    float Smothness = 0.8f;

protected:
    void Start() override;
};

class SetTexture : public engine::Behaviour {
public:
    // The textures are held by shared ownership, so they stay loaded as long as this component
    // refers to them.
    std::shared_ptr<engine::Texture> m_MainTexture;
    std::shared_ptr<engine::Texture> m_Normal;
    std::shared_ptr<engine::Texture> m_Metal;
    // Optional: when null, Start looks for a renderer on the same object.
    engine::Renderer* m_Renderer = nullptr;

protected:
    void Start() override;
};

class LivingParticleController : public engine::Behaviour {
public:
    engine::Transform* affector = nullptr;
    engine::Renderer* psr = nullptr;

protected:
    void Update() override;
};

// Scrolls a line's main and emission textures; offsets wrap at ±10.
class ControlLineAnimation : public engine::Behaviour {
public:
    static constexpr float WRAP = 10.0f;
    float speedXMainText = 0.0f;
    float speedX = 0.0f;
    // A whole number, unlike the two x speeds; it is converted to float before being multiplied by
    // the time step.
    int speedY = 0;
    engine::Vector2 offSet;
    engine::Vector2 offsetMainText;
    std::shared_ptr<engine::Material> myMaterial;
    bool enter = false;
    engine::LineRenderer* lineRenderLocal = nullptr;

protected:
    void Start() override;
    void FixedUpdate() override;
};

class ControlSpeedParticle : public engine::Behaviour {
public:
    engine::ParticleSystem* circle = nullptr;
    engine::ParticleSystem* explosion = nullptr;
    engine::GameObject* particlesObject = nullptr;
    float startSpeed = 5.0f;
    // True means the work is still to be done; the first LateUpdate clears it.
    bool oneTime = true;

protected:
    void LateUpdate() override;
};

class ExplosionsParticleSystemScaler : public engine::Behaviour {
public:
    float particlesScale = 1.0f;
    // Takes the value particlesScale has at Start; later changes to that field do not reach it.
    float oldScale = 0.0f;

protected:
    void Start() override { oldScale = particlesScale; }
};

class SetPositionAndRotation : public engine::Behaviour {
public:
    int amountToEmit = 0;
    engine::ParticleSystem* itsParticleSystem = nullptr;

    // Reads none of its arguments, so null is accepted.
    void EmitOnPositionAndRotation(engine::Transform* /*reference*/, bool /*position*/, bool /*rotation*/) {}
};

// The mandala shader's demo panel: each slider drives one material value and shows it.
class ShaderDemoControl : public engine::Behaviour {
public:
    engine::Slider* LayersSlider = nullptr;
    engine::Slider* TilingXSlider = nullptr;
    engine::Slider* TilingYSlider = nullptr;
    engine::Slider* OffsetXSlider = nullptr;
    engine::Slider* OffsetYSlider = nullptr;
    engine::Slider* RotShiftSlider = nullptr;
    engine::Slider* ScaleShiftSlider = nullptr;
    engine::Slider* DarkenSlider = nullptr;
    engine::Slider* GammaSlider = nullptr;
    engine::Slider* LightenSlider = nullptr;
    engine::Slider* DesaturationSlider = nullptr;
    engine::Text* LayersLabel = nullptr;
    engine::Text* TilingXLabel = nullptr;
    engine::Text* TilingYLabel = nullptr;
    engine::Text* OffsetXLabel = nullptr;
    engine::Text* OffsetYLabel = nullptr;
    engine::Text* RotShiftLabel = nullptr;
    engine::Text* ScaleShiftLabel = nullptr;
    engine::Text* DarkenLabel = nullptr;
    engine::Text* GammaLabel = nullptr;
    engine::Text* LightenLabel = nullptr;
    engine::Text* DesaturationLabel = nullptr;
    std::shared_ptr<engine::Material> DemoMandala;
    // Holds both axes because two sliders write one each and the material receives them as a pair.
    engine::Vector2 tiling{1.0f, 1.0f};
    engine::Vector2 offset{0.0f, 0.0f};

protected:
    void Start() override;
};

class SetTimeScale : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;

protected:
    // Sets the slider to 1, so that Update does not pick up a value left from an earlier use.
    void OnEnable() override;
    void Update() override;
};

class VideoController : public engine::Behaviour {
public:
    // Tested before each step of 1, so whole-number speeds stop exactly here.
    static constexpr float MAX_SPEED = 10.0f;
    engine::VideoPlayer* videoPlayer = nullptr;

    void VideoPlay();
    void VideoPause();
    void VideoMoveFast();
    void VideoMoveSlow();

protected:
    void Start() override;

private:
    // Needs a non-null videoPlayer, which Start checks before launching it.
    engine::Routine PrepareAndHold();
};

// F9 saves a picture of the screen named after the seconds since start-up.
class Screenshot : public engine::Behaviour {
public:
    // "<seconds>_Screenshot.png"
    static std::string FileName(float realtimeSinceStartup);

protected:
    void Update() override;
};

class SelfDestruct : public engine::Behaviour {
public:
    float selfdestruct_in = 4.0f;  // seconds; 0 keeps the object

protected:
    void Start() override;
};

class SphereDummyTest : public engine::Behaviour {
public:
    void DisableMe();
};

// An execution index a script can carry; nothing reads it.
struct ScriptExecutionAttribute {
    int executionIndex = 0;
};

class PlayerMovement : public engine::Behaviour {};

namespace Character {
class AE_ClonesCreator : public engine::Behaviour {};
}  // namespace Character

}  // namespace orvex
