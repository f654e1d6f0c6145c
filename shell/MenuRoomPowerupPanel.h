#pragma once

namespace orvex {

class SongSelectionManager;

// The room's power-up settings beside the room panel: the host's mode keys,
// the boosts and attacks tabs with their tiles, the host-only warning, the
// key to the multiplayer settings page and, under the warning, the
// incompatible-modifiers slide-in (slid out). The room panel must exist on
// `menu` already; call before the room is laid out.
void BuildPowerupSettingsPanel(SongSelectionManager* menu);

}  // namespace orvex
