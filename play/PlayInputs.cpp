/*
 * Keeps one shared set of play inputs for the whole process, puts it back to defaults on a runtime
 * reset or on request, and hands audio extraction to the serializer.
 */
#include "play/PlayInputs.h"

#include "charts/Serializer.h"
#include "engine/core/Runtime.h"

namespace orvex {

PlayInputs& PlayInputs::Current()
{
    static PlayInputs inputs;
    static bool registered = false;
    // The handler is registered once, on first use; registering on each call would pile up
    // handlers.
    if (!registered) {
        registered = true;
        engine::Runtime::AddResetHandler([] {
            inputs = PlayInputs{};
            readFromState = true;
        });
    }
    return inputs;
}

void PlayInputs::DefaultGetAudioClipFromZip(const std::string& zipPath, std::function<void(std::string)> callback)
{
    Serializer::GetAudioClipFromZip(
        zipPath, [callback = std::move(callback)](const std::string& path) { callback(path); }, false);
}

void PlayInputs::Reset()
{
    Current() = PlayInputs{};
    readFromState = true;
}

}  // namespace orvex
