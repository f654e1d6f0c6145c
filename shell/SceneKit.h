#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/widgets/VRKey.h"

namespace engine {
class GameObject;
class SphereCollider;
class Text;
}  // namespace engine

// The few pieces every scene builder is made of, written once so that a
// label or a key looks and behaves the same in every room and stage.
namespace orvex::kit {

// A child of `parent` (a root when `parent` is null), keeping its local
// place; hidden from the start when `active` is false.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true);
// A child standing at `local` in its parent's space.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, const engine::Vector3& local);

// A plain text child, showing `text`.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text = "");
// A centred text that fits a rect of `size` (metres) in a canvas, showing
// the string `stringId` in the player's language when one is given.
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                    const std::string& stringId = "");

// A plain text child standing at `local`, showing `text`.
engine::Text* LabelAt(engine::GameObject* parent, const std::string& name, const engine::Vector3& local,
                      const std::string& text = "");

// Keeps `text` showing the string `stringId` in the player's language, also
// after the language changes.
engine::Text* Localize(engine::Text* text, const std::string& stringId);

// A menu key whose label is the string `stringId` in the player's language.
VRKey Key(engine::GameObject* parent, const std::string& name, const std::string& stringId, std::function<void()> op);

// A sphere trigger on `object`, which touches without pushing.
engine::SphereCollider* Trigger(engine::GameObject* object, float radius);

}  // namespace orvex::kit
