/*
 * Shows and hides one panel, with a static route to the last instance started; before any Start
 * has run, ForcePanelOff does nothing.
 */
#include "ui/recordroom/Playlists.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"

namespace orvex::Utils {

void Playlists::Start()
{
    s_instance = this;
    engine::SceneSingletons::Register<Playlists>(&s_instance);
}

void Playlists::TogglePlayList()
{
    // Flips the panel's own active flag, so hiding by HideMe and toggling stay in step.
    if (panel) panel->SetActive(!panel->activeSelf());
}

void Playlists::HideMe()
{
    if (panel) panel->SetActive(false);
}

void Playlists::ForcePanelOff()
{
    if (s_instance) s_instance->HideMe();
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::Playlists);
