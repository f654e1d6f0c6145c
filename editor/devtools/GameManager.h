#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Text;
class GameObject;
}  // namespace engine

namespace orvex {

// The effect viewer: steps through effect templates by arrows, keys and clicks.
class GameManager : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> effects;
    int index_fx = 0;
    engine::Handle<engine::Text> text_fx_name;
    engine::Handle<engine::Camera> viewCamera;  // none: the main camera

    // "[n] name" of the current effect.
    std::string EffectLabel() const;
    void Step(int by);
    // Makes the current effect at a point; null without effects.
    engine::GameObject* MakeEffect(const engine::Vector3& at);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowName();
};

}  // namespace orvex
