#pragma once

namespace orvex {

class ControlNewsUpdates;

// The news panel's looks: fade groups on its panel, picture, loading sign and
// retry key, and a glitching image over the picture that flashes as each item
// shows. Called on the panel's objects before they wake.
void DressNewsPanelEffects(ControlNewsUpdates& news);

}  // namespace orvex
