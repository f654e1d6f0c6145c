/*
 * Connects the news panel to the menu room: builds the panel's objects, installs the object that
 * answers its links, and lets the home menu ask for the panel. PlacePanel installs the links
 * first, then assembles and dresses the panel while its root is inactive, and wakes it at the end.
 * Apart from the two imports, which call static functions, the link methods look up the scene's
 * controllers at the moment of the call, so a changed scene is picked up and a missing controller
 * gives an empty answer or no action.
 */
#include "shell/NewsPanelLinks.h"

#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "online/ControlNewsUpdates.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/NewsPanelEffects.h"

namespace orvex {

namespace {

// Asks the panel of the scene that is up at the time: a scene change clears
// the panel's instance, and a later menu must not open the one before it.
class ScenePanelPrompt : public NewsPrompt {
public:
    // Nothing is cached, so the answer turns false as soon as the static instance is cleared.
    bool PanelInScene() const override { return ControlNewsUpdates::s_instance != nullptr; }
    void ForceOpen() override { ControlNewsUpdates::ForceNewsOpen = true; }
};

}  // namespace

NewsPrompt* NewsPanelLinks::Prompt()
{
    // Built on the first call and kept until the program ends, so the caller gets a pointer it
    // does not own and must not delete.
    static ScenePanelPrompt prompt;
    return &prompt;
}

void NewsPanelLinks::Install()
{
    // One function-local object, so a repeated Install, as from a second PlacePanel, points
    // menuLinks at the same address again.
    static NewsPanelLinks links;
    ControlNewsUpdates::menuLinks = &links;
}

ControlNewsUpdates* NewsPanelLinks::PlacePanel()
{
    Install();
    auto* root = engine::GameObject::Create("[NewsUpdates]");
    // Its fields are set before it wakes.
    root->SetActive(false);
    auto* news = root->AddComponent<ControlNewsUpdates>();
    auto child = [root](const char* name) { return engine::GameObject::CreateChild(root, name); };
    news->panel = child("NewsPanel");
    // Takes news by reference and reads news->panel at the call, so the panel must be assigned
    // first. Parts made here hide with the panel; those made by child sit beside it under the
    // root.
    auto part = [&news](const char* name) { return engine::GameObject::CreateChild(news->panel, name); };
    news->noticeText = part("NoticeText")->AddComponent<engine::Text>();
    news->versionText = part("VersionText")->AddComponent<engine::Text>();
    news->counterText = part("CounterText")->AddComponent<engine::Text>();
    news->noticeImage = part("NoticeImage")->AddComponent<engine::RawImage>();
    news->playButton = part("PlayButton");
    news->tryButton = part("TryButton");
    news->visitButton = part("VisitButton");
    news->addProfileButton = part("AddProfileButton");
    news->addPlaylistButton = part("AddPlaylistButton");
    news->loadingSign = child("LoadingSign");
    news->retryButton = child("RetryButton");
    news->continueButton = child("ContinueButton");
    news->restPosition = {0.0f, 1.6f, 2.4f};
    news->frontPosition = {0.0f, 1.5f, 1.2f};
    // Needs the panel, picture, sign and retry key in place: a null one is passed over, and
    // without the picture no glitch image is made.
    DressNewsPanelEffects(*news);
    root->SetActive(true);
    return news;
}

bool NewsPanelLinks::HomePanelShown() const
{
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    return menu && menu->homePanel && menu->homePanel->activeInHierarchy();
}

void NewsPanelLinks::OpenHomeMenu()
{
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->OpenHomeMenu();
}

void NewsPanelLinks::OpenSongSelectionMenuNoMultiplayer()
{
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->OpenSongSelectionMenuNoMultiplayer(false);
}

// A notice's "Multiplayer" link opens the menu's lobby, as its lobby key does.
void NewsPanelLinks::OpenMultiplayerLobby()
{
    if (SongSelectionManager* menu = SongSelectionManager::s_instance) menu->OpenMultiplayerLobbyMenu();
}

std::vector<std::string> NewsPanelLinks::MusicPackNames() const
{
    // A name's position here is its pack's position in PackList(); with no provider the list is
    // empty.
    std::vector<std::string> names;
    if (const PacksProvider* packs = PacksProvider::s_instance)
        for (const PackModel& pack : packs->PackList()) names.push_back(pack.packPanelName);
    return names;
}

void NewsPanelLinks::OpenMusicPack(std::size_t index)
{
    if (PacksProvider* packs = PacksProvider::s_instance) packs->OnItemClicked(static_cast<int>(index));
}

bool NewsPanelLinks::SongListHasContent() const
{
    const SongsProvider* songs = SongsProvider::s_instance;
    return songs && !songs->FilterList().empty();
}

void NewsPanelLinks::ClickFirstSong()
{
    if (SongsProvider* songs = SongsProvider::s_instance) songs->OnItemClicked(0);
}

std::vector<std::string> NewsPanelLinks::DefaultProfileNames() const
{
    std::vector<std::string> names;
    if (const ProfilesManagementController* profiles = ProfilesManagementController::s_instance) {
        std::vector<ModifiersProfile> defaults;
        profiles->GetDefaultProfile(defaults);
        // A profile without a name adds an empty string rather than being skipped, so positions
        // stay in step with GetDefaultProfile's list.
        for (const ModifiersProfile& profile : defaults) names.push_back(profile.Name.value_or(""));
    }
    return names;
}

void NewsPanelLinks::ClickDefaultProfile(std::size_t index)
{
    if (ProfilesManagementController* profiles = ProfilesManagementController::s_instance)
        profiles->Interface__OnDefaultProfileClick(static_cast<int>(index));
}

void NewsPanelLinks::ImportProfile(const std::string& text)
{
    ProfilesManagementController::TryParsinFromStringSingle(text);
}

void NewsPanelLinks::ImportPlaylist(const std::string& text)
{
    PlaylistManagementController::TryParsinFromStringSingle(text);
}

}  // namespace orvex
