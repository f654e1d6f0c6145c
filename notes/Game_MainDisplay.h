#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace orvex {

class PlayDriverView;

// The song-name panel of the stage: "<song> by <author>" once the play starts.
class Game_MainDisplay : public engine::Behaviour {
public:
    PlayDriverView* m_gameManager = nullptr;
    engine::Text* m_trackName = nullptr;
    engine::Image* m_cover = nullptr;

protected:
    void Start() override;
};

}  // namespace orvex
