#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

// The networked template "OrvexSessionPlayer": the session player with its
// statistics, avatar stream (head and hands, the name tag on the head), badge
// stream, head audio, voice view and personal-space volumes. Kept across
// scene loads.
engine::GameObject* MakeSessionPlayerTemplate();

// Registers the template with the room service's scene layer (once a
// process: later calls hand back the same one) and the badge's custom type.
// Nothing with the in-process stand-in, which makes no objects.
bool RegisterSessionPlayerTemplate();

}  // namespace orvex
