#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

class MenuKeyLook;

// The cell of one modifier row of the profiles panel: the modifier's label,
// the chosen value's label and its points, a border while the value is not
// the neutral one, and whether the row can be stepped (spin and spiral shut
// each other out).
class ModifierRowCell : public engine::Behaviour {
public:
    engine::Text* nameLabel = nullptr;
    engine::Text* valueLabel = nullptr;
    engine::Text* valueTextLabel = nullptr;
    engine::GameObject* border = nullptr;
    MenuKeyLook* keyLook = nullptr;  // the row's key, greyed and out of the laser's reach while disabled

    // What the cell shows: label ids and the points text.
    std::string nameId;
    std::string valueNameId;
    std::string valueText;
    bool modified = false;
    bool interactable = true;

    void SetModifiersTextValues(const std::string& name, const std::string& valueName, const std::string& text);
    void SetModified();
    void SetUnmodified();
    // A disabled row looks disabled: its key is greyed and its border hidden,
    // and the modified flag is kept so that enabling brings the border back.
    void SetInteractable(bool value);
};

// One summary icon of a custom profile's home: a modifier that is on, with
// its value's label; the gameplay-type icons carry no value.
class CustomProfileModifierIcon : public engine::Behaviour {
public:
    engine::Text* nameLabel = nullptr;
    engine::Text* valueLabel = nullptr;
    std::string nameId;
    std::string valueNameId;

    void SetModifiersTextValues(const std::string& name, const std::string& valueName);
};

}  // namespace orvex
