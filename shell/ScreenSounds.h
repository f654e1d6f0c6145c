#pragma once

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace orvex {

// Keeps a screen's interface source at the interface volume each time the
// screen opens.
void KeepInterfaceVolume(engine::GameObject* screen);

// The title screen's music under `parent`: our intro once, then our loop,
// faded in as the screen opens. The title is the one menu screen without
// music of its own; its start fades this out.
engine::AudioSource* BuildTitleMusic(engine::GameObject* parent);

}  // namespace orvex
