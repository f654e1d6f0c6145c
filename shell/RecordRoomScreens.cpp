#include "shell/RecordRoomScreens.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Text.h"
#include "engine/vr/SnapDropZone.h"
#include "modes/Modifiers.h"
#include "online/server/Util_LeaderboardManager.h"
#include "online/views/Room_TVScreen.h"
#include "online/views/Util_RankItem.h"
#include "shell/LeaderboardPanelLayout.h"
#include "shell/MenuRoomModifiersPanel.h"
#include "shell/Room_SceneManager.h"
#include "shell/SceneKit.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"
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

using kit::Child;

// The song of the room's list at `index` as a record carries it; false when
// the library has no such song or it cannot be read.
bool FillRecord(Game_Track& record, std::size_t index)
{
    const auto& songs = OrvexsFinder::OrvexsList();
    if (index >= songs.size()) return false;
    auto chart = OrvexsFinder::GetFromCache(songs[index].Name);
    if (chart && !chart->IsInit) chart = DirectPlay::LoadNotInitChart(*chart);
    if (!chart) return false;
    DirectPlay::FillTrack(record, *chart, InfoProviderSettings::CurrentDifficultyS(), DirectPlay::IsBuiltIn(*chart));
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
        // The hand takes it by its disc.
        object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.3f, 0.005f, 0.3f));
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
    if (!sleeves.empty())
        sleeves.front()->StartCoroutine(FillSleevesOnceLoaded(engine::Handle<engine::GameObject>(&roomRoot)));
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
            object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
                std::make_shared<engine::Material>("Standard"));
        object->AddComponent<Util_InteractObjectHighlighter>()->interactable = prop;
    }
}

namespace {

engine::GameObject* Named(engine::GameObject& root, const std::string& name)
{
    engine::Transform* found = root.transform()->Find(name);
    return found ? found->gameObject() : nullptr;
}

void Put(engine::GameObject* object, const engine::Vector3& at)
{
    if (object) object->transform()->SetLocalPosition(at);
}

void Box(engine::GameObject* object, const engine::Vector3& size)
{
    if (!object) return;
    auto* box = object->GetComponent<engine::BoxCollider>();
    if (!box) box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
}

}  // namespace

void PlaceRecordRoomProps(engine::GameObject& roomRoot)
{
    using engine::Vector3;
    // Table high, below the hands at rest, so the laser's rays up to the
    // windows pass over them; an arm's length before the player.
    if (engine::GameObject* player = Named(roomRoot, "[RecordPlayer]")) {
        Put(player, Vector3(-0.7f, 0.65f, 0.8f));
        Put(Named(*player, "[Turntable]"), Vector3(0.0f, 0.05f, 0.0f));
        Put(Named(*player, "[Arm]"), Vector3(0.17f, 0.07f, 0.1f));
        Put(Named(*player, "[Needle]"), Vector3(0.17f, 0.07f, -0.05f));
        engine::GameObject* key = Named(*player, "[PlayButton]");
        Put(key, Vector3(0.17f, 0.06f, -0.15f));
        Box(key, Vector3(0.06f, 0.03f, 0.06f));
        Put(Named(*player, "[ButtonLabel]"), Vector3(0.17f, 0.1f, -0.15f));
        if (auto* button = key ? key->GetComponent<Room_RecordPlayer>() : nullptr)
            button->pointerActivatesUseAction = true;
    }
    // A sleeve is as large as its record, standing on its edge.
    float z = 0.6f;
    for (Game_VinylSleeve* sleeve : roomRoot.GetComponentsInChildren<Game_VinylSleeve>(true)) {
        Put(sleeve->gameObject(), Vector3(-1.15f, 0.7f, z));
        Box(sleeve->gameObject(), Vector3(0.02f, 0.31f, 0.31f));
        z -= 0.35f;
    }
    if (engine::GameObject* desk = Named(roomRoot, "[ConsoleDesk]")) {
        Put(desk, Vector3(0.7f, 0.65f, 0.8f));
        Put(Named(*desk, "[CartridgeSlot]"), Vector3(0.12f, 0.04f, 0.0f));
        engine::GameObject* console = Named(*desk, "[Console]");
        Box(console, Vector3(0.3f, 0.06f, 0.2f));
        for (const char* screen : {"[Screen Record]", "[Screen Cartridge]", "[Screen Ready]"})
            Put(Named(*desk, screen), Vector3(0.0f, 0.2f, 0.1f));
        Put(Named(*desk, "[ConsoleLabel]"), Vector3(-0.08f, 0.04f, -0.08f));
    }
}

void PlaceRecordRoomTVScreen(engine::GameObject& roomRoot, Util_SongFinder& finder)
{
    engine::GameObject* object = Child(&roomRoot, "[TVScreen]", false);
    object->transform()->SetLocalPosition(engine::Vector3(-1.8f, 1.7f, 2.2f));
    auto* tv = object->AddComponent<Room_TVScreen>();
    tv->m_leaderBoardInterface = finder.LeaderboardPanel
                                     ? finder.LeaderboardPanel->GetComponentInChildren<Util_LeaderboardInterface>(true)
                                     : nullptr;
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
        ModifierSelection::SetModifiersMode(mode == 1 ? Mode::Boxing : mode == 2 ? Mode::Challenge : Mode::Normal);
        Modifiers::SetActivePanel();
    };
    actions.setSubMode = [](int mode) { ModifierSelection::SetModfierSubMode(mode); };
    actions.save = [] {
        if (InfoProviderRecords* records = InfoProviderRecords::Current()) records->Save();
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
