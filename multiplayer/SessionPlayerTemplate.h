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

// Registers the badge's custom type and the template with the room
// service's scene layer (the template is made once per engine run). False
// with the in-process stand-in, which makes no objects. The menu's lobby
// calls it before it makes the local player.
bool RegisterSessionPlayerTemplate();

}  // namespace orvex
