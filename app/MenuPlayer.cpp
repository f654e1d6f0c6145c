/*
 * Plays the song menu as a person with a laser pointer would: it finds a key by its object name,
 * aims the hand at it, pulls the trigger and waits for the key's effect before it picks the next.
 * StartMenuJob sets up the single job state, and DriveMenuJob is then called once a frame. A frame
 * moves the press in progress on, ends a job whose steps are done, or lets Decide choose the next
 * press from the panel that shows. On the song panel a step value says what comes next. Finish and
 * Fail close the job and keep its record.
 */
#include "app/MenuPlayer.h"

#include "chartdata/Chart.h"
#include "chartdata/ContentPacks.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/util/Unicode.h"
#include "engine/vr/ControllerState.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "online/ControlNewsUpdates.h"
#include "online/views/LeaderboardManagementController.h"
#include "online/views/Util_RankItem.h"
#include "selection/PlaylistManagementController.h"
#include "selection/lists/CoverCells.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;

// These four limits are measured on the `time` handed to DriveMenuJob, not on the wall clock.
constexpr double AIM_TIME_OUT = 2;        // s for the pointer to report the key aimed at
constexpr double EFFECT_TIME_OUT = 5;     // s for a key's effect to show
constexpr double KEY_WAIT_TIME_OUT = 30;  // s for a key the menu shows later (play, once the song is loaded)
constexpr double IDLE_TIME_OUT = 60;      // s the menu may show nothing the player knows

// Where the job stands on the song panel.
enum class SongStep {
    OpenPack,
    OpenPlaylists,
    PickPlaylist,
    LeavePlaylists,
    // The order of the values counts. In a room, Decide compares with `>` and takes a step past
    // Paging to mean that the song panel's work is under way, so the room panel goes to SongPanel
    // instead of opening the song list again. A new step has to go on the right side of this one.
    Paging,
    OpenSearch,
    Typing,
    Difficulty,
    Board,
    Play,
    PracticePanel,
    SpiralPanel,
    Done
};

// The board's answer comes over the network, on the wall clock, while a
// headless run's frames may pass much faster.
constexpr auto BOARD_TIME_OUT = std::chrono::seconds(30);
// A player looks at the chosen song a moment before the board key: the
// song panel asks for the song's board a little after each choice.
constexpr double BOARD_LOOK = 1;

// One key press in progress.
struct Press {
    engine::Handle<GameObject> key;
    std::string name;
    std::function<bool()> done;  // the effect the press waits for
    std::string noEffect;        // what the run says when the effect never shows
    // Aim turns the hand until the pointer reports the key, Pull lets the trigger go one frame
    // later, and Wait polls `done`.
    enum class Step { Aim, Pull, Wait } step = Step::Aim;
    // Start of the present wait: first of the aim, then of the wait for the effect. It is set anew
    // at the release, so slow aiming does not eat into the time the effect has.
    double since = 0;
};

// What one job remembers between frames. `step` names the work that follows the press in progress,
// because the steps set it together with Begin and not when the effect shows. After the end the
// state stays in place with `over` set, until StartMenuJob or ClearMenuJob replaces or drops it.
struct JobState {
    MenuJob job;
    MenuJobRecord record;
    std::optional<Press> press;
    bool over = false;
    std::string lastPanel;
    // When the last press worked or the board was last waited for; below zero until the first
    // frame that has a menu.
    double lastProgress = -1;
    SongStep step = SongStep::OpenPack;
    bool searched = false;
    int page = 1;
    std::string typed;         // what the keyboard's field holds so far
    std::string toType;        // the song's name as the keyboard can type it
    // Several steps share this, and -1 means that no wait has begun. A step puts it back to -1
    // where the next one waits, or that one would start with part of its time used up.
    double waitingSince = -1;  // for a key the menu shows later
    bool boardPressed = false;
    std::chrono::steady_clock::time_point boardAsked;
    // Play runs again on each frame until the play key is usable; this keeps it from handing the
    // chosen song to `shown` more than once.
    bool chosenShown = false;
};

std::unique_ptr<JobState> s_job;
// What LastMenuJob gives once the job is over. Reached and Board also refresh it on the way.
MenuJobRecord s_lastRecord;

// The values go straight to printf, so a string has to come in as c_str(). Without a job, or with
// printing off, nothing is said. The flush puts the line out at once, while the run goes on.
void Say(const char* format, auto... values)
{
    if (!s_job || !s_job->job.print) return;
    std::printf(format, values...);
    std::fflush(stdout);
}

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

// A room's song is chosen on the song panel and played from the room panel.
bool InRoom() { return engine::RoomService::Instance().isConnected() && engine::RoomService::Instance().inRoom(); }
bool RoomPanelShown(const SongSelectionManager& menu)
{
    return InRoom() && menu.currentSelectedPanel == SongSelectionManager::HomePanelType::MultiplayerRoom;
}

// Compares whole titles and ignores case: 'night' matches 'Night' but not 'Night 2'.
bool SameTitle(const std::string& a, const std::string& b)
{
    return engine::unicode::compareOrdinalIgnoreCase(a, b) == 0;
}

// A key as the player sees it: shown, and not greyed out.
bool Usable(GameObject* key)
{
    if (!Shown(key)) return false;
    auto* interactable = key->GetComponent<engine::Interactable>();
    if (!interactable || !interactable->isActiveAndEnabled()) return false;
    // A key without this helper cannot be greyed out by it, so an active and enabled interactable
    // is enough.
    const auto* helper = key->GetComponent<Utils::VRTKButtonHelper>();
    return !helper || !helper->isInactive;
}

// Searches depth first. A hidden object is left out with everything under it, so a key of the same
// name on a closed part of the panel is not found. An object with the right name but no
// Interactable is passed over, and its children are still searched. A greyed-out key is found as
// well; a caller that minds has to ask Usable.
GameObject* FindKey(GameObject* root, const std::string& name)
{
    if (!Shown(root)) return nullptr;
    if (root->name() == name && root->GetComponent<engine::Interactable>()) return root;
    engine::Transform* t = root->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindKey(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

void Finish()
{
    // The state itself is kept, so a step may still use s_job after this returns; `over` stops
    // DriveMenuJob from going on with it.
    s_lastRecord = s_job->record;
    s_job->over = true;
    s_job->press.reset();
}

// By value: `why` may be a text of the press that Finish drops.
void Fail(std::string why, bool notFound = false)
{
    // The job is closed before the callback runs, so LastMenuJob already gives the final record
    // there. `notFound` tells a song that is not in the library from a menu that did not do what
    // was expected.
    Finish();
    if (s_job->job.failed) s_job->job.failed(why, notFound);
}

void Progress(double time) { s_job->lastProgress = time; }

// Sets a press up; the hand does not move until Advance runs on the next frame. `done` is called
// frames later, when panels may have changed, so it should look its objects up afresh or hold them
// by Handle. Without a text of its own, a press of 'Enter' fails with "nothing came of the key
// 'Enter'".
void Begin(GameObject* key, const std::string& name, std::function<bool()> done, double time, std::string noEffect = "")
{
    Press press;
    press.noEffect = noEffect.empty() ? "nothing came of the key '" + name + "'" : std::move(noEffect);
    press.key = engine::Handle<GameObject>(key);
    press.name = name;
    press.done = std::move(done);
    press.since = time;
    s_job->press = std::move(press);
}

void Reached(const std::string& panel, GameObject* view)
{
    JobState& st = *s_job;
    // This is called on each frame that Decide finds the panel, so a repeat of the last name is
    // dropped. Ten frames of home make one entry, while home, lobby, home would make three.
    if (st.lastPanel == panel) return;
    st.lastPanel = panel;
    st.record.panels.push_back(panel);
    s_lastRecord = st.record;
    Say("orvex: menu: %s\n", panel.c_str());
    if (st.job.shown) st.job.shown(panel, view, false);
}

// Points the hand from its rest at `target` (world).
void PointAt(engine::ControllerInput& hand, engine::Transform* space, const Vector3& rest, const Vector3& target)
{
    // `rest` is local to `space` and `target` is in the world. The direction is worked out in the
    // world, and the inverse of the space's rotation turns it back, because the pose is local to
    // `space` too.
    const Vector3 from = space->TransformPoint(rest);
    hand.pose.position = rest;
    hand.pose.rotation =
        engine::Quaternion::Inverse(space->rotation()) * engine::Quaternion::LookRotation(target - from);
}

// The press in progress, one frame of it.
void Advance(engine::ControllerInput& hand, double time, engine::Transform* space, const Vector3& rest,
             engine::LaserPointer* pointer)
{
    Press& press = *s_job->press;
    GameObject* key = press.key.get();
    switch (press.step) {
    case Press::Step::Aim:
        // Asked on each frame of the aim, since the menu can hide or remove the key after Begin
        // found it.
        if (!Shown(key)) {
            Fail("the menu took the key '" + press.name + "' away before it was pressed");
            return;
        }
        PointAt(hand, space, rest, key->transform()->position());
        // The trigger waits until the pointer itself names this key. If something else stays in
        // front of it, the press ends in the time-out and not on the wrong key.
        if (pointer && pointer->pointerTarget() == key) {
            hand.Press(engine::ControllerButton::Trigger);
            ++s_job->record.presses;
            press.step = Press::Step::Pull;
        } else if (time - press.since > AIM_TIME_OUT) {
            Fail("the laser does not reach the key '" + press.name + "'");
        }
        return;
    case Press::Step::Pull:
        // The press may already have removed its key, so the aim is kept only while the key is
        // there; the trigger is released in either case, one frame after it was pulled.
        if (key) PointAt(hand, space, rest, key->transform()->position());
        hand.Release(engine::ControllerButton::Trigger);
        press.step = Press::Step::Wait;
        press.since = time;
        return;
    case Press::Step::Wait:
        // The effect is asked for before the clock, so one that shows on the very last frame still
        // counts. The press is dropped here, which lets DriveMenuJob go on to the next step.
        if (press.done()) {
            s_job->press.reset();
            Progress(time);
        } else if (time - press.since > EFFECT_TIME_OUT) {
            Fail(press.noEffect);
        }
        return;
    }
}

// --- the song panel ----------------------------------------------------------------------

engine::RecycledList* SongList()
{
    SongsProvider* songs = SongsProvider::s_instance;
    return songs ? songs->targetScroll.get() : nullptr;
}

// The list the panel shows, as its header would name it: "pack 'Originals'", "the favourites" …
std::string ListName()
{
    const SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return "the song list";
    switch (songs->CurrentFilter()) {
    case SongListFilter::Pack: {
        // The packs the song list reads, not whichever provider woke first.
        const PacksProvider* packs =
            songs->packsProvider.get() ? songs->packsProvider.get() : PacksProvider::s_instance;
        // Without a provider the index is -1, and the range test below then returns before it
        // reads `packs`.
        const int pack = packs ? packs->CurrentPack() : -1;
        if (pack < 0 || pack >= static_cast<int>(packs->PackList().size())) return "the song list";
        return "pack '" + packs->PackList()[static_cast<std::size_t>(pack)].name + "'";
    }
    case SongListFilter::Search: return "the search for '" + songs->SearchTerm() + "'";
    case SongListFilter::Favorite: return "the favourites";
    case SongListFilter::Date: return "the newest songs";
    case SongListFilter::PlayerPlaylist: {
        const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
        return playlists ? "playlist '" + playlists->currentSelectedPlaylist.Name + "'" : "the playlist";
    }
    case SongListFilter::None: break;
    }
    return "all songs";
}

// The cell of the shown page whose name label reads the song's name.
GameObject* CellOfSong(const engine::RecycledList& list, const std::string& song)
{
    const int first = list.firstVisibleIndex(), last = list.lastVisibleIndex();
    // A negative first index means that the list shows no row at all.
    if (first < 0) return nullptr;
    for (const engine::RecycledList::Cell& cell : list.cells()) {
        GameObject* object = cell.object.get();
        // The list can hold cells that lie outside the shown page. The range and visibility tests
        // leave them out, so the cell returned is one the laser can be aimed at.
        if (cell.index < first || cell.index > last || !Shown(object)) continue;
        const auto* item = object->GetComponent<Util::View::SongListItem>();
        if (item && item->resutlLabel && SameTitle(CellName(item->resutlLabel->text()), song)) return object;
    }
    return nullptr;
}

const Game_Track_Kelvo* Selected()
{
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    return menu ? menu->selectedGameTrack : nullptr;
}

// The song's name as the VR keyboard can type it: up to the first sign it has no key for.
std::string Typable(const std::string& name)
{
    static const std::string SIGNS = ".,-_@#!? ";
    std::string out;
    // The name is cut at the first such sign, not filtered: 'Night (Remix)' gives 'Night ' with
    // its space, because '(' has no key. A name that begins with such a sign gives an empty
    // string, which OpenSearch turns into a failure.
    for (char c : name) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || SIGNS.find(c) != std::string::npos;
        if (!ok) break;
        out += c;
    }
    return out;
}

// The row of the pack list that shows `song`: the user's songs for a user
// song, else the pack the built-in song is filed under; -1 when the library
// holds no song of that name or the list has no such pack.
int PackRowOfSong(const std::string& song)
{
    const SongsProvider* songs = SongsProvider::s_instance;
    const PacksProvider* packs = PacksProvider::s_instance;
    if (!songs || !packs) return -1;
    // The first chart of that name decides. The loop returns after it whether or not its pack is
    // on the list, so a second chart with the same title is not looked at.
    for (const auto& chart : songs->SongsList()) {
        if (!chart || !SameTitle(chart->Name, song)) continue;
        // With IsAdminOnly set, the chart's own pack tag is used; without it, the chart counts as
        // one of the user's songs.
        const std::string tag = chart->IsAdminOnly ? ContentPacks::Of(*chart).tag : ContentPacks::CUSTOM_PACK;
        const auto& list = packs->PackList();
        for (std::size_t row = 0; row < list.size(); ++row)
            if (list[row].filterName == tag) return static_cast<int>(row);
        return -1;
    }
    return -1;
}

// Before paging, the player opens the song's pack with its cell on the pack
// list. A song the list shows under no pack is looked for on the open list.
void OpenPack(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    // A job with a playlist skips the packs: the playlist decides which songs the list shows.
    if (!st.job.playlist.empty()) {
        st.step = SongStep::OpenPlaylists;
        return;
    }
    // Set before the early returns below, so that a pack or cell that cannot be found leads to
    // paging through the list already open, not to a failure.
    st.step = SongStep::Paging;
    PacksProvider* packs = PacksProvider::s_instance;
    const int row = PackRowOfSong(st.job.song);
    if (!packs || row < 0 || !packs->targetScroll) return;
    GameObject* cell = nullptr;
    for (const engine::RecycledList::Cell& c : packs->targetScroll->cells()) {
        const auto* item = c.object ? c.object->GetComponent<Util::View::PackListItem>() : nullptr;
        // The index ties a cell to its pack row. A pack whose cell is out of view is not scrolled
        // to; the song is then looked for on the open list.
        if (item && c.index == row && Shown(c.object.get())) cell = c.object.get();
    }
    if (!cell || !Shown(menu.songSelectionPanel)) return;
    const std::string name = packs->PackList()[static_cast<std::size_t>(row)].packPanelName;
    Begin(
        cell, "pack cell '" + name + "'",
        [row, name] {
            const SongsProvider* songs = SongsProvider::s_instance;
            const PacksProvider* p = PacksProvider::s_instance;
            // The filter is asked for along with the row, because the row alone does not say that
            // the song list is showing that pack.
            const bool open = songs && p && p->CurrentPack() == row && songs->CurrentFilter() == SongListFilter::Pack;
            if (open) Say("orvex: opened pack '%s' on the pack list\n", name.c_str());
            return open;
        },
        time);
}

// The playlists panel from the song panel's key.
void OpenPlaylists(SongSelectionManager& menu, double time)
{
    GameObject* key = FindKey(menu.songSelectionPanel, "OpenPlaylistMenu");
    if (!key) {
        Fail("the song panel shows no playlists key");
        return;
    }
    Begin(
        key, "OpenPlaylistMenu",
        [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            return m && Shown(m->playlistPanel);
        },
        time);
    // This holds from the next call of SongPanel on, and that call comes after the press has
    // worked, so PickPlaylist starts with the panel showing.
    s_job->step = SongStep::PickPlaylist;
    s_job->waitingSince = -1;
}

// The playlist's cell, by the name it shows; the song list then shows the playlist.
void PickPlaylist(double time)
{
    JobState& st = *s_job;
    PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    engine::RecycledList* list = playlists ? playlists->cellList : nullptr;
    // A list that is still moving is left alone until its cells stand still to be aimed at.
    if (!list || list->isScrolling()) return;
    const SongSelectionManager* menu = SongSelectionManager::s_instance;
    // Type 1 is the view that lists the playlists. If its key cannot be found, the code goes on
    // with the cells that are there.
    if (playlists->currentSongSelectionType != 1 && menu) {
        // The panel lists the packs: its playlists key lists the playlists.
        const char* name = "Interface__SetSongSelectionType(1)";
        if (GameObject* key = FindKey(menu->playlistPanel, name)) {
            Begin(
                key, name,
                [] {
                    const PlaylistManagementController* p = PlaylistManagementController::s_instance;
                    return p && p->currentSongSelectionType == 1;
                },
                time);
            return;
        }
    }
    for (const engine::RecycledList::Cell& c : list->cells()) {
        const auto* item = c.object ? c.object->GetComponent<Util::View::PlaylistScrollItem>() : nullptr;
        if (!item || c.index < 0 || !Shown(c.object.get()) || !item->nameField) continue;
        const std::string name = item->nameField->text();
        if (!SameTitle(name, st.job.playlist)) continue;
        const int row = c.index;
        Begin(
            c.object.get(), "playlist cell '" + name + "'",
            [row, name] {
                const PlaylistManagementController* p = PlaylistManagementController::s_instance;
                const SongsProvider* songs = SongsProvider::s_instance;
                // Both the chosen row and the song list's filter must have changed; otherwise the
                // way back could lead to the songs of the former list.
                const bool open = p && songs && p->currentPlaylistIndex == row &&
                                  songs->CurrentFilter() == SongListFilter::PlayerPlaylist;
                if (open) Say("orvex: opened playlist '%s' on the playlists panel\n", name.c_str());
                return open;
            },
            time);
        st.step = SongStep::LeavePlaylists;
        st.waitingSince = -1;
        return;
    }
    // The panel fills its list a moment after it opens.
    if (st.waitingSince < 0) st.waitingSince = time;
    // The clock starts on the first look without the cell: missed at 12.0, the playlist has until
    // 17.0 to show up.
    if (time - st.waitingSince > EFFECT_TIME_OUT)
        Fail("the playlists panel shows no playlist '" + st.job.playlist + "'");
}

// Back to the song panel, which lists the playlist's songs.
void LeavePlaylists(SongSelectionManager& menu, double time)
{
    GameObject* key = FindKey(menu.playlistPanel, "BackFromPlaylistMenu");
    if (!key) {
        Fail("the playlists panel shows no back key");
        return;
    }
    Begin(
        key, "BackFromPlaylistMenu",
        [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            return m && Shown(m->songSelectionPanel);
        },
        time);
    s_job->step = SongStep::Paging;
}

// Takes one look at the page per call: it presses the song's cell if it is there, else turns the
// page, else moves on to the search. After a search the same code goes through the results, and
// running out of pages then means failure. A page turn is a press like any other, so the next look
// comes when the new page stands still.
void Paging(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    engine::RecycledList* list = SongList();
    if (!list || list->isScrolling()) return;
    if (GameObject* cell = CellOfSong(*list, st.job.song)) {
        const std::string name = CellName(cell->GetComponent<Util::View::SongListItem>()->resutlLabel->text());
        // The row on the page, counted from 0: cell 14 on a page that starts at 10 is row 4.
        st.record.foundRow = list->CellIndex(cell) - list->firstVisibleIndex();
        st.record.foundAt = st.searched ? "by search" : "on page " + std::to_string(st.page) + " of " + ListName();
        Say("orvex: found '%s' %s\n", name.c_str(), st.record.foundAt.c_str());
        Begin(
            cell, "song cell '" + name + "'", [name] { return Selected() && SameTitle(Selected()->m_name, name); },
            time);
        st.step = SongStep::Difficulty;
        return;
    }
    // Limited to a search: an empty pack or playlist still gets its chance through the search
    // keyboard.
    if (st.searched && list->totalCount == 0) {
        Fail("no song named '" + st.job.song + "' in the library (the search shows no songs)", true);
        return;
    }
    // Paging goes on for as long as this key is shown and not greyed out; that is its end
    // condition, not a count of pages.
    if (GameObject* next = FindKey(menu.songSelectionPanel, "ScrollUp"); next && Usable(next)) {
        const int before = list->firstVisibleIndex();
        Begin(
            next, "ScrollUp",
            [list = engine::Handle<engine::RecycledList>(list), before] {
                // The first row may change while the list still scrolls, so both a new first row
                // and a list at rest are asked for. The handle covers a list that goes away in the
                // meantime.
                return list.get() && !list->isScrolling() && list->firstVisibleIndex() != before;
            },
            time);
        // Counted ahead of the turn; the number is right by the time Paging looks again.
        ++st.page;
        return;
    }
    if (st.searched) {
        Fail("no song named '" + st.job.song + "' in the library (the search shows others)", true);
        return;
    }
    Say("orvex: '%s' is on no page of %s\n", st.job.song.c_str(), ListName().c_str());
    st.step = SongStep::OpenSearch;
}

Utils::InputFieldKeyboard* Keyboard()
{
    Utils::InputFieldKeyboard* keyboard = Utils::InputFieldKeyboard::s_instance;
    // The keyboard must say it is open and also be visible. Null stands for closed, and that is
    // the effect the Enter key waits for.
    return keyboard && keyboard->IsOpen() && Shown(keyboard->KeyboardWrapper) ? keyboard : nullptr;
}

void OpenSearch(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    GameObject* key = FindKey(menu.songSelectionPanel, "ShowSearchKeyboard");
    if (!key) {
        Fail("the song panel shows no search key");
        return;
    }
    st.toType = Typable(st.job.song);
    // Typing uses the length of `typed` as its place in `toType`, so it has to start empty.
    st.typed.clear();
    if (st.toType.empty()) {
        Fail("no song named '" + st.job.song + "' on the open list, and the VR keyboard has no key for its first sign",
             true);
        return;
    }
    Begin(
        key, "ShowSearchKeyboard", [] { return Keyboard() != nullptr; }, time);
    st.step = SongStep::Typing;
}

// Presses one key per call, and one sign may need three calls: with the number keys showing and
// upper case off, 'N' takes Switch, then Shift, then 'n'. Switch and Shift return without touching
// `typed`, so the next call comes back to the same sign and finds the keyboard changed.
void Typing(double time)
{
    JobState& st = *s_job;
    Utils::InputFieldKeyboard* keyboard = Keyboard();
    if (!keyboard) {
        Fail("the search keyboard closed before the name was typed");
        return;
    }
    GameObject* wrapper = keyboard->KeyboardWrapper;
    auto press = [&](const std::string& name, std::function<bool()> done) {
        GameObject* key = FindKey(wrapper, name);
        if (!key) {
            Fail("the keyboard shows no key '" + name + "'");
            return;
        }
        Begin(key, name, std::move(done), time);
    };
    if (st.typed.size() >= st.toType.size()) {
        press("Enter", [] { return Keyboard() == nullptr; });
        // Set while Enter is still to be pressed, which is fine because Paging does not run until
        // the keyboard has closed. From here on Paging reads the list as search results, counted
        // from page 1.
        st.searched = true;
        st.page = 1;
        st.step = SongStep::Paging;
        Say("orvex: searching for '%s'\n", st.toType.c_str());
        return;
    }
    const char c = st.toType[st.typed.size()];
    // The whole field is compared, not just its last sign, so a lost or doubled letter shows up as
    // a press without effect.
    const std::string wanted = st.typed + c;
    auto typedIt = [keyboard = engine::Handle<Utils::InputFieldKeyboard>(keyboard), wanted] {
        return keyboard.get() && keyboard->currentInputString == wanted;
    };
    if (c == ' ') {
        press("Space", typedIt);
    } else {
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        const bool numericShown = keyboard->ShowNumeric;
        // Equal means that the wrong set of keys is showing: a letter while the number keys are up
        // (true and true), or a digit or sign while the letters are up (false and false).
        if (letter == numericShown) {
            press("Switch", [keyboard = engine::Handle<Utils::InputFieldKeyboard>(keyboard), numericShown] {
                return keyboard.get() && keyboard->ShowNumeric != numericShown;
            });
            return;
        }
        if (std::isupper(static_cast<unsigned char>(c)) && !keyboard->IsUppercase) {
            press("Shift", [keyboard = engine::Handle<Utils::InputFieldKeyboard>(keyboard)] {
                return keyboard.get() && keyboard->IsUppercase;
            });
            return;
        }
        // The key objects are looked up under the lower-case letter, also for a capital; tolower
        // leaves digits and signs as they are.
        press(std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c)))), typedIt);
    }
    // Written ahead of the effect. `typedIt` holds the next call back until the field really reads
    // this.
    st.typed = wanted;
}

// The difficulty key: the asked one, else the nearest the song has. The
// panel shows only the keys of the difficulties the song has, and greys out
// the one already chosen, which needs no press.
void Difficulty(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    const int asked = static_cast<int>(st.job.difficulty);
    int best = -1;
    for (int d = 0; d < 6; ++d) {
        if (!Shown(menu.difficultyButtons[static_cast<std::size_t>(d)])) continue;
        // Strictly nearer, so a tie keeps the lower index: asked for 3 with 2 and 4 shown, 2 is
        // taken. Asked for 5 with 0 to 3 shown, it is 3.
        if (best < 0 || std::abs(d - asked) < std::abs(best - asked)) best = d;
    }
    if (best < 0) {
        Fail("the song panel shows no difficulty key");
        return;
    }
    const auto difficulty = static_cast<TrackDifficulty>(best);
    st.record.difficulty = std::string(TrackDifficultyName(difficulty));
    Say("orvex: difficulty %s\n", st.record.difficulty.c_str());
    // The next step is set before the return below, since a difficulty that is already chosen
    // moves the job on without a press.
    st.step = st.job.board ? SongStep::Board : SongStep::Play;
    st.waitingSince = -1;
    GameObject* key = menu.difficultyButtons[static_cast<std::size_t>(best)];
    if (Selected() && Selected()->m_difficulty == difficulty) return;
    Begin(
        key, "SetTrackDifficulty(" + std::to_string(best) + ")",
        [difficulty] { return Selected() && Selected()->m_difficulty == difficulty; }, time);
}

// What the board panel shows of the global board, once its answer is in.
bool ReadBoard(const LeaderboardManagementController& panel, std::vector<std::string>& lines)
{
    // While the preloader shows, the answer is still out and `lines` stays untouched. After that a
    // failed connection or an empty board gives a single line of text, and scores give one line
    // per visible row.
    if (Shown(panel.preloader)) return false;
    lines.clear();
    if (Shown(panel.connectionError))
        lines.push_back("no connection");
    else if (Shown(panel.noScoresFound))
        lines.push_back("no scores");
    else
        for (const Util_RankItem* row : panel.globalScoreItems) {
            if (!row || !Shown(row->gameObject())) continue;
            // A row that lacks one of its fields gets an empty text there instead of being
            // dropped.
            auto text = [](const engine::Text* field) { return field ? field->text() : std::string(); };
            lines.push_back(text(row->m_rankField) + "  " + text(row->m_userField) + "  " + text(row->m_scoreField));
        }
    return true;
}

// The board panel beside the song panel: its global board key, then the rows.
void Board(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    // Runs in two parts: calls before the press wait and press the key, and later calls poll the
    // panel for its answer. `boardPressed` tells them apart, because the step stays Board
    // throughout.
    if (!st.boardPressed) {
        if (st.waitingSince < 0) st.waitingSince = time;
        // First called at 20.0, this lets the key be pressed from 21.0 on.
        if (time - st.waitingSince < BOARD_LOOK) return;
        const char* name = "Interface__OnLeaderboardTypeSelected(0)";
        GameObject* key = FindKey(menu.songSelectionPanel, name);
        if (!key) {
            Fail("the song panel shows no board key");
            return;
        }
        st.boardPressed = true;
        // Taken when the press begins, so the time to aim and to open the list counts towards the
        // limit as well.
        st.boardAsked = std::chrono::steady_clock::now();
        Begin(
            key, name,
            [] {
                const auto* panel = LeaderboardManagementController::s_instance;
                return panel && Shown(panel->listContainers[0]);
            },
            time);
        return;
    }
    const auto* panel = LeaderboardManagementController::s_instance;
    if (!panel) {
        Fail("the board panel went away before its board showed");
        return;
    }
    // The rows go straight into the record, so LastMenuJob has them as soon as they are read.
    if (!ReadBoard(*panel, st.record.board)) {
        if (std::chrono::steady_clock::now() - st.boardAsked > BOARD_TIME_OUT)
            Fail("the board never came");
        else
            Progress(time);  // the panel shows its preloader: the player waits
        return;
    }
    const Game_Track_Kelvo* track = Selected();
    Say("orvex: board of '%s' (%s):\n", track ? track->m_name.c_str() : st.job.song.c_str(),
        st.record.difficulty.c_str());
    for (const std::string& line : st.record.board) Say("orvex:   %s\n", line.c_str());
    s_lastRecord = st.record;
    Progress(time);
    st.step = SongStep::Play;
    st.waitingSince = -1;
}

void Play(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    if (!st.chosenShown) {
        st.chosenShown = true;
        if (st.job.shown) st.job.shown("song selection", menu.songSelectionPanel, true);
    }
    // The key may stay hidden or greyed out for a while, and each such frame just returns. A
    // practice job waits for this same key before it turns to the practice key.
    if (!Usable(menu.playButton)) {
        if (st.waitingSince < 0) st.waitingSince = time;
        if (time - st.waitingSince > KEY_WAIT_TIME_OUT) Fail("the song panel never showed its play key");
        return;
    }
    // `beforePlay` can call the job off by returning false. The job then ends quietly, with
    // neither `failed` nor `played` called.
    if (st.job.beforePlay && !st.job.beforePlay()) {
        Finish();
        return;
    }
    if (st.job.practice) {
        // The practice key opens the practice panel in place of the play key.
        Begin(
            menu.practiceButton, "SongSelectionPracticePanelOpenButtonAction",
            [] {
                const SongSelectionManager* m = SongSelectionManager::s_instance;
                return !m || Shown(m->practicePanel);
            },
            time, "'" + st.job.song + "' has no practice: the song panel's practice key does nothing for it");
        st.step = SongStep::PracticePanel;
        st.waitingSince = -1;
        return;
    }
    // A first spiral play shows the spiral intensity panel instead of starting;
    // in a room the key takes the song back to the room panel.
    Begin(
        menu.playButton, "SongSelectionPlayButtonAction",
        [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            // Any of these shows that the key worked: the menu fades out, a scene is loading, the
            // spiral panel opened or the room panel is back. SpiralPanel then sorts out which one
            // it was.
            return !m || m->fadeOutroStarts > 0 || m->isOnSceneLoading || m->SpiralTutorialShown() ||
                   RoomPanelShown(*m);
        },
        time, "'" + st.job.song + "' did not start: the song panel's play key does nothing for it");
    // This step follows a plain start too; it finds no spiral panel then and just marks the job
    // done.
    st.step = SongStep::SpiralPanel;
}

// The practice panel: its play key, at the start (and speed and loop) the panel offers.
void PracticePanel(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    GameObject* key = FindKey(menu.practicePanel, "SongSelectionPracticePlayButtonAction");
    // The key is also missing while the panel itself is hidden, so both cases share one wait.
    if (!key || !Usable(key)) {
        if (st.waitingSince < 0) st.waitingSince = time;
        if (time - st.waitingSince > KEY_WAIT_TIME_OUT) Fail("the practice panel never showed its play key");
        return;
    }
    const int start = InfoProviderSettings::PracticeTimeToStart();
    // The start is in whole seconds: 75 is printed as 1:15.
    Say("orvex: practice from %d:%02d\n", start / 60, start % 60);
    Begin(
        key, "SongSelectionPracticePlayButtonAction",
        [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            return !m || m->fadeOutroStarts > 0 || m->isOnSceneLoading || m->SpiralTutorialShown();
        },
        time, "'" + st.job.song + "' did not start: the practice panel's play key does nothing for it");
    st.step = SongStep::SpiralPanel;
}

// The spiral intensity panel, when the play key showed it: its confirm key plays on.
void SpiralPanel(SongSelectionManager& menu, double time)
{
    JobState& st = *s_job;
    // Set first, so a start that needs no confirming goes on to Played in the next frame. When the
    // panel does show, the confirm press still runs before that, because DriveMenuJob looks at the
    // press ahead of the step.
    st.step = SongStep::Done;
    if (menu.fadeOutroStarts > 0 || menu.isOnSceneLoading || !menu.SpiralTutorialShown() || RoomPanelShown(menu))
        return;
    GameObject* key = FindKey(menu.spiralTutorialPanel, "ConfirmAction");
    if (!key || !Usable(key)) {
        Fail("the spiral intensity panel shows no confirm key");
        return;
    }
    Say("orvex: the spiral intensity panel shows: confirming\n");
    Begin(
        key, "ConfirmAction",
        [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            // The spiral panel is not taken as an effect here, unlike for the play key: it is
            // already up when this press begins.
            return !m || m->fadeOutroStarts > 0 || m->isOnSceneLoading;
        },
        time, "'" + st.job.song + "' did not start: the spiral intensity panel's confirm key does nothing for it");
}

void Played()
{
    JobState& st = *s_job;
    st.record.played = true;
    if (const SongSelectionManager* menu = SongSelectionManager::s_instance; menu && RoomPanelShown(*menu)) {
        // The stage comes with the room's start.
        Say("orvex: '%s' chosen for the room\n", st.job.song.c_str());
    } else {
        // Read at this point because the start has been seen to take effect; in a room no stage is
        // recorded.
        st.record.stage = InfoProviderStatics::NextSceneToLoad;
        Say("orvex: stage %s\n", st.record.stage.c_str());
    }
    // Closed before the callback, so that `played` finds the full record in LastMenuJob.
    Finish();
    if (st.job.played) st.job.played();
}

void SongPanel(SongSelectionManager& menu, double time)
{
    switch (s_job->step) {
    case SongStep::OpenPack: OpenPack(menu, time); break;
    case SongStep::OpenPlaylists: OpenPlaylists(menu, time); break;
    case SongStep::PickPlaylist: PickPlaylist(time); break;
    case SongStep::LeavePlaylists: LeavePlaylists(menu, time); break;
    case SongStep::Paging: Paging(menu, time); break;
    case SongStep::OpenSearch: OpenSearch(menu, time); break;
    case SongStep::Typing: Typing(time); break;
    case SongStep::Difficulty: Difficulty(menu, time); break;
    case SongStep::Board: Board(menu, time); break;
    case SongStep::Play: Play(menu, time); break;
    case SongStep::PracticePanel: PracticePanel(menu, time); break;
    case SongStep::SpiralPanel: SpiralPanel(menu, time); break;
    case SongStep::Done: break;
    }
}

// --- the screens before it ---------------------------------------------------------------

struct Page {
    // A pointer to a member of the controller, not to an object: the table can stay constant, and
    // Decide reads the page through the live instance.
    GameObject* OnboardingManagementController::*page;
    const char* name;
    const char* key;
};
// Searched from the top, so the first page that shows is the one dealt with. Each key is the one
// that takes the player off its page.
constexpr Page ONBOARDING[] = {
    {&OnboardingManagementController::LanguagePanel, "onboarding: language",
     "Interface__ChangeSelectedOnboardingPanel(0)"},
    {&OnboardingManagementController::SafetyPanel, "onboarding: health and safety", "Interface__OnSafetyAgree"},
    {&OnboardingManagementController::HeightPanel, "onboarding: height", "Interface__ChangeSelectedOnboardingPanel(2)"},
    {&OnboardingManagementController::PlayAreaPanel, "onboarding: play area",
     "Interface__ChangeSelectedOnboardingPanel(3)"},
    {&OnboardingManagementController::ColorsPanel, "onboarding: colours",
     "Interface__ChangeSelectedOnboardingPanel(4)"},
    {&OnboardingManagementController::LightsMovementPanel, "onboarding: lights and movement",
     "Interface__OnboardingFinish(1)"},
};

// Presses `key` under `view` and waits until the view is gone.
bool Leave(GameObject* view, const std::string& panel, const char* key, double time)
{
    Reached(panel, view);
    GameObject* found = FindKey(view, key);
    // The caller words the failure, since it knows whether this was a page or a notice.
    if (!found) return false;
    Begin(
        found, key, [view = engine::Handle<GameObject>(view)] { return !Shown(view.get()); }, time);
    return true;
}

// Home's tutorial key, then the tutorial's own key on its panel.
void Tutorial(SongSelectionManager& menu, double time)
{
    static constexpr const char* KEYS[] = {"PlayTutorialBasic", "PlayTutorialRhythm", "PlayTutorialForce"};
    if (Shown(menu.homePanel)) {
        Reached("home", menu.homePanel);
        if (GameObject* key = FindKey(menu.homePanel, "OpenPlayableTutorialPanel"))
            Begin(
                key, "OpenPlayableTutorialPanel",
                [] {
                    const SongSelectionManager* m = SongSelectionManager::s_instance;
                    return m && Shown(m->playableTutorialPanel);
                },
                time);
        else
            Fail("Home shows no tutorial key");
        return;
    }
    if (Shown(menu.playableTutorialPanel)) {
        Reached("tutorial", menu.playableTutorialPanel);
        // Kept to the three keys there are, so 5 would press the last one. Negative values do not
        // get here, as Decide takes them to mean that no tutorial is asked for.
        const char* name = KEYS[std::clamp(s_job->job.tutorial, 0, 2)];
        if (GameObject* key = FindKey(menu.playableTutorialPanel, name)) {
            Begin(
                key, name, [] { return InfoProviderStatics::TutorialMode; }, time,
                "the tutorial did not start: the library holds no tutorial");
            // Once the press has worked, DriveMenuJob goes to Played and no longer to Decide.
            s_job->step = SongStep::Done;
        } else {
            Fail(std::string("the tutorial panel shows no key ") + name);
        }
        return;
    }
    if (time - s_job->lastProgress > IDLE_TIME_OUT) Fail("the menu shows nothing the player knows a way through");
}

// Home's multiplayer key, up to the lobby panel.
void Lobby(SongSelectionManager& menu, double time)
{
    // Reaching this panel is the whole job. It ends through Finish alone, so `played` is not
    // called and no stage is recorded.
    if (Shown(menu.multiplayerLobbyPanel)) {
        Reached("lobby", menu.multiplayerLobbyPanel);
        Finish();
        return;
    }
    if (Shown(menu.homePanel)) {
        Reached("home", menu.homePanel);
        if (GameObject* key = FindKey(menu.homePanel, "OpenMultiplayerLobbyMenu"))
            Begin(
                key, "OpenMultiplayerLobbyMenu",
                [] {
                    const SongSelectionManager* m = SongSelectionManager::s_instance;
                    return m && Shown(m->multiplayerLobbyPanel);
                },
                time);
        else
            Fail("Home shows no multiplayer key");
        return;
    }
    if (time - s_job->lastProgress > IDLE_TIME_OUT) Fail("the menu shows nothing the player knows a way through");
}

// Chooses what to do on a frame without a press. Screens that come before the menu are dealt with
// first: onboarding, then the notices, then the news. After them the kind of job decides, and last
// the panel that shows. A frame that shows nothing known passes without action until the idle
// limit is reached.
void Decide(SongSelectionManager& menu, double time)
{
    if (auto* onboarding = OnboardingManagementController::s_instance;
        onboarding && Shown(onboarding->OnboardingMainWrap)) {
        for (const Page& page : ONBOARDING) {
            GameObject* view = onboarding->*page.page;
            if (Shown(view)) {
                if (!Leave(view, page.name, page.key, time))
                    Fail(std::string("the ") + page.name + " page shows no way on");
                return;
            }
        }
        // Onboarding is up but none of its pages shows yet: the frame passes, and the menu panels
        // are left alone.
        return;
    }
    if (auto* notices = SafetyWelcomeController::s_instance) {
        const std::pair<GameObject*, const char*> layers[] = {{notices->welcomeLayer, "welcome"},
                                                              {notices->healthLayer, "health and safety"},
                                                              {notices->waterBreakLayer, "water break"}};
        for (const auto& [layer, name] : layers) {
            if (Shown(layer)) {
                if (!Leave(layer, name, "ToggleLayersOffWrap", time))
                    Fail(std::string("the ") + name + " notice shows no way on");
                return;
            }
        }
    }
    // A later launch can put the news in front of the menu: the player reads it and goes on.
    if (auto* news = ControlNewsUpdates::s_instance;
        news && ControlNewsUpdates::ForceNewsOpen && Shown(news->continueButton)) {
        Reached("news", news->gameObject());
        // Called directly and not through the laser, so it adds nothing to the count of presses
        // and no effect is waited for. While the news stays open, this branch simply runs again on
        // the next frame.
        news->Interface__DoTweenToRest();
        return;
    }
    if (s_job->job.tutorial >= 0) {
        Tutorial(menu, time);
        return;
    }
    if (s_job->job.lobby) {
        Lobby(menu, time);
        return;
    }
    if (RoomPanelShown(menu)) {
        // Back from the song panel with the song: the job ends there.
        if (s_job->step > SongStep::Paging) {
            // The play key led back here with the step at SpiralPanel, which sees the room panel
            // and marks the job done.
            SongPanel(menu, time);
            return;
        }
        // The host's way to the room's song: the room panel's song key, or,
        // on a panel without one, the song panel as that key opens it.
        Reached("room", menu.multiplayerRoomPanel);
        auto onSongPanel = [] {
            const SongSelectionManager* m = SongSelectionManager::s_instance;
            return m && Shown(m->songSelectionPanel);
        };
        if (GameObject* key = FindKey(menu.multiplayerRoomPanel, "OpenSongSelectionMenu"))
            Begin(key, "OpenSongSelectionMenu", onSongPanel, time);
        else
            menu.OpenSongSelectionMenu(false);
        return;
    }
    if (Shown(menu.homePanel)) {
        Reached("home", menu.homePanel);
        if (GameObject* key = FindKey(menu.homePanel, "OpenSongSelectionMenu"))
            Begin(
                key, "OpenSongSelectionMenu",
                [] {
                    const SongSelectionManager* m = SongSelectionManager::s_instance;
                    return m && Shown(m->songSelectionPanel);
                },
                time);
        else
            Fail("Home shows no play key");
        return;
    }
    if (Shown(menu.songSelectionPanel)) {
        Reached("song selection", menu.songSelectionPanel);
        SongPanel(menu, time);
        return;
    }
    // This panel matters only in the two steps that a playlist job goes through; in another step
    // the idle limit below applies.
    if (Shown(menu.playlistPanel) &&
        (s_job->step == SongStep::PickPlaylist || s_job->step == SongStep::LeavePlaylists)) {
        Reached("playlists", menu.playlistPanel);
        SongPanel(menu, time);
        return;
    }
    if (time - s_job->lastProgress > IDLE_TIME_OUT) Fail("the menu shows nothing the player knows a way through");
}

}  // namespace

// Gives the first line of a label. Without a line break `find` returns npos, and the whole text
// comes back.
std::string CellName(const std::string& labelText) { return labelText.substr(0, labelText.find('\n')); }

void StartMenuJob(MenuJob job)
{
    // A job still in progress is dropped here without a call to its callbacks, and its record goes
    // as well.
    s_job = std::make_unique<JobState>();
    s_job->job = std::move(job);
    s_lastRecord = MenuJobRecord{};
}

void ClearMenuJob()
{
    s_job.reset();
    s_lastRecord = MenuJobRecord{};
}

// The live record while a job runs, the kept copy afterwards. The reference points into the job
// state in the first case, so it should not be held across a new StartMenuJob or a ClearMenuJob.
const MenuJobRecord& LastMenuJob() { return s_job && !s_job->over ? s_job->record : s_lastRecord; }

bool DriveMenuJob(engine::ControllerInput& rightHand, double time, engine::Transform* space, const Vector3& handRest)
{
    // False means that the hand was left alone: there is no job, it is over, or there is no space
    // or menu to work with. The frame that ends the job still returns true.
    if (!s_job || s_job->over || !space) return false;
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (!menu) return false;
    // The idle clock starts with the first frame that has a menu, so the time spent loading before
    // it does not count.
    if (s_job->lastProgress < 0) s_job->lastProgress = time;
    // The press comes first because the steps are set ahead of its effect; running Played or
    // Decide earlier would act on a menu that has not changed yet.
    if (s_job->press)
        Advance(rightHand, time, space, handRest, menu->rightPointer);
    else if (s_job->step == SongStep::Done)
        Played();
    else
        Decide(*menu, time);
    return true;
}

}  // namespace orvex
