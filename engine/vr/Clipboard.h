#pragma once

#include <string>

namespace engine {

// The system clipboard's text. Headless it lives in memory for the process;
// safe to use from any thread.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
    static void Clear() { SetText(std::string()); }
};

}  // namespace engine
