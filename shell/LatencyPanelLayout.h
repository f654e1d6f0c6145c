#pragma once

namespace engine {
class GameObject;
}
namespace orvex {
class Game_PauseMenu;
}

namespace Util::Controller {

class LatencyPanelController;

// The latency panel under `parent` (a settings page): the timing bar, the
// three dots, the offset's slider, its toolkit slider and label, and the
// tick, storing through `menu`.
LatencyPanelController* MakeLatencyPanel(engine::GameObject* parent, orvex::Game_PauseMenu* menu);

}  // namespace Util::Controller
