#include "shell/RecordRoomScreens.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "engine/vr/SnapDropZone.h"
#include "modes/Modifiers.h"
#include "online/server/Util_LeaderboardManager.h"
#include "online/views/LeaderboardPanelLayout.h"
#include "online/views/Room_TVScreen.h"
#include "online/views/Util_RankItem.h"
#include "shell/MenuRoomModifiersPanel.h"
#include "shell/Room_SceneManager.h"
#include "state/Game_InfoProvider.h"
#include "ui/recordroom/Game_VinylSleeve.h"
#include "ui/recordroom/Room_Console.h"
#include "ui/recordroom/Room_RecordPlayer.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/CreditsVideoPlayer.h"
#include "ui/widgets/InteractionHelpers.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true)
{
    engine::GameObject* child = engine::GameObject::CreateChild(parent, name);
    child->SetActive(active);
    return child;
}

// The song of the room's list at `index` as a record carries it; false when
// the library has no such song or it cannot be read.
bool FillRecord(Game_Track& record, std::size_t index)
{
    const auto& songs = OrvexsFinder::OrvexsList();
    if (index >= songs.size()) return false;
    auto chart = OrvexsFinder::GetFromCache(songs[index].Name);
    if (chart && !chart->IsInit) chart = DirectPlay::LoadNotInitChart(*chart);
    if (!chart) return false;
    DirectPlay::FillTrack(record, *chart, Game_InfoProvider::CurrentDifficultyS(), DirectPlay::IsBuiltIn(*chart));
    return true;
}

// One record per sleeve, from the library's song list. The list is the scan
// thread's until the scan ends, so a room that comes up while the library is
// still loading fills its sleeves once it is done.
void FillSleeves(engine::GameObject& roomRoot, bool zonesStarted)
{
    std::size_t index = 0;
    for (Game_VinylSleeve* sleeve : roomRoot.GetComponentsInChildren<Game_VinylSleeve>(true)) {
        auto* zone = sleeve->GetComponentInChildren<engine::SnapDropZone>(true);
        if (!zone) continue;
        // Filled before the record wakes, which names it after its song.
        engine::GameObject* object = Child(&roomRoot, "[Record " + std::to_string(index + 1) + "]", false);
        auto* track = object->AddComponent<Game_Track>();
        if (!FillRecord(*track, index++)) {
            engine::Object::Destroy(object);
            continue;
        }
        object->AddComponent<Game_Vinyl>()->isGrabbable = true;
        object->SetActive(true);
        // Snapped as the zone starts, once the sleeve listens to it; zones
        // that started before the library was there take it now.
        zone->defaultSnappedObject = engine::Handle<engine::GameObject>(object);
        if (zonesStarted && !zone->GetCurrentSnappedObject()) zone->ForceSnap(object);
    }
}

engine::Routine FillSleevesOnceLoaded(engine::Handle<engine::GameObject> roomRoot)
{
    co_await engine::WaitUntil{[] { return OrvexsFinder::IsLoadThreadFinished(); }};
    if (engine::GameObject* root = roomRoot.get()) FillSleeves(*root, true);
}

}  // namespace

void PlaceRecordRoomRecords(engine::GameObject& roomRoot)
{
    if (OrvexsFinder::IsLoadThreadFinished()) {
        FillSleeves(roomRoot, false);
        return;
    }
    auto sleeves = roomRoot.GetComponentsInChildren<Game_VinylSleeve>(true);
    if (!sleeves.empty()) sleeves.front()->StartCoroutine(FillSleevesOnceLoaded(engine::Handle<engine::GameObject>(&roomRoot)));
}

void PlaceRecordRoomPropFeedback(engine::GameObject& roomRoot)
{
    std::vector<engine::Interactable*> props;
    for (auto* player : roomRoot.GetComponentsInChildren<Room_RecordPlayer>(true)) props.push_back(player);
    for (auto* sleeve : roomRoot.GetComponentsInChildren<Game_VinylSleeve>(true)) props.push_back(sleeve);
    for (auto* console : roomRoot.GetComponentsInChildren<Room_Console>(true)) props.push_back(console);
    for (engine::Interactable* prop : props) {
        engine::GameObject* object = prop->gameObject();
        object->AddComponent<Util_InteractHaptics>()->interactable = prop;
        // A prop without a look of its own gets a plain one to light.
        if (!object->GetComponent<engine::Renderer>())
            object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Standard"));
        object->AddComponent<Util_InteractObjectHighlighter>()->interactable = prop;
    }
}

void PlaceRecordRoomTVScreen(engine::GameObject& roomRoot, Util_SongFinder& finder)
{
    engine::GameObject* object = Child(&roomRoot, "[TVScreen]", false);
    object->transform()->SetLocalPosition(engine::Vector3(-1.8f, 1.7f, 2.2f));
    auto* tv = object->AddComponent<Room_TVScreen>();
    tv->m_leaderBoardInterface =
        finder.LeaderboardPanel ? finder.LeaderboardPanel->GetComponentInChildren<Util_LeaderboardInterface>(true) : nullptr;
    tv->m_ranksContainer = Child(object, "[Ranks]");
    tv->m_rankEntriesParent = Child(tv->m_ranksContainer, "[Entries]");
    // The row as the board panels draw it, kept as an original to copy.
    tv->m_rankEntryPrefab = MakeRankRow(engine::GameObject::CreateTemplate("[TVRanks]"), "[TVRank]")->gameObject();
    engine::GameObject* user = Child(object, "[LoggedUser]");
    tv->m_loggedUserName = Child(user, "[Name]")->AddComponent<engine::Text>();
    tv->m_loggedUserScore = Child(user, "[Score]")->AddComponent<engine::Text>();
    tv->m_loggedUserRank = Child(user, "[Rank]")->AddComponent<engine::Text>();
    object->SetActive(true);
}

void PlaceRecordRoomModifiers(Util_SongFinder& finder)
{
    engine::GameObject* object = finder.SongsModifier;
    if (!object) return;
    const bool shown = object->activeSelf();
    object->SetActive(false);
    ModifierPanelActions actions;
    using Mode = OrvexSettings::ModifiersMode;
    actions.setMode = [](int mode) {
        Game_InfoProvider::SetModifiersMode(mode == 1 ? Mode::Boxing : mode == 2 ? Mode::Challenge : Mode::Normal);
        Modifiers::SetActivePanel();
    };
    actions.setSubMode = [](int mode) { Game_InfoProvider::SetModfierSubMode(mode); };
    actions.save = [] {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->Save();
    };
    BuildModifierRows(object, actions);
    // Beside the song finder, to the player's right.
    object->transform()->SetLocalPosition(engine::Vector3(1.4f, 1.4f, 1.6f));
    // A second press of the room menu's modifiers key shows the chosen mode's rows again.
    finder.modifiersSetActivePanel = [] { Modifiers::SetActivePanel(); };
    object->SetActive(shown);
}

void PlaceRecordRoomCreditsVideo(Room_SceneManager& room)
{
    // The window the room menu's credits key opens.
    engine::GameObject* screen = room.creditsAsset ? room.creditsAsset->targetWindow : nullptr;
    if (!screen) return;
    const bool shown = screen->activeSelf();
    screen->SetActive(false);
    engine::GameObject* object = Child(screen, "[CreditsVideo]");
    auto* video = object->AddComponent<engine::VideoPlayer>();
    video->clip = "Credits";
    video->playOnAwake = false;
    auto* player = object->AddComponent<Utils::CreditsVideoPlayer>();
    player->videoPlayer = video;
    player->videoPlayerCover = Child(object, "[Cover]");
    screen->SetActive(shown);
}

}  // namespace orvex
