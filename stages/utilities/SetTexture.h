/*
 * Declares a behaviour that hands three shared textures to a renderer's material at start.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace orvex {

class SetTexture : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> m_MainTexture;
    std::shared_ptr<engine::Texture> m_Normal;
    std::shared_ptr<engine::Texture> m_Metal;
    // When null, Start looks for one on the same object.
    engine::Renderer* m_Renderer = nullptr;

protected:
    void Start() override;
};

}  // namespace orvex
