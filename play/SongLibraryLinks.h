#pragma once

namespace orvex {

struct PlayInputs;

// Links a play's inputs to the song library and the container reader: the
// tutorial's clip, the cache key and the cached clip of a built-in song, and
// the extraction of a custom song's audio (inline, on the main thread).
void LinkSongLibrary(PlayInputs& in);

}  // namespace orvex
