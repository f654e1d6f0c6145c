#pragma once

namespace engine {
class GameObject;
}

namespace Util::Controller {

class PracticePanelController;

// Builds the practice panel under `parent` (best while the parent is hidden:
// the panel opens when it is shown): the three sliders, each a 2D slider
// with a grabbable 3D one, their texts and fills, the speed keys, the loop
// switch and the preview key with its audio source.
PracticePanelController* MakePracticePanel(engine::GameObject* parent, bool isSongSelection);

}  // namespace Util::Controller
