#pragma once

namespace orvex {

// An execution index a script can carry; nothing reads it.
struct ScriptExecutionAttribute {
    int executionIndex = 0;
};

}  // namespace orvex
