/*
 * Exposes playback calls without arguments for a video player held by plain pointer, which is null
 * until something assigns it.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class VideoPlayer;
}  // namespace engine

namespace orvex {

class VideoController : public engine::Behaviour {
public:
    static constexpr float MAX_SPEED = 10.0f;
    engine::VideoPlayer* videoPlayer = nullptr;

    void VideoPlay();
    void VideoPause();
    void VideoMoveFast();
    void VideoMoveSlow();

protected:
    void Start() override;

private:
    engine::Routine PrepareAndHold();
};

}  // namespace orvex
