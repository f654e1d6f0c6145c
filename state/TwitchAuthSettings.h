#pragma once

#include "engine/util/Json.h"

#include <string>

namespace orvex {

// The streamer's chat-bot credentials from the user's "twith.auth.bin". The
// game only reads the file. OauthKey is the user's secret: it is never
// written to a log or shown in clear.
struct TwitchAuthSettings {
    std::string Username;
    std::string Channel;
    std::string OauthKey;

    ORVEX_JSON_FIELDS(Username, Channel, OauthKey)

    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
