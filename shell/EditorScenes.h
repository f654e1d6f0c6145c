#pragma once

namespace orvex {

// The chart editor's two scenes: the start form "Editor Start" and the
// editor "Editor".
inline constexpr const char* EDITOR_START_SCENE = "Editor Start";
inline constexpr const char* EDITOR_SCENE = "Editor";

void RegisterEditorScenes();

}  // namespace orvex
