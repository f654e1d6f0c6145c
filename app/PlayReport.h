#pragma once

namespace orvex {

// The runner's console report of a play: a progress line every ten seconds
// of song time while a song plays, and, when the results scene loads, what
// it shows (score, longest combo, notes hit, hit shares, best score).
void InstallPlayReport();

}  // namespace orvex
