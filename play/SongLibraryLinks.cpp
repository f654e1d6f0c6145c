/*
 * Fills a play's inputs with the tutorial clip and with callbacks that forward to the song finder
 * and the serializer.
 */
#include "play/SongLibraryLinks.h"

#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "state/PlayInputs.h"

namespace orvex {

void LinkSongLibrary(PlayInputs& in)
{
    // Without a finder instance the clip already in the inputs stays; the callbacks below use
    // static functions and are set either way.
    if (OrvexsFinder::s_instance) in.tutorialClip = OrvexsFinder::s_instance->tutorialClip;
    in.NameCacheKey = [](const std::string& key) { return OrvexsFinder::GetNameCacheKey(key); };
    in.GetAudioFromCache = [](const std::string& key) { return OrvexsFinder::GetAudioFromCache(key); };
    in.GetAudioClipFromZip = [](const std::string& zipPath, std::function<void(std::string)> callback) {
        Serializer::GetAudioClipFromZip(
            zipPath, [callback = std::move(callback)](const std::string& path) { callback(path); }, false);
    };
}

}  // namespace orvex
