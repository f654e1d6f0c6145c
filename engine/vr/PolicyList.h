#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// A list of tags that decides which objects a trigger zone or interactor
// reacts to. With `Include` only objects whose tag is listed count; with
// `Ignore` the listed tags are left out.
class PolicyList : public Component {
public:
    enum class Operation { Ignore, Include };

    Operation operation = Operation::Ignore;
    std::vector<std::string> identifiers;

    // True when `obj` should be left alone under `list`. No list (or no
    // object) ignores nothing, so a component without a policy sees everything.
    static bool Check(const GameObject* obj, const PolicyList* list);

    PolicyList() = default;
};

}  // namespace engine
