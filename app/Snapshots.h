#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace orvex {

// What --screenshot does with each panel the menu job reaches: a PNG of the
// panel's canvas in `folder` (made when missing), named by the order the
// panels came in and the panel ("03-onboarding-height.png"; the song panel
// once the song is chosen adds "-chosen"). A picture that cannot be written
// is said on standard error once, and the run goes on.
std::function<void(const std::string& panel, engine::GameObject* view, bool chosen)>
PanelSnapshots(const std::string& folder);

// What --screenshot does once the song plays: from a second into the play,
// once a note has come within 6 m of the player while a wall is in view
// (from twenty seconds in a near note alone does, from thirty anything), a PNG
// of what the stage's main camera shows (its picture and image effects),
// "stage.png" in `folder`. Called once a frame; a picture that cannot be
// written is said on standard error, and the run goes on.
std::function<void()> StageSnapshot(const std::string& folder, double hz);

// The file name of the `index`th picture (from 1) of `panel`.
std::string SnapshotFileName(int index, const std::string& panel, bool chosen);

}  // namespace orvex
