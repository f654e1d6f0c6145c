#pragma once

namespace orvex::Versus::VoIP {

// The voice codec of the versus mode; encoding is not part of this build.
class SpeexCodex {};

}  // namespace orvex::Versus::VoIP
