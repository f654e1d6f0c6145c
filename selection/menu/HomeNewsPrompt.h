#pragma once

namespace orvex {

class InfoProviderSession;

// The news panel as the home menu sees it. The panel belongs to the online
// services above the menu, so the scene's builder hands the menu controller
// one of these where it places the panel beside the home panel.
class NewsPrompt {
public:
    virtual ~NewsPrompt() = default;
    // A news panel stands in the scene that is up.
    virtual bool PanelInScene() const = 0;
    // Tells it to open in front of the player instead of the home panel.
    virtual void ForceOpen() = 0;
};

// On the first entry into the menu of a process, a due news prompt opens the
// news panel in front of the player instead of the home panel; its Continue
// opens the home panel afterwards. True when the panel was told to open.
bool ForceNewsPromptOpen(const InfoProviderSession* session, NewsPrompt* prompt);

}  // namespace orvex
