#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Text;
class VideoPlayer;
}  // namespace engine

namespace orvex::Utils {

// The credits video: a cover hides the player until the video plays, so the
// screen never shows an empty frame.
class CreditsVideoPlayer : public engine::Behaviour {
public:
    static constexpr float COVER_DELAY = 0.3f;

    engine::VideoPlayer* videoPlayer = nullptr;
    engine::GameObject* videoPlayerCover = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepared();
    engine::Event<engine::VideoPlayer&>::Token m_prepared = 0;
};

// A count-down from startValue to 0, one a second, then "Finished" in the log.
class DummyCounterDown : public engine::Behaviour {
public:
    engine::Text* m_field = nullptr;
    int startValue = 3;

protected:
    void Start() override;

private:
    engine::Routine CountDown();
};

}  // namespace orvex::Utils
