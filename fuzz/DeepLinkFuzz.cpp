// The message of a launch deep link: a record, or std::invalid_argument.

#include "fuzz/FuzzSupport.h"
#include "shell/Warn_SceneManager.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        (void)orvex::Warn_SceneManager::ParseMessage(std::string(orvex::fuzz::AsText(data, size)));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
