#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvex {

class MultiplayerPlayerSettings;

// The row the room panel's list copies for its cells: inactive, so only its
// copies take part.
engine::GameObject* BuildMultiplayerPlayerRowTemplate(engine::Transform* parent);

// The panel with every part in place, closed; for the room panel's scene.
MultiplayerPlayerSettings* BuildMultiplayerPlayerSettingsPanel(engine::Transform* parent);

}  // namespace orvex
