/*
 * Hands the engine's hook macro a check that `s_menu` is set.
 */
#include "multiplayer/AvatarMenuHost.h"

#include "engine/core/CensusEntry.h"

ENGINE_HOOK("AvatarMenuHost::s_menu", orvex::AvatarMenuHost::s_menu != nullptr);
