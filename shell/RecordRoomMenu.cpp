/*
 * Builds the record-player room's menu from code and hands the parts to the Room_SceneManager,
 * then supplies the song records the room plays from. BuildRecordRoomMenu lays out the keys, binds
 * each to an operation of the room, the mods menu or the playlists, and fills the room's fields
 * with the windows, controllers and pointers. BuildRoomTracks makes a provider without records,
 * and RoomTrack creates and fills them on demand, so the provider has to exist first. The key
 * callbacks hold plain pointers, so the objects they call must outlive the keys.
 */
#include "shell/RecordRoomMenu.h"

#include "chartdata/Chart.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/Game_TrackProvider.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "rig/AudioPeer.h"
#include "rig/helpers/Util_PositionRewindCustom.h"
#include "shell/Room_SceneManager.h"
#include "shell/SceneKit.h"
#include "shell/Util_ModsAdmin.h"
#include "state/InfoProviderSettings.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRKey.h"

#include <functional>
#include <string>

namespace orvex {

namespace {

using kit::Child;

using Mode = OrvexSettings::ModifiersMode;

// Keys stand in rows of four, 0.35 m apart, from the menu's top left, so
// the laser tells each from its neighbours.
class KeyRows {
public:
    explicit KeyRows(engine::GameObject* parent) : m_parent(parent) {}
    engine::GameObject* Add(const std::string& name, const std::string& label, std::function<void()> op)
    {
        VRKey key = VRKey::Make(m_parent, name, label, std::move(op));
        // The count gives the column by remainder and the row by whole division. The sixth key has
        // m_count 5, so column 1 and row 1: x = -0.525 + 0.35 = -0.175 and y = 0.45 - 0.15 = 0.30.
        const float x = -0.525f + 0.35f * static_cast<float>(m_count % 4);
        const float y = 0.45f - 0.15f * static_cast<float>(m_count / 4);
        key.object->transform()->SetLocalPosition({x, y, 0.0f});
        ++m_count;
        return key.object;
    }

private:
    engine::GameObject* m_parent;
    int m_count = 0;
};

// A window key: its on-key opens the window, its off-key (on the window)
// closes it; both go through the room's operation.
Util_TwoStageButton* WindowKey(KeyRows& keys, engine::GameObject& menu, const std::string& name,
                               std::function<void()> op)
{
    auto* button = Child(&menu, "[" + name + "Button]")->AddComponent<Util_TwoStageButton>();
    button->targetWindow = Child(&menu, "[" + name + "Window]");
    button->targetWindow->transform()->SetLocalPosition({0.0f, -0.4f, -0.05f});
    // The operation is copied here, not moved, because the closing key below needs it too. Only
    // this key takes a place in the rows; the closing key lies on the window and is hidden with
    // it.
    button->onButton = keys.Add(name + "FromRoomMenu", name, op);
    button->offButton = VRKey::Make(button->targetWindow, "Close" + name, "Close", op).object;
    // Hidden before the keys are matched, so that they are matched to a closed window.
    button->targetWindow->SetActive(false);
    button->MatchKeysToWindow();
    return button;
}

// The welcome, safety and water-break notices of this room.
void BuildRecordRoomNotices(engine::GameObject& roomMenu)
{
    auto* object = Child(&roomMenu, "[SafetyWelcome]");
    object->transform()->SetLocalPosition({0.0f, 0.0f, -0.1f});
    auto* notices = object->AddComponent<SafetyWelcomeController>();
    // Makes a layer and hides it at once, so no notice is showing when the menu has been built.
    auto layer = [object](const char* name) {
        auto* go = Child(object, name);
        go->SetActive(false);
        return go;
    };
    notices->backgroundLayer = layer("Background");
    notices->welcomeLayer = layer("Welcome");
    notices->healthLayer = layer("Health");
    notices->waterBreakLayer = layer("WaterBreak");
    // The three notices share one way out: each has its own Continue key, and all of them call the
    // same operation.
    for (engine::GameObject* go : {notices->welcomeLayer, notices->healthLayer, notices->waterBreakLayer})
        VRKey::Make(go, "ToggleLayersOffWrap", "Continue", [notices] { notices->ToggleLayersOffWrap(); });
    // The key's own label becomes the controller's field, here and for the lights below. Both
    // start empty, since this code has no text of its own for them.
    notices->staticBackgroundField = VRKey::Make(notices->healthLayer, "SetStaticBackground", "", [notices] {
                                         notices->SetStaticBackground();
                                     }).label;
    notices->lightsEffectsField =
        VRKey::Make(notices->healthLayer, "SetFlashLights", "", [notices] { notices->SetFlashLights(); }).label;
}

// The playlist panel where the room menu's windows open: its title and the
// key that hides it again.
void BuildRecordRoomPlaylistPanel(Utils::Playlists& playlists)
{
    engine::GameObject* panel = playlists.panel;
    if (!panel) return;
    // The panel is built while hidden, so its new parts do not wake half set up. The earlier state
    // is put back at the end, which keeps a panel that was open from being closed by this.
    const bool shown = panel->activeSelf();
    panel->SetActive(false);
    panel->transform()->SetLocalPosition({0.0f, -0.4f, -0.05f});
    auto* title = Child(panel, "[Title]")->AddComponent<engine::Text>();
    engine::RectTransform::Of(title->gameObject())->sizeDelta = {0.6f, 0.08f};
    title->fitToRect = true;
    title->setText("Playlists");
    title->transform()->SetLocalPosition({0.0f, 0.12f, 0.0f});
    // The callback keeps the address of the playlists, not the reference parameter, because it
    // runs long after this function has returned.
    VRKey::Make(panel, "HidePlaylists", "Close", [p = &playlists] { p->HideMe(); })
        .object->transform()
        ->SetLocalPosition({0.0f, -0.05f, 0.0f});
    panel->SetActive(shown);
}

}  // namespace

void BuildRecordRoomMenu(Room_SceneManager& room, engine::XRRig& rig, engine::GameObject& roomMenu,
                         Util_NoodlesMenu& mods)
{
    // The callbacks below copy this pointer and use it on later key presses, so the room must live
    // as long as its menu.
    Room_SceneManager* r = &room;
    // The order of the calls that add keys is the layout: Play, Settings, Tutorial and
    // Achievements fill the top row, and a key inserted between them shifts all that follow.
    KeyRows keys(&roomMenu);
    keys.Add("PlayFromRoomMenu", "Play", [r] { r->PlayFromRoomMenu(); });
    keys.Add("SettingsFromRoomMenu", "Settings", [r] { r->SettingsFromRoomMenu(); });
    room.tutorialAsset = WindowKey(keys, roomMenu, "Tutorial", [r] { r->TutorialFromRoomMenu(); });
    room.achievementsAsset = WindowKey(keys, roomMenu, "Achievements", [r] { r->AchievementsFromRoomMenu(); });
    room.leaderboardAsset = WindowKey(keys, roomMenu, "Leaderboards", [r] { r->LeaderboardsFromRoomMenu(); });
    room.creditsAsset = WindowKey(keys, roomMenu, "Credits", [r] { r->CreditsFromRoomMenu(); });
    // The room's windows give way to the playlist panel, which the key flips.
    auto* playlists = engine::Object::FindObjectOfType<Utils::Playlists>(true);
    // Without a Playlists object in the scene the key still runs the room's part. The search above
    // includes inactive objects, so a hidden one is found too.
    keys.Add("PlayListFromRoomMenu", "Playlists", [r, playlists] {
        r->PlayListFromRoomMenu();
        if (playlists) playlists->TogglePlayList();
    });
    if (playlists) BuildRecordRoomPlaylistPanel(*playlists);
    keys.Add("WalkFromRoomMenu", "Walk", [r] { r->WalkFromRoomMenu(); });
    keys.Add("ToggleModsMenu", "Mods", [m = &mods] { m->ToggleModsMenu(); });
    keys.Add("ExitFromRoomMenu", "Exit", [r] { r->ExitFromRoomMenu(); });

    // The sliders' key: the play key opens them, the keys beside it choose the mode.
    room.arrangerAsset = Child(&roomMenu, "[ArrangerButton]")->AddComponent<Util_TwoStageButton>();
    // Found by name among the menu's children, so the play key must already have been added and
    // the two names must stay the same.
    room.arrangerAsset->onButton = roomMenu.transform()->Find("PlayFromRoomMenu")->gameObject();
    // Shown while no sliders are open: the play modes.
    room.ArrangerAssetOffUtils = Child(&roomMenu, "[ArrangerOffUtils]")->AddComponent<Util_TwoStageButton>();
    room.ArrangerAssetOffUtils->targetWindow = Child(room.ArrangerAssetOffUtils->gameObject(), "[Modes]");
    // A separate row counter starts again at the top left, measured from the modes' own object, so
    // these two keys do not move with the number of keys in the main menu.
    KeyRows modeKeys(room.ArrangerAssetOffUtils->targetWindow);
    // The pair of keys is used here as a choice between two modes, not to open and close the
    // window: the on-key picks Normal and the off-key picks Boxing.
    room.ArrangerAssetOffUtils->onButton =
        modeKeys.Add("SetModsTypeNormal", "Rhythm", [r] { r->SetModsTypeFromMenu(Mode::Normal); });
    room.ArrangerAssetOffUtils->offButton =
        modeKeys.Add("SetModsTypeBoxing", "Force", [r] { r->SetModsTypeFromMenu(Mode::Boxing); });
    room.ArrangerAssetOffUtils->targetWindow->transform()->SetLocalPosition({0.0f, -0.6f, 0.0f});
    // Shown while the sliders are open: back out of them.
    room.ArrangerAssetOnUtils = Child(&roomMenu, "[ArrangerOnUtils]")->AddComponent<Util_TwoStageButton>();
    room.ArrangerAssetOnUtils->targetWindow = Child(room.ArrangerAssetOnUtils->gameObject(), "[Back]");
    KeyRows backKeys(room.ArrangerAssetOnUtils->targetWindow);
    room.ArrangerAssetOnUtils->onButton =
        backKeys.Add("OnBackButtonFromRoomMenu", "Back", [r] { r->OnBackButtonFromRoomMenu(); });
    room.ArrangerAssetOnUtils->offButton = backKeys.Add("OnBackToModsHome", "Modes", [r] { r->OnBackToModsHome(); });
    room.ArrangerAssetOnUtils->targetWindow->transform()->SetLocalPosition({0.0f, -0.6f, 0.0f});
    // The back keys lie at the same place as the mode keys, so one group has to start hidden; with
    // no sliders open yet, it is this one.
    room.ArrangerAssetOnUtils->targetWindow->SetActive(false);

    BuildRecordRoomNotices(roomMenu);

    // The floor the player stands on and the room's furniture, revealed as the fade-in ends.
    room.platFormHolder = engine::GameObject::Create("[PlatformHolder]");
    Child(room.platFormHolder, "[Platform]");
    room.sceneObjects = engine::GameObject::Create("[SceneObjects]");
    Child(room.sceneObjects, "[Shelves]");

    // Yields null when the controller's object has no such component, and the room's field then
    // stays null.
    auto events = [&rig](engine::HandSide hand) {
        return rig.controller(hand)->gameObject()->GetComponent<engine::VRControllerEvents>();
    };
    room.m_leftControllerEvents = events(engine::HandSide::Left);
    room.m_rightControllerEvents = events(engine::HandSide::Right);
    // The hands touch, grab and use the room's props and point their lasers
    // at its keys; the room turns on the laser of the hand the player chose.
    rig.AddInteraction();
    // Used only after the interaction has been added to the rig above; keep that order, since the
    // lasers belong to that interaction.
    auto pointer = [&rig](engine::HandSide hand) {
        return rig.controller(hand)->gameObject()->GetComponent<engine::LaserPointer>();
    };
    // The pointer without a suffix is the right hand's, and the one ending in L is the left
    // hand's.
    room.m_controlPointer = pointer(engine::HandSide::Right);
    room.m_controlPointerL = pointer(engine::HandSide::Left);
    room.m_positionRewind = rig.gameObject()->AddComponent<Util_PositionRewindCustom>();
    auto* peer = engine::GameObject::Create("[AudioPeer]")->AddComponent<AudioPeer>();
    peer->_audioAutoPlay = false;
    room.m_audioPeer = peer;
}

Game_TrackProvider* BuildRoomTracks()
{
    auto* root = engine::GameObject::Create("[TracksProvider]");
    // The object is inactive while the component is added, which delays its waking until the flag
    // below is set. On an active object the provider would wake with the flag's default value.
    root->SetActive(false);
    auto* provider = root->AddComponent<Game_TrackProvider>();
    // The library's list is complete only after the room wakes: the records come when first asked for.
    provider->m_InitOnAwake = false;
    root->SetActive(true);
    return provider;
}

Game_Track* RoomTrack(Game_TrackProvider& provider, int index)
{
    // The names of both lists are joined in order, and `index` counts through the joined list.
    // With 10 built-in songs and 3 custom ones, index 10 is the first custom song and 13 is past
    // the end.
    std::vector<std::string> keys;
    for (const auto* list : {&OrvexsFinder::OrvexsList(), &OrvexsFinder::CustomOrvexsList()})
        for (const auto& entry : *list) keys.push_back(entry.Name);
    // Only the number of songs is compared. A list that changes its order but not its size keeps
    // its records, which still works because the asked record is filled again from the current
    // names on each call. A rebuild destroys the old records, so pointers returned earlier must
    // not be used after the list has changed size.
    if (provider.GetTotalTracks() != static_cast<int>(keys.size())) {
        // The loop ends only because DestroyImmediate removes the child at once; a deferred
        // destroy would leave the child count unchanged and loop forever.
        engine::Transform* holder = provider.transform();
        while (holder->childCount() > 0) engine::Object::DestroyImmediate(holder->GetChild(0)->gameObject());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            auto* item = Child(provider.gameObject(), "[Item " + std::to_string(i) + "]");
            Child(Child(item, "[Display Layer]"), "[Record]")->AddComponent<Game_Track>();
        }
        // Emptied before InitProvider runs, so that no entry for a destroyed record stays in the
        // list.
        provider.tracks.clear();
        provider.InitProvider();
    }
    // An empty library has a total of 0, so even index 0 gives null here.
    if (index < 0 || index >= provider.GetTotalTracks()) return nullptr;
    auto chart = OrvexsFinder::GetFromCache(keys[static_cast<std::size_t>(index)]);
    // A cached chart may not be initialised yet, so it is loaded in full before it fills the
    // record. A failed load leaves null, which the next line turns into a null result without
    // touching the record.
    if (chart && !chart->IsInit) chart = DirectPlay::LoadNotInitChart(*chart);
    if (!chart) return nullptr;
    Game_Track* record = provider.GetTrackByIndex(index);
    // Filled on each call, not just when the record is made, so a change of difficulty shows the
    // next time the song is asked for.
    DirectPlay::FillTrack(*record, *chart, InfoProviderSettings::CurrentDifficultyS(), DirectPlay::IsBuiltIn(*chart));
    return record;
}

}  // namespace orvex
