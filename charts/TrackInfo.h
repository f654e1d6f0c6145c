#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/util/Json.h"

namespace orvex {

// "track.data.json" of a song container: what a packaging tool knows of the
// song. The reader only uses `duration` ("m:ss", "mm:ss" or "h:mm:ss").
struct TrackInfo {
    std::string name;
    std::string artist;
    std::string duration;
    std::string coverImage;
    std::string audioFile;
    std::vector<std::string> supportedDifficulties;
    float bpm = 0;
    std::string mapper;
    ORVEX_JSON_FIELDS(name, artist, duration, coverImage, audioFile, supportedDifficulties, bpm, mapper)
};

}  // namespace orvex
