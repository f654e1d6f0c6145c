#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class FitnessWatch;
class Image;
class Sprite;
}  // namespace engine

namespace orvex {

// The fitness overlay's logo on its watch, flipped while the overlay's hand
// state is 2 (after left 0 and right 1) so that it reads the right way round.
class YURLogoImageFlip : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> m_sprite;
    std::shared_ptr<engine::Sprite> m_sprite_flipped;
    engine::Handle<engine::FitnessWatch> m_watch;
    engine::Image* m_image = nullptr;

    static constexpr int FLIPPED_HAND_STATE = 2;

protected:
    void Awake() override;
    void OnEnable() override { Flip(); }
    void OnDestroy() override;

private:
    void Flip();
    std::uint64_t m_token = 0;
};

}  // namespace orvex
