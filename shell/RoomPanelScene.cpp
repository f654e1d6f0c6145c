#include "shell/RoomPanelScene.h"

#include "shell/MenuRoomLayout.h"
#include "shell/RoomPlayerRowLayout.h"
#include "shell/SceneKit.h"

#include "charts/Game_Track_Kelvo.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "multiplayer/MultiplayerFavoritesController.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerPlayerSettings.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "online/views/LeaderboardManagementController.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
#include "ui/widgets/LaserClick.h"
#include "ui/widgets/VRKey.h"

#include <algorithm>
#include <memory>
#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Label;

using Panel = MultiplayerRoomController;

// The interface sound that says everyone in the room is ready.
constexpr int READY_ANNOUNCER_CLIP = 8;

void Icon(engine::GameObject* wrap, Panel::ModifierIcon& icon, const std::string& name)
{
    icon.icon = Child(wrap, name, false);
    icon.toolTip = Label(icon.icon.get(), "ToolTip");
}

// A "<" and ">" pair around the option's label.
engine::Text* Option(engine::GameObject* parent, const std::string& name, void (Panel::*step)(bool), Panel* panel)
{
    engine::GameObject* row = Child(parent, name);
    VRKey::Make(row, name + "(false)", "<", [panel, step] { (panel->*step)(false); });
    VRKey::Make(row, name + "(true)", ">", [panel, step] { (panel->*step)(true); });
    return Label(row, "Value");
}

// The rows' and the per-player panel's buttons take the laser like every
// menu key: a box to point at, and a use that clicks the button.
void LaserReachable(engine::GameObject* object, const engine::Vector3& size)
{
    for (engine::Button* button : object->GetComponentsInChildren<engine::Button>(true)) {
        engine::GameObject* key = button->gameObject();
        if (key->GetComponent<engine::Interactable>()) continue;
        key->AddComponent<engine::BoxCollider>()->SetSize(size);
        auto* interactable = key->AddComponent<engine::Interactable>();
        interactable->isUsable = true;
        interactable->pointerActivatesUseAction = true;
        key->AddComponent<LaserClick>();
    }
}

// The per-player panel's animator shows and hides it; nothing draws it here,
// so its keys take the laser only while the panel is open.
class PlayerSettingsKeys : public engine::Behaviour {
public:
    engine::Handle<MultiplayerPlayerSettings> settings;

protected:
    void LateUpdate() override
    {
        const bool open = settings && settings->Active();
        for (engine::Interactable* key : gameObject()->GetComponentsInChildren<engine::Interactable>(true)) {
            if (key->enabled() != open) key->SetEnabled(open);
            if (auto* box = key->gameObject()->GetComponent<engine::BoxCollider>(); box && box->enabled() != open)
                box->SetEnabled(open);
        }
    }
};

// What the room panel asks of the menu room's song selection (read through
// its scene slot, so a menu that is gone answers nothing) and of the
// interface sounds.
class RoomPanelMenuLinks : public RoomPanelMenu {
public:
    RoomPanelMenuLinks(engine::GameObject* board, engine::GameObject* songPanel, engine::GameObject* wrap)
        : m_board(board),
          m_songPanel(songPanel),
          m_wrap(wrap)
    {
    }

    Game_Track_Kelvo* SelectedTrack() const override
    {
        auto* m = SongSelectionManager::s_instance;
        return m ? m->SelectedGameTrack() : nullptr;
    }
    bool ForceStageExperienceOnPlay() const override
    {
        auto* m = SongSelectionManager::s_instance;
        return m && m->forceStageExperienceOnPlay;
    }
    void SetForceStageExperienceOnPlay(bool on) override
    {
        if (auto* m = SongSelectionManager::s_instance) m->forceStageExperienceOnPlay = on;
    }
    void SelectRoomSong(const Chart& chart) override
    {
        auto* m = SongSelectionManager::s_instance;
        if (!m) return;
        // The same song again (every refresh hands it over) keeps its loaded audio.
        Game_Track_Kelvo* selected = m->SelectedGameTrack();
        if (!selected || selected->m_name.empty() || selected->LeaderboardHash != chart.LeaderboardHash)
            m->SetSelectedGametrackData(chart, true);
        if (InfoProviderSession* info = InfoProviderSession::Current())
            m->SetTrackDifficulty(static_cast<int>(info->CurrentDifficulty));
        m->UpdateSpinModeFromMultiplayer();
        m->UpdateSpiralModeFromMultiplayer();
    }
    void PlayPreviewAudio() override
    {
        if (auto* m = SongSelectionManager::s_instance) m->PlayPreviewAudio(false);
    }
    void StopPreviewAudio() override
    {
        if (auto* m = SongSelectionManager::s_instance) m->StopPreviewAudio();
    }
    void AskHostChange() override
    {
        if (auto* m = SongSelectionManager::s_instance) m->OpenPromptPanel(2);
    }
    // The menu has one board panel, standing in the song panel. The room
    // panel shows it beside the room's song: it then stands in the panel's
    // board wrap (the song panel is hidden while the room shows, and so is
    // all it holds), and it goes back to the song panel when the room hides it,
    // so the song panel keeps its board.
    void ShowLeaderboard(bool shown) override
    {
        engine::GameObject* b = m_board.get();
        engine::GameObject* place = shown ? m_wrap.get() : m_songPanel.get();
        // Nothing moves while the menu is being taken down.
        if (!b || !place || b->destroyRequested() || place->destroyRequested()) return;
        if (b->transform()->parent() == place->transform()) return;
        b->transform()->SetParent(place->transform(), false);
    }
    void QueryLeaderboard() override
    {
        auto* m = SongSelectionManager::s_instance;
        if (m && m->tryGetLeaderboardFromServer) m->tryGetLeaderboardFromServer();
    }
    void PlayReadyAnnouncer() override
    {
        if (InfoProviderSettings::AnnouncerVoice() <= 0) return;
        if (auto* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(READY_ANNOUNCER_CLIP);
    }

private:
    engine::Handle<engine::GameObject> m_board;
    engine::Handle<engine::GameObject> m_songPanel;
    engine::Handle<engine::GameObject> m_wrap;
};

void LinkMenu(SongSelectionManager* menu, MultiplayerRoomController* panel)
{
    engine::GameObject* songPanel = menu->songSelectionPanel;
    auto* board = songPanel ? songPanel->GetComponentInChildren<LeaderboardManagementController>(true) : nullptr;
    panel->menu = std::make_shared<RoomPanelMenuLinks>(board ? board->gameObject() : nullptr, songPanel,
                                                       panel->leaderboardWrap.get());
    // The prompt hides the panel while it asks, so the panel is reached by its handle.
    menu->onHostChangeAccepted = [panel = engine::Handle<MultiplayerRoomController>(panel)] {
        if (MultiplayerRoomController* p = panel.get()) p->ChangeCurrentRoomHost();
    };
}

}  // namespace

MultiplayerRoomController* BuildRoomPanel(SongSelectionManager* menu)
{
    engine::GameObject* view = menu->multiplayerRoomPanel;
    engine::GameObject* root = Child(view, "MultiplayerRoomController");
    auto* panel = root->AddComponent<MultiplayerRoomController>();

    panel->roomTitleField = Label(root, "RoomTitle");
    panel->loadingLabel = Label(root, "Loading", LocalisedText::GetString("labelLoading"));
    panel->preloader = Child(root, "Preloader");

    // The song.
    engine::GameObject* song = Child(root, "SongWrap", false);
    panel->songWrap = song;
    panel->songNameField = Label(song, "SongName");
    panel->modeField = Label(song, "Mode");
    panel->difficultyField = Label(song, "Difficulty");
    panel->coverImage = Child(song, "Cover")->AddComponent<engine::RawImage>();
    panel->experienceLabel =
        Label(song, "ExperienceLabel", LocalisedText::GetString("labelPlayOnItsStage"))->gameObject();
    panel->experienceLabel->SetActive(false);
    engine::GameObject* icons = Child(song, "IconsWrap");
    panel->iconsWrap = icons;
    const std::pair<Panel::ModifierIcon Panel::*, const char*> iconNames[] = {
        {&Panel::accuracyIcon, "AccuracyIcon"},
        {&Panel::forceIcon, "ForceIcon"},
        {&Panel::colliderSizeIcon, "ColliderSizeIcon"},
        {&Panel::haloIcon, "HaloIcon"},
        {&Panel::noFailIcon, "NoFailIcon"},
        {&Panel::njsIcon, "NjsIcon"},
        {&Panel::noteSizeIcon, "NoteSizeIcon"},
        {&Panel::obstaclesIcon, "ObstaclesIcon"},
        {&Panel::lifeIcon, "LifeIcon"},
        {&Panel::rainbowIcon, "RainbowIcon"},
        {&Panel::gridScaleIcon, "GridScaleIcon"},
        {&Panel::vanishIcon, "VanishIcon"},
        {&Panel::spinModeIcon, "SpinModeIcon"},
        {&Panel::spinIntensityIcon, "SpinIntensityIcon"},
        {&Panel::spiralIntensityIcon, "SpiralIntensityIcon"},
        {&Panel::rhythmModeIcon, "RhythmModeIcon"},
    };
    for (const auto& [member, name] : iconNames) Icon(icons, panel->*member, name);
    auto* favorites = Child(song, "Favorites")->AddComponent<MultiplayerFavoritesController>();
    favorites->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.43f, 0.0f));
    VRKey::Make(favorites->gameObject(), "ToggleFavorite", "Favorite", [favorites] { favorites->ToggleFavorite(); });
    panel->favoritesController = favorites;
    panel->noSongSelectedView =
        Label(root, "NoSongSelected", LocalisedText::GetString("labelMultNoSongSelected"))->gameObject();
    panel->noSongSelectedView->SetActive(false);
    panel->leaderboardWrap = Child(root, "LeaderboardWrap", false);

    // The host's keys: its start keys (the menu's play key among them) or the
    // wait message while a song plays; visibility and its settings.
    // Each group of keys lays its keys out from the panel's top left, so the
    // groups stand in rows of their own below the panel's own keys.
    engine::GameObject* owner = Child(root, "OwnerButtons", false);
    owner->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.15f, 0.0f));
    panel->ownerButtons = owner;
    engine::GameObject* start = Child(owner, "OwnerStartButtons");
    start->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.14f, 0.0f));
    panel->ownerStartButtons = start;
    if (engine::Transform* play = view->transform()->Find("MultiplayerRoomPlayButtonAction")) {
        play->SetParent(start->transform(), false);
        panel->playButton = play->gameObject();
    }
    panel->waitForSongMessage =
        Label(owner, "WaitForSong", LocalisedText::GetString("labelMultWaitSong"))->gameObject();
    panel->waitForSongMessage->SetActive(false);
    VRKey access = VRKey::Make(owner, "ToggleRoomAccessLevel", "", [panel] { panel->ToggleRoomAccessLevel(); });
    panel->accessLevelLabel = access.label;
    panel->PublicIcon = Child(access.object, "PublicIcon");
    panel->PrivateIcon = Child(access.object, "PrivateIcon", false);
    VRKey hostSettings = VRKey::Make(owner, "ToggleHostSettings", "Host", [panel] { panel->ToggleHostSettings(); });
    panel->hostSettingOn = Child(hostSettings.object, "On", false);
    panel->hostSettingOff = Child(hostSettings.object, "Off");

    // The players' keys.
    engine::GameObject* players = Child(root, "PlayerButtons", false);
    players->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.29f, 0.0f));
    panel->playerButtons = players;
    VRKey ready = VRKey::Make(players, "TogglePlayerReadyState", "", [panel] { panel->TogglePlayerReadyState(); });
    panel->readyButton = ready.object;
    panel->readyButtonLabel = ready.label;

    // Wins (or the host's settings in their place), and the time left.
    panel->winsTitleField = Label(root, "WinsTitle", LocalisedText::GetString("labelWins"));
    panel->timeLeftField = Label(root, "TimeLeft");
    panel->winsField = Child(root, "WinsField");
    panel->hostSettingsWrap = Child(root, "HostSettings", false);

    // The local voice options.
    // The voice options: a column of "<" ">" pairs on the panel's right half.
    engine::GameObject* options = Child(root, "VoiceOptions");
    options->transform()->SetLocalPosition(engine::Vector3(1.2f, -0.15f, 0.0f));
    panel->pushToTalkLabel = Option(options, "OnPushToTalkChange", &Panel::OnPushToTalkChange, panel);
    panel->voiceChatLabel = Option(options, "OnVoiceChatChange", &Panel::OnVoiceChatChange, panel);
    panel->voiceChatFadeLabel = Option(options, "OnVoiceChatFadeChange", &Panel::OnVoiceChatFadeChange, panel);
    panel->announcerLabel = Option(options, "OnAnnoucerChange", &Panel::OnAnnoucerChange, panel);
    for (std::size_t i = 0; i < options->transform()->childCount(); ++i)
        options->transform()->GetChild(i)->SetLocalPosition(
            engine::Vector3(0.0f, -0.14f * static_cast<float>(i), 0.0f));
    const std::pair<engine::Handle<engine::Text>&, std::string> shown[] = {
        {panel->pushToTalkLabel,
         Panel::PushToTalkLabels()[static_cast<std::size_t>(std::clamp(InfoProviderSettings::PushToTalk(), 0, 4))]},
        {panel->voiceChatLabel,
         Panel::VoiceChatLabels()[static_cast<std::size_t>(std::clamp(InfoProviderSettings::VoiceChat(), 0, 1))]},
        {panel->voiceChatFadeLabel, Panel::VoiceChatFadeLabels()[static_cast<std::size_t>(
                                        std::clamp(InfoProviderSettings::MusicFadeForVoiceChatEnabled(), 0, 2))]},
        {panel->announcerLabel,
         Panel::AnnouncerLabels()[static_cast<std::size_t>(std::clamp(InfoProviderSettings::AnnouncerVoice(), 0, 1))]},
    };
    for (const auto& [label, key] : shown) label->setText(LocalisedText::GetString(key));

    // The players, one recycled row each.
    // The rows are drawn in tenths of a row's length, scaled to the panel's
    // left half below the song; their keys get the laser's parts as each
    // cell is made (the menu's layout would otherwise line the template's keys up).
    engine::GameObject* listObject = Child(root, "PlayersList");
    listObject->transform()->SetLocalPosition(engine::Vector3(-0.95f, -0.1f, 0.0f));
    listObject->transform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
    listObject->AddComponent<engine::RectTransform>();
    auto* list = listObject->AddComponent<engine::RecycledList>();
    engine::GameObject* row = BuildMultiplayerPlayerRowTemplate(listObject->transform());
    row->SetActive(false);
    list->cellTemplate = row;
    list->cellFactory = [row = engine::Handle<engine::GameObject>(row)]() -> engine::GameObject* {
        if (!row) return nullptr;
        engine::GameObject* cell = engine::Object::Instantiate(row.get());
        LaserReachable(cell, engine::Vector3(0.28f, 0.5f, 0.1f));
        cell->SetActive(true);
        return cell;
    };
    list->cellSize = 0.6f;
    list->viewportSize = 3.0f;
    panel->playersList = list;
    // The per-player panel stands left of the room panel; its ban prompt
    // below its keys.
    MultiplayerPlayerSettings* settings = BuildMultiplayerPlayerSettingsPanel(root->transform());
    settings->transform()->SetLocalPosition(engine::Vector3(2.0f * MENU_PANEL_LEFT - 0.15f, 0.0f, 0.0f));
    if (engine::Transform* confirm = settings->transform()->Find("ConfirmBan"))
        confirm->SetLocalPosition(engine::Vector3(0.0f, -0.35f, 0.0f));
    LaserReachable(settings->gameObject(), engine::Vector3(0.3f, 0.1f, 0.02f));
    settings->gameObject()->AddComponent<PlayerSettingsKeys>()->settings = settings;
    panel->playerSettings = settings;

    LinkMenu(menu, panel);
    return panel;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PlayerSettingsKeys);
