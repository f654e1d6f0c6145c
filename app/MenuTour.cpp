#include "app/MenuTour.h"

#include "app/Snapshots.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSnapshot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LabelCheck.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/vr/ControllerState.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/Slider3D.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "engine/vr/XRRig.h"
#include "play/GameControlManager.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/LoadingScreenLooks.h"
#include "shell/Room_SceneManager.h"
#include "shell/ShellScreenScenes.h"
#include "shell/SpiralStageScene.h"
#include "shell/StageScene.h"
#include "state/BodyPlacement.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/OrvexSettings.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double EFFECT_WINDOW = 1.0;  // s a key has to show its effect
constexpr double SETTLE = 0.6;         // s the menu takes to finish what a press started (fades, tweens)
constexpr double AIM_TIME_OUT = 2.0;   // s for the laser to report the key
constexpr double LASER_WAIT = 60.0;    // s the player waits for a hidden laser to come back (a load under way)
constexpr double START_WAIT = 120.0;   // s for the first keys to show
constexpr double STEADY_LOOK = 0.25;   // s between two looks that must match before a press
constexpr double STEADY_WAIT = 5.0;    // s at most the player waits for the scene to hold still
constexpr int MAX_WAY_BACK = 4;        // ways on to a screen that may lead elsewhere before it gives up
constexpr int MAX_PRESSES = 5000;      // a menu that keeps making new screens ends the tour
constexpr int MAX_RELOADS = 10;        // menu restarts after a dead end before the tour gives up

// The scenes a song is played in or loaded through. A key whose press loads
// one of them starts a song: the tour learns it from the press, lists it as
// skipped and goes back to the menu it came from, since it stays in the menus.
bool PlayScene(const std::string& scene)
{
    static const std::set<std::string> play{DEFAULT_STAGE_SCENE, CUSTOM_STAGE_SCENE, SPIRAL_STAGE_SCENE,
                                            LOADING_SCENE,       LOADING_MINI_SCENE, LOADING_MINI_STAGE_SCENE,
                                            STOCK_LOADING_SCENE};
    return play.count(scene) > 0;
}

bool Contains(const std::string& text, const char* part)
{
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

std::string PathOf(const GameObject* object)
{
    std::string path;
    for (const engine::Transform* t = object->transform(); t; t = t->parent()) {
        const engine::Transform* parent = t->parent();
        std::string step = t->gameObject()->name();
        if (parent) {
            // Same-named siblings (cells, rows) apart by their place.
            int same = 0, index = 0;
            for (std::size_t i = 0; i < parent->childCount(); ++i) {
                const GameObject* sibling = parent->GetChild(i)->gameObject();
                if (sibling == t->gameObject()) index = same;
                if (sibling->name() == step) ++same;
            }
            if (same > 1) step += "#" + std::to_string(index);
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

// A widget, or a part the laser uses with its trigger. What the laser only
// touches (a slider's handle, a prop the hand grabs) is the hand's, not a key.
bool IsKey(const GameObject* object)
{
    if (const auto* interactable = object->GetComponent<engine::Interactable>())
        return interactable->pointerActivatesUseAction;
    return object->GetComponent<engine::Selectable>() != nullptr;
}

// A key as the player sees it: not greyed out.
bool Enabled(const GameObject* key)
{
    if (const auto* interactable = key->GetComponent<engine::Interactable>()) {
        // A part the laser cannot use now (the record player with no record on it) takes no press.
        if (!interactable->isActiveAndEnabled() || !interactable->isUsable) return false;
        const auto* helper = key->GetComponent<Utils::VRTKButtonHelper>();
        return !helper || !helper->isInactive;
    }
    const auto* selectable = key->GetComponent<engine::Selectable>();
    return selectable && selectable->isActiveAndEnabled() && selectable->IsInteractable();
}

std::vector<GameObject*> SceneRoots()
{
    std::vector<GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    for (GameObject* keep : engine::SceneManager::GetKeepScene().GetRootGameObjects()) roots.push_back(keep);
    return roots;
}

void Walk(GameObject* object, const std::function<void(GameObject*)>& visit)
{
    if (!Shown(object)) return;
    visit(object);
    engine::Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), visit);
}

// The outermost world canvas an object stands on (the panel a player looks at).
GameObject* PanelCanvas(GameObject* object)
{
    GameObject* found = nullptr;
    for (engine::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) found = t->gameObject();
    return found;
}

// What the player sees: the shown keys, each in its group (the object that
// holds it), in the scene's order.
struct Screen {
    std::string scene;
    std::vector<GameObject*> keys;
    std::set<std::string> groups;  // paths of the groups the keys stand in
    std::string Id() const
    {
        std::string id = scene;
        for (const std::string& group : groups) id += "|" + group;
        return id;
    }
};

Screen Look()
{
    Screen screen;
    screen.scene = engine::SceneManager::GetActiveScene().name();
    for (GameObject* root : SceneRoots())
        Walk(root, [&](GameObject* object) {
            if (!IsKey(object)) return;
            // A key inside another key (a cell's own parts) is that key.
            for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
                if (IsKey(t->gameObject())) return;
            screen.keys.push_back(object);
            if (engine::Transform* parent = object->transform()->parent())
                screen.groups.insert(PathOf(parent->gameObject()));
        });
    return screen;
}

// The body and rig settings the settings pages change before they are
// saved: the live copies the next save writes.
std::string BodyPrint()
{
    const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current();
    if (!info) return {};
    std::string print;
    for (const float value : {info->SavedHeight, info->CenterOffset, info->TopOffset, info->BottomOffset,
                              info->GripScale, info->RoomAdjustX, info->RoomAdjustY, info->RoomAdjustZ,
                              info->RoomAdjustRotation, info->seatedModeHorizontal, info->seatedModeVertical,
                              info->seatedModeHorizontalObstacleAdjustment, info->seatedModeVerticalObstacleAdjustment})
        print += std::to_string(value) + ",";
    print += std::to_string(info->ScaleUnit) + (info->AutoHeight ? "a" : "") + (info->seatedModeEnabled ? "s" : "");
    for (const Vector3& v :
         {BodyPlacement::ControllersOrbsPositionRight(), BodyPlacement::ControllersOrbsPositionLeft(),
          BodyPlacement::ControllersOrbsRotationRight(), BodyPlacement::ControllersOrbsRotationLeft()})
        print += "|" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
    return print;
}

// What the VR runtime was asked: a recentre, a seated zero pose, the tracking space.
std::string RuntimePrint()
{
    const engine::XRDevice& device = engine::XR::device();
    const engine::Pose& offset = device.recenterOffset();
    return std::to_string(device.recenterCount()) + "," + std::to_string(device.seatedZeroResetCount()) + "," +
           std::to_string(static_cast<int>(engine::XR::headset().trackingSpace)) + "," +
           std::to_string(offset.position.x) + "," + std::to_string(offset.position.z) + "," +
           std::to_string(offset.rotation.y) + "," + std::to_string(offset.rotation.w);
}

// Everything a press can change, object by object: whether it is shown,
// its texts, its colour, its widget's value, whether it can be pressed and
// the music it plays; the rig's objects also by where they stand. The
// scene's name stands under id 0, the player's settings under -1 (as saved)
// and -2 (as the next save writes the body's), the VR runtime under -3.
using Look_ = std::map<int, std::string>;
Look_ Fingerprint()
{
    Look_ print;
    print[0] = engine::SceneManager::GetActiveScene().name();
    // The player's settings as they would be saved.
    if (const InfoProviderRecords* records = InfoProviderRecords::Current(); records && records->orvexSettings)
        print[-1] = records->orvexSettings->SerializeToJSON();
    print[-2] = BodyPrint();
    print[-3] = RuntimePrint();
    for (GameObject* root : SceneRoots())
        Walk(root, [&](GameObject* object) {
            std::string& state = print[object->GetInstanceID()];
            state = object->name();
            for (const engine::Text* text : object->GetComponents<engine::Text>())
                if (text->enabled()) state += "=" + text->text();
            if (const auto* toggle = object->GetComponent<engine::Toggle>()) state += toggle->isOn() ? "+on" : "+off";
            if (const auto* slider = object->GetComponent<engine::Slider>())
                state += "~" + std::to_string(slider->value());
            if (const auto* interactable = object->GetComponent<engine::Interactable>())
                state += interactable->enabled() ? "" : "-off";
            if (IsKey(object) && !Enabled(object)) state += "-grey";
            // A switch key or a tab shows whether its choice is on.
            if (const auto* focus = object->GetComponent<NavBarButtonHelper>(); focus && focus->focussed) state += "*";
            if (object->GetComponent<engine::XRRig>()) {
                const engine::Transform* t = object->transform();
                state += "@" + std::to_string(t->position().x) + "," + std::to_string(t->position().y) + "," +
                         std::to_string(t->position().z) + "," + std::to_string(t->rotation().y);
            }
            // A swatch or a cover takes its colour.
            if (const auto* image = object->GetComponent<engine::Image>()) {
                const engine::Color c = image->color();
                state += "#" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                         std::to_string(c.a);
            }
            for (const engine::AudioSource* source : object->GetComponents<engine::AudioSource>())
                if (source->isPlaying() && source->clip()) state += "&" + source->clip()->name();
        });
    return print;
}

// The objects that differ between two looks.
std::vector<int> Differences(const Look_& a, const Look_& b)
{
    std::vector<int> ids;
    for (const auto& [id, state] : a)
        if (auto it = b.find(id); it == b.end() || it->second != state) ids.push_back(id);
    for (const auto& [id, state] : b)
        if (!a.count(id)) ids.push_back(id);
    return ids;
}

struct Hand {
    std::optional<Vector3> target;  // where the laser points (world), else the hand rests
    bool pull = false;              // the trigger this frame
    bool hold = false;              // the trigger kept down after the pull (a handle dragged)
};

struct Tour {
    std::filesystem::path folder;
    double hz = 72;
    bool print = true;
    TourRecord record;
    Hand hand;
    int logLines = 0;
    std::set<std::string> pressedKeys;    // by path
    std::set<std::string> greyed;         // keys found greyed when their turn came
    std::map<std::string, bool> lastLit;  // whether each key was lit when a screen last showed it
    std::set<std::string> seenScreens;    // by id
    std::set<std::string> seenPanels;     // canvas path and groups
    std::set<std::string> panelNames;     // the panels pictured
    std::set<std::string> seenFaults;
    std::map<std::string, int> canvasShown;  // panels seen of each canvas
    // What the tour learnt of the menus: where each key pressed on a screen led.
    std::map<std::string, std::map<std::string, std::string>> edges;
    std::map<std::string, std::set<std::string>> pending;  // screen → keys seen there not pressed yet
    std::map<std::string, std::set<std::string>> shown;    // screen → the keys it shows that may be pressed
    std::set<std::string> songKeys;                        // keys that start a song: never a way on
    std::set<std::string> misled;                          // keys that once did not lead where they led elsewhere
    std::set<std::string> tried;                           // "screen#key" pressed to find a way out
    std::map<std::string, int> missed;                     // screen → ways on that led elsewhere
    std::set<std::string> givenUp;                         // screens the tour stopped trying to reach
    int presses = 0;
    int reloads = 0;         // times the menu scene was started again to get unstuck
    std::string lastReload;  // the scene the tour last started again
    bool quitAsked = false;  // a press asked the game to quit (the tour refused it)
    // How often each object changed while nobody pressed: twice makes it
    // restless (a blinking sign), once is news arriving (a list answering).
    std::map<int, int> changedAlone;
    bool Restless(int id) const
    {
        const auto it = changedAlone.find(id);
        return it != changedAlone.end() && it->second >= 2;
    }
    bool stopped = false;
    double withoutLaser = 0;  // s waited since the laser was last seen
};

Tour* s_tour = nullptr;
TourRecord s_last;

void Say(const char* format, auto... values)
{
    if (!s_tour->print) return;
    std::printf(format, values...);
    std::fflush(stdout);
}

void Frames(double seconds)
{
    const double dt = 1.0 / s_tour->hz;
    for (int i = 0, n = std::max(1, static_cast<int>(seconds * s_tour->hz + 0.5)); i < n; ++i) {
        engine::Runtime::Step(dt);
        if (engine::Runtime::quitRequested()) {
            s_tour->stopped = true;
            return;
        }
    }
}

engine::LaserPointer* Pointer()
{
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    auto on = [](engine::LaserPointer* pointer) { return pointer && pointer->isActiveAndEnabled() && pointer->IsOn(); };
    if (menu && on(menu->rightPointer)) return menu->rightPointer;
    if (menu && on(menu->leftPointer)) return menu->leftPointer;
    for (engine::LaserPointer* pointer : engine::Object::FindObjectsOfType<engine::LaserPointer>())
        if (on(pointer)) return pointer;
    return nullptr;
}

bool Aimed(const GameObject* key)
{
    const engine::LaserPointer* pointer = Pointer();
    const GameObject* target = pointer ? pointer->pointerTarget() : nullptr;
    for (const engine::Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == key) return true;
    return false;
}

// Between scenes (the hub room a load passes through, a menu building its
// panels) the player waits until keys show and stay the same, or a song's
// scene comes up. True when keys stand still.
bool AwaitKeys()
{
    Tour& tour = *s_tour;
    std::string last;
    double still = 0;
    for (double waited = 0; waited < START_WAIT && !tour.stopped; waited += 0.5) {
        if (PlayScene(engine::SceneManager::GetActiveScene().name())) return false;
        const Screen screen = Look();
        const std::string id = screen.keys.empty() ? "" : screen.Id();
        still = !id.empty() && id == last ? still + 0.5 : 0;
        if (still >= 1.5) return true;
        last = id;
        Frames(0.5);
    }
    return false;
}

enum class Pressed { Effect, NoEffect, Unreached, StartsASong, Greyed, Quits, WentAway };

// Whether a menu room has begun leaving for another scene (a song's start
// fades out first, and the load comes a while after the press that asked).
bool LeavingTheRoom()
{
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    return (menu && menu->isOnSceneLoading) || Room_SceneManager::OnLoadOperation();
}

constexpr double LEAVE_WAIT = 30.0;  // s a room that began leaving takes at most to load the next scene

// After a press that made the room begin to leave: the frames until the
// scene changes, then the way on to where the load ends.
void FollowTheLeave(const std::string& sceneBefore)
{
    Tour& tour = *s_tour;
    for (double waited = 0; waited < LEAVE_WAIT && !tour.stopped; waited += 0.1) {
        if (engine::SceneManager::GetActiveScene().name() != sceneBefore) break;
        Frames(0.1);
    }
    if (engine::SceneManager::GetActiveScene().name() != sceneBefore) AwaitKeys();
}

// Aims the laser at the key until the pointer reports it, pulls the trigger
// for a frame and watches for an effect for a second, then lets the menu
// settle.
Pressed Press(GameObject* key)
{
    Tour& tour = *s_tour;
    engine::Handle<GameObject> handle(key);
    double aimed = 0;
    bool waitedForLaser = false;
    while (true) {
        // Gone while the player waited for the laser (the load ended in a
        // prompt over the page): not pressed, tried again when it shows.
        if (!Shown(handle.get())) return waitedForLaser ? Pressed::WentAway : Pressed::Unreached;
        tour.hand.target = handle->transform()->position();
        Frames(0);
        if (tour.stopped) return Pressed::Unreached;
        if (Aimed(handle.get())) break;
        // While the menu hides the laser (an avatar loading) no key can be
        // reached: the player waits for it to come back, then aims. The wait
        // is once for each time it hides, not once a key.
        if (!Pointer()) {
            if (tour.withoutLaser < LASER_WAIT) {
                tour.withoutLaser += 1.0 / tour.hz;
                waitedForLaser = true;
                continue;
            }
        } else {
            tour.withoutLaser = 0;
        }
        aimed += 1.0 / tour.hz;
        if (aimed > AIM_TIME_OUT) {
            tour.hand.target.reset();
            return Pressed::Unreached;
        }
    }
    // What changes by itself (a panel fading in, the room's props waking)
    // is not the key's doing: the player waits until the scene holds still.
    // What changes while nobody presses (a blinking sign) the player learns to overlook.
    Look_ before = Fingerprint();
    for (double waited = 0; waited < STEADY_WAIT && !tour.stopped; waited += STEADY_LOOK) {
        Frames(STEADY_LOOK);
        Look_ now = Fingerprint();
        bool still = true;
        for (int id : Differences(before, now)) {
            still = tour.Restless(id) && still;
            ++tour.changedAlone[id];
        }
        before = std::move(now);
        if (still) break;
    }
    const auto changedSince = [&tour](const Look_& from) {
        for (int id : Differences(from, Fingerprint()))
            if (!tour.Restless(id)) return true;
        return false;
    };
    if (!Shown(handle.get()) || !Aimed(handle.get())) return Pressed::Unreached;
    // A key can grey while the laser comes to it (a reset whose values went
    // back, rows an earlier switch dimmed): the player does not press it now.
    if (!Enabled(handle.get())) {
        tour.hand.target.reset();
        return Pressed::Greyed;
    }
    // The laser stays on the key while the effect is awaited: its hover look
    // going is not the press's doing.
    const int logBefore = tour.logLines;
    const std::string sceneBefore = engine::SceneManager::GetActiveScene().name();
    const bool leavingBefore = LeavingTheRoom();
    tour.quitAsked = false;
    tour.hand.pull = true;
    // A slider's handle is pressed as a player moves it: held and drawn a
    // quarter of its track towards the far end, then let go.
    const auto* handleOf = handle->GetComponent<engine::Slider3D>();
    std::optional<Vector3> dragFrom, dragTo;
    if (handleOf) {
        const engine::Transform* track = handle->transform()->parent();
        const auto world = [track](const Vector3& local) { return track ? track->TransformPoint(local) : local; };
        const Vector3 lo = world(handleOf->minimumPosition), hi = world(handleOf->maximumPosition);
        dragFrom = handle->transform()->position();
        dragTo = *dragFrom + (handleOf->GetNormalizedValue() < 0.5f ? hi - lo : lo - hi) * 0.25f;
        tour.hand.hold = true;
    }
    constexpr int DRAG_FRAMES = 12;
    bool changed = false, leaves = false;
    const int window = static_cast<int>(EFFECT_WINDOW * tour.hz);
    for (int frame = 0; frame < window && !changed && !tour.stopped; ++frame) {
        if (dragFrom) {
            const float along = std::min(1.0f, static_cast<float>(frame + 1) / DRAG_FRAMES);
            tour.hand.target = *dragFrom + (*dragTo - *dragFrom) * along;
            tour.hand.hold = frame + 1 < DRAG_FRAMES;
        }
        Frames(0);
        if (PlayScene(engine::SceneManager::GetActiveScene().name())) {
            tour.hand.hold = false;
            tour.hand.target.reset();
            return Pressed::StartsASong;
        }
        leaves = leaves || (!leavingBefore && LeavingTheRoom());
        // Each of the first frames (a list that reloads at once shows its loader for a
        // moment only), then every tenth of a second.
        changed = tour.logLines != logBefore || ((frame < 6 || frame % 6 == 5) && changedSince(before));
    }
    if (!changed) changed = tour.logLines != logBefore || changedSince(before);
    tour.hand.hold = false;
    tour.hand.target.reset();
    if (tour.quitAsked) return Pressed::Quits;
    Frames(SETTLE);
    leaves = leaves || (!leavingBefore && LeavingTheRoom());
    // The press made the room begin to leave: its load is this key's, however
    // long the fade before it takes.
    if (leaves) FollowTheLeave(sceneBefore);
    // A load (through the hub room) is followed to where it leads.
    else if (engine::SceneManager::GetActiveScene().name() != sceneBefore)
        AwaitKeys();
    if (PlayScene(engine::SceneManager::GetActiveScene().name())) return Pressed::StartsASong;
    return changed ? Pressed::Effect : Pressed::NoEffect;
}

std::string PanelName(const std::string& canvas, const std::string& group)
{
    std::string name = canvas.substr(canvas.rfind('/') + 1);
    const std::string last = group.substr(group.rfind('/') + 1);
    if (!last.empty() && last != name) name += " " + last;
    return name;
}

// The panels of the screen seen for the first time: a picture and the label check each.
void Visit(const Screen& screen, const Screen* from)
{
    Tour& tour = *s_tour;
    std::map<GameObject*, std::set<std::string>> byCanvas;
    for (GameObject* key : screen.keys) {
        GameObject* canvas = PanelCanvas(key);
        if (!canvas) continue;
        byCanvas[canvas].insert(PathOf(key->transform()->parent()->gameObject()));
    }
    for (const auto& [canvas, groups] : byCanvas) {
        const std::string path = PathOf(canvas);
        std::string id = path;
        for (const std::string& group : groups) id += "|" + group;
        if (!tour.seenPanels.insert(id).second) continue;
        // The group that is new against where the player came from names the panel.
        std::string naming;
        for (const std::string& group : groups)
            if (!from || !from->groups.count(group)) naming = group;
        if (tour.canvasShown[path]++ == 0) naming.clear();
        const std::string name = PanelName(path, naming);
        // Every way the panel shows is checked, but a panel is one panel
        // however its side panels stand (pictured once, counted once).
        for (const std::string& fault : engine::LabelFaults(canvas))
            if (tour.seenFaults.insert(path + ": " + fault).second)
                tour.record.labelFaults.push_back(name + ": " + fault);
        if (!tour.panelNames.insert(name).second) continue;
        TourRecord::Panel panel{name, {}};
        std::error_code ec;
        std::filesystem::create_directories(tour.folder, ec);
        const std::filesystem::path file =
            tour.folder / SnapshotFileName(static_cast<int>(tour.record.panels.size()) + 1, name, false);
        if (engine::SaveCanvasSnapshot(canvas, file)) panel.picture = file.string();
        Say("tour: panel %s\n", name.c_str());
        tour.record.panels.push_back(std::move(panel));
    }
}

// Which of a prompt's keys the tour leaves alone: every key in a group with
// a cancel key but that one.
bool PromptAnswer(GameObject* key)
{
    const engine::Transform* group = key->transform()->parent();
    if (!group || Contains(key->name(), "cancel")) return false;
    for (std::size_t i = 0; i < group->childCount(); ++i) {
        const GameObject* sibling = group->GetChild(i)->gameObject();
        if (Shown(sibling) && IsKey(sibling) && Contains(sibling->name(), "cancel")) return true;
    }
    return false;
}

// "SongSelectionPanel: ShowRandomSong ('Random song')": the panel, the key and its label.
std::string KeyName(GameObject* key)
{
    std::string panel;
    if (const GameObject* canvas = PanelCanvas(key)) panel = canvas->name();
    if (const engine::Transform* group = key->transform()->parent(); group && group->gameObject()->name() != panel)
        panel += (panel.empty() ? "" : " ") + group->gameObject()->name();
    std::string label;
    Walk(key, [&](GameObject* part) {
        if (!label.empty()) return;
        if (const auto* text = part->GetComponent<engine::Text>(); text && !text->text().empty()) label = text->text();
    });
    std::replace(label.begin(), label.end(), '\n', ' ');
    return panel + ": " + key->name() + (label.empty() || label == key->name() ? "" : " ('" + label + "')");
}

// Every key of the screen the tour stands in, once each.
// Keys a press of which the tour leaves out, said once each.
bool LeaveOut(GameObject* key)
{
    if (!PromptAnswer(key)) return false;
    Tour& tour = *s_tour;
    if (tour.pressedKeys.insert(PathOf(key)).second)
        tour.record.skipped.push_back(KeyName(key) + " (answers a prompt)");
    return true;
}

// The screen's keys not pressed yet, kept for when the tour comes back.
void Note(const Screen& screen)
{
    Tour& tour = *s_tour;
    std::set<std::string>& pending = tour.pending[screen.Id()];
    std::set<std::string>& shown = tour.shown[screen.Id()];
    for (GameObject* key : screen.keys) {
        const std::string path = PathOf(key);
        tour.lastLit[path] = Enabled(key);
        if (Enabled(key) && !PromptAnswer(key) && !tour.songKeys.count(path)) shown.insert(path);
        // Greyed since another screen noted it (a press there made it moot):
        // left until a screen shows it lit again.
        if (!Enabled(key) && !tour.pressedKeys.count(path))
            for (auto& [other, keys] : tour.pending)
                if (keys.erase(path)) tour.greyed.insert(path);
        if (tour.pressedKeys.count(path) || !Enabled(key) || LeaveOut(key)) continue;
        pending.insert(path);
    }
    std::erase_if(pending, [&](const std::string& path) { return tour.pressedKeys.count(path) > 0; });
}

// The first steps of the shortest known way from `from` to a screen that
// still has keys to press: the keys, and the screen they should lead to.
std::vector<std::pair<std::string, std::string>> WayOn(const std::string& from)
{
    Tour& tour = *s_tour;
    std::map<std::string, std::pair<std::string, std::string>> cameBy;  // screen → (screen before, key)
    // Keys that moved the player on (never acting in place, as a step or a
    // switch does) and the screens they led to from anywhere.
    std::map<std::string, std::set<std::string>> leadsTo;
    std::set<std::string> inPlace;
    for (const auto& [screen, keys] : tour.edges)
        for (const auto& [key, to] : keys) {
            if (to == screen) inPlace.insert(key);
            leadsTo[key].insert(to);
        }
    for (const std::string& key : inPlace) leadsTo.erase(key);
    std::vector<std::string> queue{from};
    cameBy[from] = {"", ""};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::string at = queue[i];  // a copy: the queue grows below
        if (at != from && !tour.pending[at].empty() && tour.givenUp.count(at) == 0) {
            std::vector<std::pair<std::string, std::string>> way;
            for (std::string step = at; step != from; step = cameBy[step].first)
                way.insert(way.begin(), {cameBy[step].second, step});
            return way;
        }
        for (const auto& [key, to] : tour.edges[at])
            if (!cameBy.count(to)) {
                cameBy[to] = {at, key};
                queue.push_back(to);
            }
        // A key most likely leads where it led from another screen that
        // showed it too (the song panel with or without its side panels).
        // Not a key whose press here was seen: where it led here holds, and
        // a guess from elsewhere would send the walk there and back for ever.
        for (const std::string& key : tour.shown[at])
            for (const std::string& to : leadsTo[key])
                if (!cameBy.count(to) && !tour.misled.count(key) && !tour.edges[at].count(key)) {
                    cameBy[to] = {at, key};
                    queue.push_back(to);
                }
    }
    return {};
}

// A key named for leaving what it stands on.
bool Leaves(const GameObject* key)
{
    for (const char* word : {"cancel", "back", "close", "hide"})
        if (Contains(key->name(), word)) return true;
    return false;
}

// A key of the screen whose way out is not known yet: those named for
// going back first.
GameObject* Untried(const Screen& screen)
{
    Tour& tour = *s_tour;
    const std::string id = screen.Id();
    GameObject* found = nullptr;
    int best = 100;
    for (GameObject* key : screen.keys) {
        const std::string path = PathOf(key);
        if (!Enabled(key) || PromptAnswer(key) || tour.songKeys.count(path)) continue;
        if (tour.edges[id].count(path) || tour.tried.count(id + "#" + path)) continue;
        int rank = 50;
        const char* words[] = {"cancel", "back", "close", "hide", "resume", "continue"};
        for (int w = 0; w < 6; ++w)
            if (Contains(key->name(), words[w])) rank = std::min(rank, w);
        if (rank < best) {
            best = rank;
            found = key;
        }
    }
    if (found) tour.tried.insert(id + "#" + PathOf(found));
    return found;
}

// After a press that started a song: the player leaves it by the pause
// menu's exit once the song's stage is up, and waits for the menu's keys.
// False when no menu comes back.
bool BackToMenu()
{
    Tour& tour = *s_tour;
    bool left = false;
    for (double waited = 0; waited < START_WAIT && !tour.stopped; waited += 0.5) {
        if (!left && GameControlManager::s_instance) {
            GameControlManager::s_instance->M_pauseMenu_GameExit();
            left = true;
        }
        if (left && !PlayScene(engine::SceneManager::GetActiveScene().name()) && !Look().keys.empty()) {
            return AwaitKeys();
        }
        Frames(0.5);
    }
    return false;
}

// From start-up: every key once, the panels as they come.
void TakeTour()
{
    Tour& tour = *s_tour;
    std::optional<Screen> before;
    std::string aimingFor;          // the screen a way on should reach
    std::string aimingFrom;         // that way's first key, when taken from another screen
    std::string lastKey, lastMenu;  // the key pressed last, and the scene it was pressed in
    while (!tour.stopped) {
        if (Look().keys.empty()) AwaitKeys();
        // A song that started late, after its key's press was judged: noted, and back to the menu.
        if (const std::string scene = engine::SceneManager::GetActiveScene().name();
            PlayScene(scene) && !lastMenu.empty()) {
            tour.record.skipped.push_back(lastKey + " (starts a song: loads " + scene + " late)");
            if (!BackToMenu()) {
                tour.record.unreached.push_back("the menu after " + lastKey + " (the tour could not come back from " +
                                                scene + ")");
                break;
            }
            before.reset();
            continue;
        }
        const Screen now = Look();
        const std::string id = now.Id();
        if (std::find(tour.record.scenes.begin(), tour.record.scenes.end(), now.scene) == tour.record.scenes.end())
            tour.record.scenes.push_back(now.scene);
        Visit(now, before ? &*before : nullptr);
        Note(now);
        if (!aimingFor.empty() && id != aimingFor) {
            if (++tour.missed[aimingFor] >= MAX_WAY_BACK) tour.givenUp.insert(aimingFor);
            if (!aimingFrom.empty()) tour.misled.insert(aimingFrom);
        }
        aimingFor.clear();
        GameObject* next = nullptr;
        // As a player would: the keys the last press brought to view first
        // (a panel it opened, a key that came up beside it), and of each
        // panel the keys that leave it (back, close, cancel) last.
        int bestRank = 4;
        for (GameObject* key : now.keys) {
            const std::string path = PathOf(key);
            if (!tour.pending[id].count(path)) continue;
            // Greyed since it was noted (a reset whose values went back to
            // their defaults): left until it lights up again.
            if (!Enabled(key)) {
                tour.pending[id].erase(path);
                tour.greyed.insert(path);
                continue;
            }
            const bool opened =
                before && std::find(before->keys.begin(), before->keys.end(), key) == before->keys.end();
            const int rank = (opened ? 0 : 2) + (Leaves(key) ? 1 : 0);
            if (rank < bestRank) {
                bestRank = rank;
                next = key;
            }
        }
        std::string expected;
        bool fresh = next != nullptr;
        if (!next) {
            tour.pending[id].clear();
            const auto way = WayOn(id);
            if (!way.empty()) {
                for (GameObject* key : now.keys)
                    if (PathOf(key) == way.front().first) next = key;
                expected = way.front().second;
                aimingFor = expected;
                const auto known = tour.edges[id].find(way.front().first);
                aimingFrom = known != tour.edges[id].end() && known->second == expected ? "" : way.front().first;
                if (!next || !Enabled(next)) {
                    // The way is not there any more: forget it.
                    tour.edges[id].erase(way.front().first);
                    tour.shown[id].erase(way.front().first);
                    aimingFor.clear();
                    continue;
                }
            } else {
                next = Untried(now);
            }
        }
        if (!next) {
            // Keys are left elsewhere but no way the tour knows leads there from
            // here (a panel without a way back, or one whose way back the tour
            // has not learnt): it says so and starts the menu scene again.
            const bool left = std::any_of(tour.pending.begin(), tour.pending.end(), [&](const auto& p) {
                return std::any_of(p.second.begin(), p.second.end(),
                                   [&](const std::string& k) { return !tour.pressedKeys.count(k); });
            });
            if (left && !lastKey.empty() && tour.reloads++ < MAX_RELOADS) {
                // The scene with keys left: this one, else the one of another
                // room the tour came from (a key reloaded the menu as another room).
                // A room started again that led to another dead end gives way
                // to another room's keys first.
                const bool stuckHere = tour.lastReload == now.scene;
                std::string scene;
                for (const auto& [screen, keys] : tour.pending) {
                    const bool some = std::any_of(keys.begin(), keys.end(),
                                                  [&](const std::string& k) { return !tour.pressedKeys.count(k); });
                    const std::string of = screen.substr(0, screen.find('|'));
                    if (some && (scene.empty() || (of == now.scene) != stuckHere)) scene = of;
                }
                tour.lastReload = scene;
                if (scene.empty() || !engine::SceneManager::HasScene(scene)) scene = now.scene;
                tour.record.skipped.push_back("the way on after " + lastKey +
                                              " (no known key leads on: the menu scene " + scene +
                                              " was started again)");
                engine::SceneManager::LoadScene(scene);
                Frames(0);
                AwaitKeys();
                before.reset();
                continue;
            }
            break;
        }
        if (++tour.presses > MAX_PRESSES) {
            tour.record.unreached.push_back("the tour stopped after " + std::to_string(MAX_PRESSES) + " presses");
            break;
        }
        const std::string path = PathOf(next);
        const std::string name = KeyName(next);
        lastKey = name;
        lastMenu = now.scene;
        const Pressed result = Press(next);
        if (result == Pressed::Greyed || result == Pressed::WentAway) {
            // Left pending: it is tried again when a screen shows it lit.
            tour.pending[id].erase(path);
            if (result == Pressed::Greyed) tour.greyed.insert(path);
            tour.hand.target.reset();
            before = now;
            continue;
        }
        // Each key counts once: the presses that only find the way back to a
        // screen are not the tour's keys.
        if (fresh && tour.pressedKeys.insert(path).second && result != Pressed::Unreached) ++tour.record.pressed;
        if (result == Pressed::StartsASong) {
            const std::string loaded = engine::SceneManager::GetActiveScene().name();
            tour.record.skipped.push_back(name + " (starts a song: loads " + loaded + ")");
            Say("tour: starts a song: %s\n", name.c_str());
            tour.pressedKeys.insert(path);
            tour.songKeys.insert(path);
            for (auto& [screen, keys] : tour.edges) keys.erase(path);
            for (auto& [screen, keys] : tour.shown) keys.erase(path);
            tour.tried.insert(id + "#" + path);
            for (auto& [screen, keys] : tour.pending) keys.erase(path);
            if (!BackToMenu()) {
                tour.record.unreached.push_back("the menu after " + name + " (the tour could not come back from " +
                                                loaded + ")");
                break;
            }
            before.reset();
            continue;
        }
        if (result == Pressed::Quits) {
            // Pressed once and never again: it is not a way on.
            tour.record.skipped.push_back(name + " (quits the game)");
            tour.songKeys.insert(path);
            for (auto& [screen, keys] : tour.edges) keys.erase(path);
            for (auto& [screen, keys] : tour.shown) keys.erase(path);
            for (auto& [screen, keys] : tour.pending) keys.erase(path);
            before.reset();
            continue;
        }
        if (result == Pressed::Unreached) {
            if (fresh) tour.record.unreached.push_back(name + " (the laser does not reach it)");
            tour.edges[id].erase(path);
            tour.shown[id].erase(path);
            tour.tried.insert(id + "#" + path);
            continue;
        }
        if (fresh && result == Pressed::NoEffect) {
            tour.record.noEffect.push_back(name);
            Say("tour: no effect: %s\n", name.c_str());
        }
        tour.edges[id][path] = Look().Id();
        before = now;
    }
    // What is left: keys on screens the tour could not come back to.
    // A key lit on a screen the tour did not find again, but greyed when it
    // last showed (a default key whose value an undo took back), could
    // change nothing there: greyed, not out of reach.
    std::set<std::string> left;
    for (const auto& [screen, keys] : tour.pending)
        for (const std::string& path : keys)
            if (!tour.pressedKeys.count(path)) {
                if (tour.lastLit[path])
                    left.insert(path);
                else
                    tour.greyed.insert(path);
            }
    for (const std::string& path : left)
        tour.record.unreached.push_back(path + " (the tour could not come back to it)");
    // A key greyed whenever its turn came is no fault: it does nothing in the states the tour saw.
    for (const std::string& path : tour.greyed)
        if (!tour.pressedKeys.count(path) && !left.count(path))
            tour.record.skipped.push_back(path + " (greyed whenever the tour came to it)");
}

}  // namespace

bool DriveMenuTour(engine::XRDevice& device, engine::Transform* space, const Vector3& leftRest,
                   const Vector3& rightRest)
{
    if (!s_tour || !space) return false;
    // The hand whose laser is on points (a setting can hand the pointer to the left).
    const engine::LaserPointer* pointer = Pointer();
    const bool left = pointer && pointer->hand() == engine::HandSide::Left;
    engine::ControllerInput& hand = device.input(left ? engine::HandSide::Left : engine::HandSide::Right);
    const Vector3& rest = left ? leftRest : rightRest;
    hand.pose.position = rest;
    if (s_tour->hand.target) {
        const Vector3 from = space->TransformPoint(rest);
        hand.pose.rotation = engine::Quaternion::Inverse(space->rotation()) *
                             engine::Quaternion::LookRotation(*s_tour->hand.target - from);
    } else {
        hand.pose.rotation = engine::Quaternion::identity;
    }
    if (s_tour->hand.pull) {
        hand.Press(engine::ControllerButton::Trigger);
        s_tour->hand.pull = false;
    } else if (!s_tour->hand.hold) {
        hand.Release(engine::ControllerButton::Trigger);
    }
    return true;
}

void RunMenuTour(const std::string& folder, double hz, bool print)
{
    Tour tour;
    tour.folder = folder;
    tour.hz = hz;
    tour.print = print;
    s_tour = &tour;
    const auto token = engine::Log::AddCallback([](const std::string&, const std::string&, engine::LogType) {
        if (s_tour) ++s_tour->logLines;
    });
    // A key that quits the game is the player's way out, not the tour's end:
    // the request is noted and refused.
    const int quitGuard = engine::Application::AddQuitGuard([] {
        if (s_tour) s_tour->quitAsked = true;
        return !s_tour;
    });
    // The start-up scenes lead to the first page with keys.
    double waited = 0;
    while (Look().keys.empty() && waited < START_WAIT && !tour.stopped) {
        Frames(0.5);
        waited += 0.5;
    }
    Frames(SETTLE);
    if (Look().keys.empty()) {
        tour.record.unreached.push_back("no panel with keys came up");
    } else {
        TakeTour();
    }
    engine::Log::RemoveCallback(token);
    engine::Application::RemoveQuitGuard(quitGuard);
    s_last = tour.record;
    s_tour = nullptr;
    if (print) std::fputs(TourSummary(s_last).c_str(), stdout);
}

const TourRecord& LastTour() { return s_last; }

std::string TourSummary(const TourRecord& record)
{
    const auto pictures = std::count_if(record.panels.begin(), record.panels.end(),
                                        [](const TourRecord::Panel& p) { return !p.picture.empty(); });
    char line[256];
    std::snprintf(line, sizeof line,
                  "tour: %zu panels, %ld pictures saved, %d keys pressed, %zu keys without effect, %zu label faults\n",
                  record.panels.size(), static_cast<long>(pictures), record.pressed, record.noEffect.size(),
                  record.labelFaults.size());
    std::string text = line;
    for (const std::string& key : record.noEffect) text += "tour: without effect: " + key + "\n";
    for (const std::string& fault : record.labelFaults) text += "tour: label: " + fault + "\n";
    for (const std::string& what : record.unreached) text += "tour: not reached: " + what + "\n";
    for (const std::string& key : record.skipped) text += "tour: skipped: " + key + "\n";
    return text;
}

}  // namespace orvex
