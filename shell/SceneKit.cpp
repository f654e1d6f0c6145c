/*
 * Builds the small pieces that scenes are put together from: children, labels, keys and triggers.
 * Everything with a new object goes through the first Child, except Key, which leaves that to
 * VRKey::Make. Translated text goes through Localize, which attaches a helper to the text's own
 * object.
 */
#include "shell/SceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/LocalizationHelper.h"

namespace orvex::kit {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active)
{
    engine::GameObject* child =
        parent ? engine::GameObject::CreateChild(parent, name) : engine::GameObject::Create(name);
    child->SetActive(active);
    return child;
}

// The position is local, so moving the parent later carries the child along.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name, const engine::Vector3& local)
{
    engine::GameObject* child = Child(parent, name);
    child->transform()->SetLocalPosition(local);
    return child;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text)
{
    auto* label = Child(parent, name)->AddComponent<engine::Text>();
    label->setText(text);
    return label;
}

// Takes a string id where the overload above takes the text itself; the size argument is what
// tells the two apart.
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                    const std::string& stringId)
{
    engine::GameObject* object = Child(parent, name);
    object->AddComponent<engine::RectTransform>()->sizeDelta = size;
    auto* text = object->AddComponent<engine::Text>();
    text->fitToRect = true;
    text->alignment = engine::TextAlignment::Center;
    // With no id the text gets no helper, and the caller may set its content freely.
    if (!stringId.empty()) Localize(text, stringId);
    return text;
}

engine::Text* LabelAt(engine::GameObject* parent, const std::string& name, const engine::Vector3& local,
                      const std::string& text)
{
    auto* label = Child(parent, name, local)->AddComponent<engine::Text>();
    label->setText(text);
    return label;
}

// The text must not be null. Each call adds another helper, so call it once per text.
engine::Text* Localize(engine::Text* text, const std::string& stringId)
{
    auto* helper = text->gameObject()->AddComponent<LocalizationHelper>();
    helper->m_TextMeshUI = text;
    helper->StringID = stringId;
    return text;
}

// VRKey::Make is given the id as well, and Localize then ties the finished label to it.
VRKey Key(engine::GameObject* parent, const std::string& name, const std::string& stringId, std::function<void()> op)
{
    VRKey key = VRKey::Make(parent, name, stringId, std::move(op));
    Localize(key.label, stringId);
    return key;
}

engine::SphereCollider* Trigger(engine::GameObject* object, float radius)
{
    auto* collider = object->AddComponent<engine::SphereCollider>();
    collider->SetIsTrigger(true);
    collider->SetRadius(radius);
    return collider;
}

}  // namespace orvex::kit
