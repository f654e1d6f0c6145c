/*
 * Builds the list of charts the record room shows and answers searches, selection and panel
 * requests against it. Awake publishes the instance the static calls go through, and Start then
 * loads: StartLoad has the library scanned if need be, RefreshSongsList walks its files,
 * AddChartToHolder turns each into a chart, and FillArranger hands over to the arranger and ends
 * the build. loadComplete is false while a build runs, and DoListRefresh turns requests away until
 * it is true. Update takes over when a scan on another thread must finish first.
 */
#include "ui/recordroom/Util_SongFinder.h"

#include "chartdata/Chart.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Texture.h"
#include "engine/util/Crypto.h"
#include "engine/util/Unicode.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Room_SleeveArranger.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvex {

namespace {

void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Lower(const std::string& text) { return engine::unicode::toLower(text); }

}  // namespace

void Util_SongFinder::Awake()
{
    engine::GameObject* infoObject = engine::GameObject::Find("[InfoProvider]");
    infoProvider = infoObject ? infoObject->GetComponent<Game_InfoProvider>() : nullptr;
    if (!infoProvider) infoProvider = Game_InfoProvider::s_instance;
    if (infoProvider) {
        selectedDifficulty = infoProvider->CurrentDifficulty;
    } else {
        selectedDifficulty = TrackDifficulty::Easy;
        engine::Log::Info("There is not a [InfoProvider] game object in the scene, using deffault difficulty");
    }
    Show(SongsModifier, false);
    Show(LeaderboardPanel, false);
    Show(m_loaderDisplay, false);
    tracksVaultPointers.clear();
    s_instance = this;
    engine::SceneSingletons::Register<Util_SongFinder>(&s_instance);
}

void Util_SongFinder::Start()
{
    if (m_sceneManager) m_sceneManager->FadeInRoom();
    StartLoad();
}

void Util_SongFinder::OnDestroy()
{
    // A newer finder may have taken the pointer in its Awake, so it is cleared only while it is
    // still ours.
    if (s_instance == this) s_instance = nullptr;
}

void Util_SongFinder::StartLoad()
{
    if (!s_instance || !OrvexsFinder::s_instance) return;
    if (!OrvexsFinder::FilesLoaded()) {
        // The room's parts read the library's lists from their first frame, so the room scans on
        // this thread: a scan beside it would still be writing the lists they read.
        OrvexsFinder* library = OrvexsFinder::s_instance;
        const bool threaded = library->UseThreadForTrackLoad;
        library->UseThreadForTrackLoad = false;
        OrvexsFinder::UpdateOrvexsLists(false);
        library->UseThreadForTrackLoad = threaded;
    }
    // A scan already running on its own thread writes the lists until it is done: the list waits.
    if (!OrvexsFinder::FilesLoaded()) {
        s_instance->m_waitForLibrary = true;
        return;
    }
    s_instance->RefreshSongsList();
}

void Util_SongFinder::Update()
{
    if (!m_waitForLibrary || !OrvexsFinder::FilesLoaded()) return;
    m_waitForLibrary = false;
    RefreshSongsList();
}

void Util_SongFinder::RefreshSongsList()
{
    if (m_sceneManager) m_sceneManager->DisableArrangerFromMenu();
    trackList.clear();
    filterList.clear();
    const auto& filter = OrvexsFinder::FilterTracks();
    // An empty filter lets every file through. The filter is matched on the full path, while the
    // short name becomes the cache key.
    auto walk = [&](const std::vector<OrvexFileEntry>& files, bool checkAdmin) {
        for (const OrvexFileEntry& file : files) {
            if (!filter.empty() && !OrvexsFinder::IsOnFilterList(file.FullName)) continue;
            AddChartToHolder(file.FullName, file.Name, checkAdmin);
        }
    };
    walk(OrvexsFinder::OrvexsList(), true);
    isCompletedDefault = true;
    walk(OrvexsFinder::CustomOrvexsList(), false);
    isCompletedCustom = true;
    FillArranger();
}

// Takes the chart from the library's cache by key, or reads the file and caches it; a file that
// can't be read is skipped and leaves no entry. trackList and filterList get the same pointers in
// the same order, so an index fits both.
void Util_SongFinder::AddChartToHolder(const std::string& fileToLoad, const std::string& key, bool checkAdmin)
{
    std::shared_ptr<Chart> chart = OrvexsFinder::GetFromCache(key);
    if (chart) {
        isChached = true;
    } else {
        if (!Serializer::LoadFronFile(fileToLoad, &chart) || !chart) return;
        OrvexsFinder::AddToCache(key, chart);
    }
    // Only charts marked as built-in are listed from the built-in files.
    if (checkAdmin && !chart->IsAdminOnly) return;
    // try_emplace keeps the first key when two charts share a name: a later duplicate is still
    // listed but doesn't replace the pointer.
    tracksVaultPointers.try_emplace(chart->Name, key);
    trackList.push_back(chart);
    filterList.push_back(chart);
}

void Util_SongFinder::FillArranger()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    OrvexSettings* settings = info && info->orvexSettings ? info->orvexSettings.get() : nullptr;
    const int count = static_cast<int>(trackList.size());
    // A stored index can outlast the songs it pointed at: with 12 songs a stored 20 becomes 11,
    // and with no songs a stored 0 becomes -1.
    if (settings && settings->CurrentSong >= count) settings->CurrentSong = count - 1;
    if (m_stagesProvider &&
        (!OrvexsFinder::CustomStagesList().empty() || !OrvexsFinder::CustomSpinStagesList().empty()))
        m_stagesProvider->RefreshItems();
    if (m_sleeveArranger) m_sleeveArranger->InitArranger();
    Serializer::SetChartData(nullptr);
    // The flag decides when the room is usable: if set, loadComplete waits for FinishAfterWait; if
    // clear, it is true at once and the flag returns to its default.
    if (openMenuOnRefresh) {
        StartCoroutine(FinishAfterWait());
    } else {
        loadComplete = true;
        openMenuOnRefresh = true;
    }
    // On the delayed path this runs before loadComplete turns true, so a DoListRefresh made from
    // the callback is dropped there. The callback stays stored until the next accepted
    // DoListRefresh replaces it.
    if (onRefreshComplete) onRefreshComplete();
    Utils::Keyboard::FillResultsPool();
}

engine::Routine Util_SongFinder::FinishAfterWait()
{
    co_await engine::WaitForSeconds{FINAL_WAIT};
    loadComplete = true;
    if (m_sceneManager && (!m_sleeveArranger || !m_sleeveArranger->IsActive())) m_sceneManager->AutoPlayAfterRoomInit();
}

// A request made during a build is dropped, not queued: its callback is neither stored nor called.
void Util_SongFinder::DoListRefresh(std::function<void()> completeCallback, bool openMenu)
{
    Util_SongFinder* self = s_instance;
    if (!self || !self->loadComplete) return;
    self->onRefreshComplete = std::move(completeCallback);
    self->openMenuOnRefresh = openMenu;
    self->isCompletedDefault = self->isCompletedCustom = self->deleteComplete = false;
    self->loadComplete = false;
    self->RefreshSongsList();
}

void Util_SongFinder::RefreshAction()
{
    OrvexsFinder::RefreshCustomSongs(false);
    DoListRefresh(nullptr, true);
}

std::vector<std::shared_ptr<Chart>> Util_SongFinder::SearchSongs(const std::string& search)
{
    if (!s_instance) return {};
    if (search.empty()) return s_instance->filterList;
    const std::string query = Lower(search);
    std::vector<std::shared_ptr<Chart>> found;
    for (const auto& chart : s_instance->filterList) {
        if (Contains(Lower(chart->Name), query) || Contains(Lower(chart->Author), query) ||
            Contains(Lower(chart->Beatmapper), query))
            found.push_back(chart);
    }
    return found;
}

// The name must match whole, the author only in part, and the first hit in list order wins. An
// empty search hits the first song, since any author contains it.
int Util_SongFinder::SearchSong(const std::string& search)
{
    if (!s_instance) return -1;
    const std::string query = Lower(search);
    int index = 0;
    const auto& list = s_instance->trackList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Lower(list[i]->Name) == query || Contains(Lower(list[i]->Author), query)) {
            index = static_cast<int>(i);
            break;
        }
    }
    SetCurrentSong(index);
    return index;
}

void Util_SongFinder::SetCurrentSong(int index)
{
    Util_SongFinder* self = s_instance;
    if (!self || !self->m_sceneManager || !self->m_sleeveArranger) return;
    Room_SleeveArranger& arranger = *self->m_sleeveArranger;
    if (!arranger.IsActive()) self->m_sceneManager->PlayFromRoomMenu();
    // With a modifiers mode set, the selection changes only while the vinyl slider is the current
    // one; otherwise it is left as it is.
    const bool modeSet =
        Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings &&
        Game_InfoProvider::s_instance->orvexSettings->SelModsMode != OrvexSettings::ModifiersMode::None;
    if (!modeSet)
        arranger.SetSelectedSongSimple(index);
    else if (arranger.CurrentSlider1() == Room_SleeveArranger::CurrentSlider::Vinyls)
        arranger.SetSelectedSong(index);
}

// Jumps to the first index of the next group, both ends of each range included: 0 to 4 gives 5, 7
// gives 15, 30 gives 31. From 31 up, or below 0, it wraps to 0.
int Util_SongFinder::PackJumpTarget(int currentVinyl)
{
    if (currentVinyl >= 0 && currentVinyl <= 4) return 5;
    if (currentVinyl >= 5 && currentVinyl <= 14) return 15;
    if (currentVinyl >= 15 && currentVinyl <= 30) return 31;
    return 0;
}

void Util_SongFinder::OnPackTitleClick()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    const int stored = info && info->orvexSettings ? info->orvexSettings->CurrentSong : 0;
    SetCurrentSong(PackJumpTarget(stored));
}

// The first call shows the panel; a call while it is already open runs the hook instead, which may
// be unset.
void Util_SongFinder::ShowModifiers()
{
    if (!s_instance || !s_instance->SongsModifier) return;
    if (!s_instance->SongsModifier->activeSelf())
        s_instance->SongsModifier->SetActive(true);
    else if (s_instance->modifiersSetActivePanel)
        s_instance->modifiersSetActivePanel();
}

void Util_SongFinder::CloseModifiers()
{
    if (s_instance) Show(s_instance->SongsModifier, false);
}

void Util_SongFinder::ShowLeaderBoards()
{
    if (s_instance) Show(s_instance->LeaderboardPanel, true);
}

void Util_SongFinder::HideLeaderBoards()
{
    if (s_instance) Show(s_instance->LeaderboardPanel, false);
}

void Util_SongFinder::InitLeaderboard()
{
    Util_SongFinder* self = s_instance;
    if (!self || !self->leaderboardController || !self->m_sleeveArranger || !self->m_sleeveArranger->CurrentTrack())
        return;
    self->leaderboardController->SetBoardName(self->m_sleeveArranger->CurrentTrack()->m_LeaderboardName);
}

void Util_SongFinder::RefreshLeaderBoard()
{
    Util_SongFinder* self = s_instance;
    if (!self || !self->leaderboardController || !self->m_sleeveArranger || !self->m_sleeveArranger->CurrentTrack())
        return;
    // The board must carry the current track's name before its scores are refreshed.
    InitLeaderboard();
    self->leaderboardController->RefreshSelectedScores();
}

std::string Util_SongFinder::UseWhere(const std::string& dirtyString)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(dirtyString);
    icu::UnicodeString clean;
    // Steps by code point, so a letter outside the 16-bit range is tested whole rather than as two
    // surrogates. "Neon Tide #2" becomes "NeonTide2".
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        if (u_isalnum(c)) clean.append(c);
        i += U16_LENGTH(c);
    }
    std::string out;
    clean.toUTF8String(out);
    return out;
}

std::shared_ptr<engine::Texture2D> Util_SongFinder::GetChartTex(const std::string& SrpiteBase64)
{
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    auto bytes = engine::crypto::base64Decode(SrpiteBase64);
    // Text that doesn't decode leaves the 1 by 1 texture as it is, so the caller gets a texture
    // and never null.
    if (bytes.ok()) texture->LoadImage(bytes.value());
    return texture;
}

void Util_SongFinder::SetProgress(float current, float total)
{
    // The bar's x scale is the fraction done: 3 of 12 gives 0.25. A zero total leaves the bar
    // alone, which avoids a division by zero.
    if (m_loaderBar && total != 0.0f) m_loaderBar->SetLocalScale({current / total, 1.0f, 1.0f});
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_SongFinder);

ENGINE_MEMBER_HOOK(orvex::Util_SongFinder, modifiersSetActivePanel);
