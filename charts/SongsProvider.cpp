/*
 * Builds the song list shown on screen from the chart library and answers look-ups by name, author
 * or leaderboard hash. A load fills songsList once, lets Candidates pick charts for currentFilter,
 * drops those the difficulty switches hide, sorts and perhaps reverses the rest into filterList,
 * then refills the scroll view and saves the settings. LoadData returns at once while
 * isListInitialized is set, so code that changes the filter, sort or pack clears that flag to get
 * a rebuild. The sorts and the search share m_searchKeys, which knows charts by address and is
 * therefore cleared along with the library.
 */
#include "charts/SongsProvider.h"

#include "charts/PacksProvider.h"
#include "charts/SongListMenu.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "engine/util/Collator.h"
#include "engine/util/Unicode.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/OrvexSettings.h"

#include <algorithm>
#include <numeric>

namespace orvex {

namespace {

using ChartList = SongsProvider::ChartList;

bool HasTag(const Chart& chart, const std::string& tag)
{
    return chart.Tags && std::find(chart.Tags->begin(), chart.Tags->end(), tag) != chart.Tags->end();
}

SongStat StatOf(const Chart& chart)
{
    return CurrentSongState::GetSongStat(chart.Name, chart.Author, !chart.IsAdminOnly);
}

// Reorders `list` by keys computed once per chart (never per comparison);
// equal keys keep their order.
template <class Key, class Less>
void StableSortByKeys(ChartList& list, const std::vector<Key>& keys, Less less)
{
    // Sorts indices rather than charts, so `keys` must run parallel to `list`. With keys 3, 1, 3
    // and an ascending `less` the order is 1, 0, 2: the two equal keys keep their sequence.
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    ChartList sorted;
    sorted.reserve(list.size());
    // Each index stands in `order` exactly once, so moving the pointers out leaves none behind and
    // none is read after its move.
    for (std::size_t i : order) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}

// By the collation keys `key` gives (kept per chart by `keys`).
template <class Get>
void SortAscendingByKey(ChartList& list, SongSearchKeys& keys, Get key)
{
    // The collator is settled before any key is taken. The pointers gathered below then stay good
    // while the list is walked, because the keys live in map values that do not move when the map
    // grows.
    keys.Use(engine::Collator::current());
    std::vector<const engine::Bytes*> order;
    order.reserve(list.size());
    for (const auto& chart : list) order.push_back(&key(*chart));
    StableSortByKeys(list, order, [](const engine::Bytes* a, const engine::Bytes* b) { return *a < *b; });
}

// Reorders `list` by places below `count` (one per chart); equal places keep
// their order. One pass to count, one to place: no comparisons.
void StableSortByPlaces(ChartList& list, const std::vector<std::uint32_t>& places, std::uint32_t count)
{
    // After the counting and summing passes, start[p] is the first free slot for place p. Places
    // 1, 0, 1 with a count of 2 give start 0, 1, 3; the charts then land in slots 1, 0 and 2. The
    // extra element lets place + 1 be indexed for the highest place.
    std::vector<std::size_t> start(static_cast<std::size_t>(count) + 1, 0);
    for (std::uint32_t place : places) ++start[place + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    ChartList sorted(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) sorted[start[places[i]]++] = std::move(list[i]);
    list = std::move(sorted);
}

void SortByName(ChartList& list, SongSearchKeys& keys)
{
    keys.Use(engine::Collator::current());
    std::vector<std::uint32_t> places;
    const std::uint32_t count = keys.NamePlaces(list, places);
    StableSortByPlaces(list, places, count);
}

// The same for a list whose entries were found already.
void SortByName(ChartList& list, SongSearchKeys& keys, const std::vector<SongSearchKeys::Entry>& entries)
{
    keys.Use(engine::Collator::current());
    std::vector<std::uint32_t> places;
    const std::uint32_t count = keys.NamePlaces(entries, places);
    StableSortByPlaces(list, places, count);
}

// decltype only names the getter's result type and does not call front(), so an empty list is fine
// here. The getter runs once per chart, which matters for the ones that look up a song's
// statistics.
template <class Get>
void SortDescendingByNumber(ChartList& list, Get number)
{
    using Number = decltype(number(*list.front()));
    std::vector<Number> keys;
    keys.reserve(list.size());
    for (const auto& chart : list) keys.push_back(number(*chart));
    StableSortByKeys(list, keys, std::greater<Number>());
}

// By SortOrder, then by file name.
void SortByPackOrder(ChartList& list, SongSearchKeys& keys)
{
    keys.Use(engine::Collator::current());
    using Key = std::pair<std::int32_t, const engine::Bytes*>;
    std::vector<Key> order;
    order.reserve(list.size());
    for (const auto& chart : list) order.emplace_back(chart->SortOrder, &keys.FileKey(*chart));
    StableSortByKeys(list, order, [](const Key& a, const Key& b) {
        return a.first != b.first ? a.first < b.first : *a.second < *b.second;
    });
}

// Copies the pointers, not the charts, and keeps the order of `list`, so the result still needs a
// sort where order matters.
ChartList Where(const ChartList& list, const std::function<bool(const Chart&)>& keep)
{
    ChartList out;
    for (const auto& chart : list)
        if (keep(*chart)) out.push_back(chart);
    return out;
}

bool MatchesPlaylistSong(const PlaylistSong& song, const Chart& chart, const std::string& lowerName,
                         const std::string& lowerAuthor)
{
    // A hash decides alone: a playlist song that has one is not tried by name when the hash
    // differs. Only songs without a hash are compared by name and author, ignoring case; the
    // chart's two texts must arrive lower-cased.
    if (!song.hash.empty()) return song.hash == chart.LeaderboardHash;
    return engine::unicode::toLower(song.name) == lowerName && engine::unicode::toLower(song.author) == lowerAuthor;
}

// A player in someone else's room keeps the host's choices out of the
// session record.
bool GuestInRoom()
{
    const auto& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom() && !rooms.isMasterClient();
}

}  // namespace

// --- life -------------------------------------------------------------------------------

void SongsProvider::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<SongsProvider, SongListLibrary>(&s_instance);
}

bool SongsProvider::HoldsSongNamed(const std::string& name) const
{
    return std::any_of(songsList.begin(), songsList.end(), [&](const auto& chart) { return chart->Name == name; });
}

void SongsProvider::OnEnable()
{
    if (loadDataOnEnable) LoadData();
}

void SongsProvider::OnDestroy()
{
    if (packsProvider && m_packSubscribed) packsProvider->ItemClicked().Remove(this, &SongsProvider::OnPackClicked);
    songsList.clear();
    filterList.clear();
    m_searchKeys.Clear();
    // Another instance may have taken s_instance in its own Awake since; clearing it without this
    // test would make that one unreachable.
    if (s_instance == this) s_instance = nullptr;
}

engine::RecycledList* SongsProvider::TargetScroll() const { return targetScroll.get(); }
void SongsProvider::SetTargetScroll(engine::RecycledList* value) { targetScroll = value; }

int SongsProvider::ScrollIndex() const { return scrollArrowsController ? scrollArrowsController->currentIndex : 0; }

// --- library ----------------------------------------------------------------------------

void SongsProvider::FillLists() { FillLists(OrvexsFinder::OrvexsList(), OrvexsFinder::CustomOrvexsList()); }

// Fills the library only while it is empty, so a reload keeps the same chart objects and their
// kept keys. If no chart could be taken from the cache, the library stays empty and the next load
// tries again.
void SongsProvider::FillLists(const std::vector<OrvexFileEntry>& builtIn, const std::vector<OrvexFileEntry>& custom)
{
    if (!songsList.empty()) return;
    // Has to come before the new charts are added: a new chart may be allocated at the address of
    // one that is gone and would then be taken for it.
    m_searchKeys.Clear();  // a new library
    for (const auto& entry : builtIn) {
        auto chart = OrvexsFinder::GetFromCache(entry.Name);
        // An entry whose chart is not in the cache is skipped, so songsList can be shorter than
        // the two file lists together.
        if (!chart) continue;
        chart->IsAdminOnly = true;
        chart->OrvexFileName = entry.Name;
        songsList.push_back(std::move(chart));
    }
    for (const auto& entry : custom) {
        auto chart = OrvexsFinder::GetFromCache(entry.Name);
        if (!chart) continue;
        chart->IsAdminOnly = false;
        chart->OrvexFileName = entry.Name;
        songsList.push_back(std::move(chart));
    }
}

// --- the shown list ---------------------------------------------------------------------

bool SongsProvider::PassesDifficultyFilter(const Chart& chart) const
{
    // One shown difficulty with at least one note is enough. A chart with only Hard notes passes
    // while showHard is on, whatever the other switches say; a chart without notes in any of these
    // six does not pass, and with all six switches off nothing does.
    return (showEasy && chart.TotalEasyNotes >= 1) || (showNormal && chart.TotalNormalNotes >= 1) ||
           (showHard && chart.TotalHardNotes >= 1) || (showExpert && chart.TotalExpertNotes >= 1) ||
           (showMaster && chart.TotalMasterNotes >= 1) || (showCustom && chart.TotalCustomNotes >= 1);
}

bool SongsProvider::SearchCandidates(ChartList& out) const
{
    // A term that searchRxHelper matches is treated as a keyword and is not searched for in the
    // texts.
    if (!searchRxHelper.isMatch(searchTerm)) {
        if (searchTerm.empty()) {
            out = songsList;
            SortByName(out, m_searchKeys);
            return true;
        }
        const std::string term = engine::unicode::toLower(searchTerm);
        out.clear();
        // Runs parallel to `out`. The sort below takes each chart's place by position in this
        // vector, so both have to grow together.
        std::vector<SongSearchKeys::Entry> found;
        for (std::size_t i = 0; i < songsList.size(); ++i) {
            const std::shared_ptr<Chart>& chart = songsList[i];
            const SongSearchKeys::Entry texts = m_searchKeys.Find(*chart, i);
            if (texts.LowerName().find(term) != std::string::npos ||
                texts.LowerAuthor().find(term) != std::string::npos ||
                texts.LowerMapper().find(term) != std::string::npos) {
                out.push_back(chart);
                found.push_back(texts);
            }
        }
        SortByName(out, m_searchKeys, found);
        return true;
    }
    // Starts from library order, built-in charts before custom ones. The number sorts below are
    // stable, so charts with equal BPM or equal scores stay in that order.
    out = songsList;
    // Keywords compare exactly: ":NAME" is an unknown keyword and leaves the library as it is.
    if (searchTerm == ":name")
        SortByName(out, m_searchKeys);
    else if (searchTerm == ":mapper")
        SortAscendingByKey(out, m_searchKeys,
                           [this](const Chart& c) -> const engine::Bytes& { return m_searchKeys.MapperKey(c); });
    else if (searchTerm == ":bpm")
        SortDescendingByNumber(out, [](const Chart& c) { return c.BPM; });
    else if (searchTerm == ":played")
        SortDescendingByNumber(out, [](const Chart& c) { return StatOf(c).TimesComplete; });
    else if (searchTerm == ":perfect")
        SortDescendingByNumber(out, [](const Chart& c) { return StatOf(c).TimesPerfect; });
    else if (searchTerm == ":score")
        SortDescendingByNumber(out, [](const Chart& c) { return StatOf(c).BestScore; });
    return true;
}

ChartList SongsProvider::PackCandidates() const
{
    // The index is not checked here; Candidates has already made sure that there is a pack list
    // and that the current pack lies within it.
    const PackModel& pack = packsProvider->PackList()[static_cast<std::size_t>(packsProvider->CurrentPack())];
    ChartList out;
    // The custom pack also takes built-in charts that carry CUSTOM_TEST_TAG. It is ordered by
    // name, while the other packs follow SortOrder and then the file name.
    if (pack.filterName == CUSTOM_PACK) {
        out = Where(songsList, [](const Chart& c) { return !c.IsAdminOnly || HasTag(c, CUSTOM_TEST_TAG); });
        SortByName(out, m_searchKeys);
        return out;
    }
    if (pack.filterName == BASE_PACK) {
        out = Where(songsList, [](const Chart& c) { return ContentPacks::InBasePack(c); });
    } else {
        out = Where(songsList, [&](const Chart& c) { return c.IsAdminOnly && HasTag(c, pack.filterName); });
    }
    SortByPackOrder(out, m_searchKeys);
    return out;
}

bool SongsProvider::PlaylistCandidates(ChartList& out) const
{
    const SongListPlaylists* playlists = engine::SceneSingletons::Find<SongListPlaylists>();
    // Without a playlist object in the scene a default PlaylistItem is used, so the branches below
    // then depend on its default flags.
    const PlaylistItem playlist = playlists ? playlists->SelectedPlaylist() : PlaylistItem{};
    // A playlist with songs of its own wins over the Show flags. Its charts come out in library
    // order, not playlist order; SortBy puts them in playlist order later if the active sort
    // leaves that to the playlist. Playlist songs that match no chart simply do not appear.
    if (playlist.Songs && !playlist.Songs->empty()) {
        out = Where(songsList, [&](const Chart& c) {
            const std::string& name = m_searchKeys.LowerName(c);
            const std::string& author = m_searchKeys.LowerAuthor(c);
            for (const auto& song : *playlist.Songs)
                if (MatchesPlaylistSong(song, c, name, author)) return true;
            return false;
        });
        return true;
    }
    if (playlist.ShowAllSongs) {
        out = songsList;
        SortByName(out, m_searchKeys);
    } else if (playlist.ShowFavorites) {
        out = Where(songsList, [](const Chart& c) {
            return InfoProviderRecords::IsFavoritesList(c.Name, c.Author, c.LeaderboardHash);
        });
        SortByName(out, m_searchKeys);
    } else if (playlist.ShowAllExperiences) {
        out = Where(songsList, [](const Chart& c) {
            if (!c.Tags) return false;
            for (const auto& tag : *c.Tags)
                if (engine::unicode::toLower(tag).find("experience-") != std::string::npos) return true;
            return false;
        });
        SortByName(out, m_searchKeys);
    } else {
        out = Where(songsList, [](const Chart& c) { return c.IsAdminOnly && HasTag(c, "unnametag"); });
        SortByPackOrder(out, m_searchKeys);
    }
    return true;
}

bool SongsProvider::Candidates(ChartList& out) const
{
    // False tells LoadData that there is nothing to filter. It then shows the whole library by
    // name and skips both the difficulty switches and the active sort.
    switch (currentFilter) {
    case SongListFilter::Search: return SearchCandidates(out);
    case SongListFilter::Pack:
        // A pack index outside the pack list (or no pack list) gives no
        // candidates, and so the whole library by name, instead of a read past the list.
        if (!packsProvider || packsProvider->CurrentPack() < 0 ||
            packsProvider->CurrentPack() >= static_cast<int>(packsProvider->PackList().size()))
            return false;
        out = PackCandidates();
        return true;
    case SongListFilter::PlayerPlaylist: return PlaylistCandidates(out);
    default:
        // None, Favorite, Date (the date order comes from the Age sort) and unknown numbers.
        out = songsList;
        SortByName(out, m_searchKeys);
        return true;
    }
}

// Works on the order that Candidates left, and every sort used here is stable, so charts that tie
// keep that order. With BPM sorting on a list that came by name, two songs of 120 BPM stay in name
// order.
void SongsProvider::SortBy(ChartList& list, SongListSort sort) const
{
    if (list.empty()) return;
    switch (sort) {
    case SongListSort::ABC: SortByName(list, m_searchKeys); break;
    case SongListSort::Age: SortDescendingByNumber(list, [](const Chart& c) { return c.ModifiedTime; }); break;
    case SongListSort::Playcount:
        SortDescendingByNumber(list, [](const Chart& c) { return StatOf(c).TimesComplete; });
        break;
    case SongListSort::BPM: SortDescendingByNumber(list, [](const Chart& c) { return c.BPM; }); break;
    // The other sort values leave the candidates as they are, which is also how the order of a
    // search keyword survives. The exception is a player playlist that is not fixed: its charts
    // are arranged by their position in the playlist, looked up once per chart.
    default: {
        const SongListPlaylists* playlists = engine::SceneSingletons::Find<SongListPlaylists>();
        if (currentFilter != SongListFilter::PlayerPlaylist || !playlists ||
            playlists->SelectedPlaylist().FixedPlaylist)
            break;
        std::vector<int> positions;
        positions.reserve(list.size());
        for (const auto& c : list)
            positions.push_back(playlists->GetCurrentSelectedPlaylistSongIndex(c->LeaderboardHash, c->Name, c->Author));
        StableSortByKeys(list, positions, std::less<int>());
        break;
    }
    }
}

void SongsProvider::LoadData()
{
    // While the finder is not initialized the flag stays clear, so a later call can still load. It
    // is set before the work starts, so a LoadData call made during this load returns at once
    // unless the flag was cleared in between.
    if (!OrvexsFinder::Initialized() || isListInitialized) return;
    isListInitialized = true;
    if (!packsProvider && PacksProvider::s_instance) packsProvider = PacksProvider::s_instance;
    // A pack list the scene names is listened to as well as one found here:
    // its cells' clicks must reach the song list.
    if (packsProvider && !m_packSubscribed) {
        packsProvider->ItemClicked().Add(this, &SongsProvider::OnPackClicked);
        m_packSubscribed = true;
    }

    FillLists();
    filterList.clear();

    ChartList candidates;
    // Candidates have to be filtered before they are sorted only to save work; the result would be
    // the same the other way round, since the sorts are stable.
    if (Candidates(candidates)) {
        // The candidates are this load's own: filtered where they are, not copied.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [this](const auto& c) { return !PassesDifficultyFilter(*c); }),
                         candidates.end());
        filterList = std::move(candidates);
        SortBy(filterList, activeSorting);
    } else {
        filterList = songsList;
        SortByName(filterList, m_searchKeys);
    }
    // Reversing the finished list turns ties round as well: songs A and B with equal BPM, shown as
    // A, B, become B, A.
    if (reverseSorting) std::reverse(filterList.begin(), filterList.end());

    // A standard exception from the scroll view is logged and goes no further, so the loaded
    // notification and the saving of settings below still happen with the new list.
    try {
        if (targetScroll) {
            targetScroll->totalCount = static_cast<int>(filterList.size());
            targetScroll->RefillCells(0);
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("Error while loading songs ") + e.what());
    }

    OnItemsLoaded(static_cast<int>(filterList.size()));
    SaveSettings();
}

// The clicked index is ignored. Candidates reads the pack from packsProvider->CurrentPack(), so
// that must already hold the clicked pack when this handler runs.
void SongsProvider::OnPackClicked(int)
{
    isListInitialized = false;
    currentFilter = SongListFilter::Pack;
    LoadData();
}

void SongsProvider::ScrollToIndex(int index)
{
    // The order of the corrections matters. With 20 songs and a step of 5, index 25 lies past the
    // end and becomes 0, index 3 lies within the first step and becomes 0, and index 19, the last
    // one, becomes 15 so that a full step of songs stays in view. With fewer songs than a step,
    // max keeps the result at 0.
    int current = index;
    const int stepCount = scrollArrowsController ? scrollArrowsController->stepCount : 1;
    const int size = static_cast<int>(filterList.size());
    if (current >= size) current = 0;
    if (current < stepCount) current = 0;
    if (size == current + 1) current = std::max(0, size - stepCount);
    if (scrollArrowsController) scrollArrowsController->currentIndex = current;
    if (current >= 0 && targetScroll) {
        targetScroll->RefillCells(current);
        targetScroll->ScrollToCell(current, 10000.0f, 1.0f);
    }
}

// --- look-ups ---------------------------------------------------------------------------

std::shared_ptr<Chart> SongsProvider::FindByName(const std::string& songName, const std::string* author) const
{
    // Ignores case and returns the first match in library order, so a built-in chart comes before
    // a custom one of the same name. A null author accepts every author, whereas an empty one
    // matches only charts whose author is empty.
    const std::string name = engine::unicode::toLower(songName);
    const std::string artist = author ? engine::unicode::toLower(*author) : std::string();
    for (const auto& chart : songsList) {
        if (engine::unicode::toLower(chart->Name) != name) continue;
        if (author && engine::unicode::toLower(chart->Author) != artist) continue;
        return chart;
    }
    return nullptr;
}

// Loads an empty library first, which also switches the list to no filter and leaves it so.
// Clearing the flag afterwards lets the next LoadData rebuild the shown list under the filter then
// set. The result is null if no song matches or the library could not be loaded.
std::shared_ptr<Chart> SongsProvider::GetSongByName(const std::string& songName)
{
    if (songsList.empty()) {
        currentFilter = SongListFilter::None;
        LoadData();
    }
    auto found = FindByName(songName, nullptr);
    isListInitialized = false;
    return found;
}

std::shared_ptr<Chart> SongsProvider::GetSongByNameAndAutor(const std::string& songName, const std::string& author)
{
    if (songsList.empty()) {
        currentFilter = SongListFilter::None;
        LoadData();
    }
    auto found = FindByName(songName, &author);
    isListInitialized = false;
    return found;
}

// Unlike the Get functions this does not load: an empty library answers false, and the filter and
// the flag stay as they were.
bool SongsProvider::HasSongByNameAndAutor(const std::string& songName, const std::string& author)
{
    if (songsList.empty()) return false;
    const bool found = FindByName(songName, &author) != nullptr;
    isListInitialized = false;
    return found;
}

std::shared_ptr<Chart> SongsProvider::GetSongByLeaderboardHash(const std::string& hash)
{
    if (songsList.empty()) {
        currentFilter = SongListFilter::None;
        LoadData();
    }
    // Without this test an empty hash would match the first chart that has no leaderboard hash.
    if (hash.empty()) return nullptr;
    std::shared_ptr<Chart> found;
    for (const auto& chart : songsList) {
        if (chart->LeaderboardHash == hash) {
            found = chart;
            break;
        }
    }
    isListInitialized = false;
    return found;
}

bool SongsProvider::HasSongByLeaderboardHash(const std::string& hash)
{
    if (songsList.empty() || hash.empty()) return false;
    const bool found = std::any_of(songsList.begin(), songsList.end(),
                                   [&](const auto& chart) { return chart->LeaderboardHash == hash; });
    isListInitialized = false;
    return found;
}

// --- sort and filter panel --------------------------------------------------------------

void SongsProvider::ApplySongListSort(SongListSort sort, bool reverse)
{
    activeSorting = sort;
    reverseSorting = reverse;
}

void SongsProvider::ApplySongListFilterDifficulty(bool easy, bool normal, bool hard, bool expert, bool master,
                                                  bool custom)
{
    showEasy = easy;
    showNormal = normal;
    showHard = hard;
    showExpert = expert;
    showMaster = master;
    showCustom = custom;
}

// Makes the stored sort and difficulty choices visible. Without clearing the flag, LoadData would
// return before using them.
void SongsProvider::ApplySongListLoad()
{
    isListInitialized = false;
    LoadData();
}

void SongsProvider::SaveSettings()
{
    try {
        if (GuestInRoom()) return;
        SongListSortFilterSaveObject saved;
        saved.SavedThisSession = true;
        // LoadSettings accepts only a record with SavedThisSession set and LoadComplete clear, so
        // each save makes the record readable again.
        saved.LoadComplete = false;
        saved.SongsFilter = currentFilter;
        saved.SongsSort = activeSorting;
        saved.Reversed = reverseSorting;
        saved.ShowEasy = showEasy;
        saved.ShowNormal = showNormal;
        saved.ShowHard = showHard;
        saved.ShowExpert = showExpert;
        saved.ShowMaster = showMaster;
        saved.ShowCustom = showCustom;
        saved.SearchTerm = searchTerm;
        saved.ScrollIndex = ScrollIndex();
        // Falls back to the scene's pack provider because a load can run before one is assigned
        // here; with neither, pack 0 is saved.
        const PacksProvider* packs = packsProvider ? packsProvider.get() : PacksProvider::s_instance;
        saved.SelectedPack = packs ? packs->CurrentPack() : 0;
        if (const SongListPlaylists* playlists = engine::SceneSingletons::Find<SongListPlaylists>())
            saved.SelectedPlaylist = playlists->SelectedPlaylist();
        const SongListSortPanel* selection = engine::SceneSingletons::Find<SongListSortPanel>();
        saved.SortFilterPanelOpen = selection && selection->IsSongListSortFilterPanelActive();
        InfoProviderSettings::SetSavedSongListSortFilterSettings(saved);
    } catch (const std::exception&) {
        // Only a convenience for the session: losing it loses nothing stored.
    }
}

// Takes back only the sort, its direction and the difficulty switches. The filter, pack and search
// term come from the position given to RestoreListPosition.
void SongsProvider::LoadSettings()
{
    try {
        if (GuestInRoom()) return;
        const SongListSortFilterSaveObject saved = InfoProviderSettings::SavedSongListSortFilterSettings();
        if (!saved.SavedThisSession || saved.LoadComplete) return;
        reverseSorting = saved.Reversed;
        showEasy = saved.ShowEasy;
        showNormal = saved.ShowNormal;
        showHard = saved.ShowHard;
        showExpert = saved.ShowExpert;
        showMaster = saved.ShowMaster;
        showCustom = saved.ShowCustom;
        activeSorting = saved.SongsSort;
    } catch (const std::exception&) {
    }
}

void SongsProvider::RestoreListPosition(const SongSelectedItem& position)
{
    PacksProvider* packs = packsProvider ? packsProvider.get() : PacksProvider::s_instance;
    // The packs have to be loaded before the range test below, since against an empty list every
    // pack index would count as out of range and become 0.
    if (packs && packs->PackList().empty()) packs->LoadData();

    if (position.isInit) {
        // Has to run before LoadComplete is set, because LoadSettings passes over a record that
        // carries the mark.
        LoadSettings();
        if (InfoProviderStatics::ImAlive())
            InfoProviderSession::Current()->savedSongListSortFilterSettings.LoadComplete = true;
        // The stored filter is a plain number and is checked before the cast; one outside the
        // known range opens the pack view. In the same way a pack index outside the list becomes
        // pack 0, and a missing search term becomes an empty one.
        const bool known = position.filter >= static_cast<int>(SongListFilter::None) &&
                           position.filter <= static_cast<int>(SongListFilter::PlayerPlaylist);
        currentFilter = known ? static_cast<SongListFilter>(position.filter) : SongListFilter::Pack;
        if (packs) {
            const bool inRange =
                position.packIndex >= 0 && position.packIndex < static_cast<int>(packs->PackList().size());
            packs->SetCurrentPack(inRange ? position.packIndex : 0);
        }
        searchTerm = position.lastSearchTerm.value_or("");
    }
    // The screen may reopen over a provider that already loaded.
    isListInitialized = false;
    LoadData();
    // Comes after the load because the index is checked against the new filterList, which may be
    // shorter than when the position was stored. Song 40 of a list that now has 30 goes to the
    // top.
    ScrollToIndex(position.songIndex < static_cast<int>(filterList.size()) ? position.songIndex : 0);
}

// Changes only the cells on screen; filterList and the flag stay, so showing the songs again takes
// a refill or a new load.
void SongsProvider::ClearScroolCells()
{
    try {
        if (targetScroll) targetScroll->ClearCells();
    } catch (const std::exception&) {
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ListScrollArrows);
ENGINE_COMPONENT(orvex::SongsProvider);

ENGINE_SEAM(orvex::SongListPlaylists);
ENGINE_SEAM(orvex::SongListSortPanel);
