#pragma once

#include "chartdata/Chart.h"
#include "chartdata/ContentPacks.h"
#include "charts/IProvider.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongSearchKeys.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/Regex.h"
#include "state/SongListLibrary.h"
#include "state/SongListSortFilterSaveObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RecycledList;
}

namespace orvex {

class ListScrollArrows;
class PacksProvider;
struct SongSelectedItem;

// The song list of the menu: the whole library (songsList: every built-in
// chart, then every custom chart, the song finder's shared objects) and the
// shown list (filterList) computed from it on each load by one list filter
// (all, search, pack, playlist), the difficulty flags, a sort and the reverse
// flag. A row index of the scroll list is an index into filterList.
//
// LoadData runs only while the song finder exists and the list is not loaded;
// the filter, search, sort and look-up operations clear the flag so the next
// LoadData recomputes. The library itself is built once per provider.
// In the library a chart's IsAdminOnly marks a built-in song (set here).
//
// The sort, reverse and difficulty choices are kept for the session in the
// settings object's SongListSortFilterSaveObject (never in a file).
//
// Text order is the current culture's collation (root when none), each key
// computed once per load; every sort is stable. The search is a plain
// lower-cased substring test: the typed text is never a pattern. Only the
// ":keyword" test is a regular expression.
class SongsProvider : public engine::Behaviour, public IProvider, public SongListLibrary {
public:
    using SongListFilter = orvex::SongListFilter;
    using SongListSort = orvex::SongListSort;
    using ChartList = std::vector<std::shared_ptr<Chart>>;

    // The pack filters with a meaning of their own (the table is ContentPacks).
    static constexpr const char* CUSTOM_PACK = ContentPacks::CUSTOM_PACK;
    static constexpr const char* BASE_PACK = ContentPacks::BASE_PACK;
    static constexpr const char* CUSTOM_TEST_TAG = ContentPacks::CUSTOM_TEST_TAG;

    static inline SongsProvider* s_instance = nullptr;
    static SongsProvider* GetInstance() { return s_instance; }
    static void SetInstance(SongsProvider* value) { s_instance = value; }

    // --- scene values ---------------------------------------------------------
    engine::Handle<engine::RecycledList> targetScroll;
    bool loadDataOnEnable = false;
    engine::Handle<ListScrollArrows> scrollArrowsController;  // the menu's LoopScrollArrowController
    engine::Handle<PacksProvider> packsProvider;

    // --- state ----------------------------------------------------------------
    SongListFilter currentFilter = SongListFilter::Pack;
    std::string searchTerm;
    bool showEasy = true, showNormal = true, showHard = true, showExpert = true, showMaster = true, showCustom = true;
    SongListSort activeSorting = SongListSort::Default;
    bool reverseSorting = false;

    // --- IProvider --------------------------------------------------------------
    engine::RecycledList* TargetScroll() const override;
    void SetTargetScroll(engine::RecycledList* value) override;
    bool LoadDataOnEnable() const override { return loadDataOnEnable; }
    void SetLoadDataOnEnable(bool value) override { loadDataOnEnable = value; }
    bool IsListInitialized() const override { return isListInitialized; }
    void SetIsListInitialized(bool) override { isListInitialized = false; }
    ListProviderEvent& ItemClicked() override { return m_itemClicked; }
    ListProviderEvent& ItemsLoaded() override { return m_itemsLoaded; }
    void LoadData() override;
    void OnItemClicked(int songIndex) override { m_itemClicked.Raise(songIndex); }
    void OnItemsLoaded(int totalSongs) override { m_itemsLoaded.Raise(totalSongs); }

    // --- lists ------------------------------------------------------------------
    const ChartList& SongsList() const { return songsList; }
    void SetSongsList(ChartList value)
    {
        songsList = std::move(value);
        m_searchKeys.Clear();
    }
    const ChartList& FilterList() const { return filterList; }
    void SetFilterList(ChartList value) { filterList = std::move(value); }
    SongListFilter CurrentFilter() const { return currentFilter; }
    void SetCurrentFilter(SongListFilter value) { currentFilter = value; }
    const std::string& SearchTerm() const { return searchTerm; }
    void SetSearchTerm(std::string value) { searchTerm = std::move(value); }
    // The arrow controller's position; 0 without one.
    int ScrollIndex() const;

    // Builds the library from the song finder's lists (once: a filled library
    // is kept). The overload takes the lists; charts come from the finder's
    // chart cache, and entries without a cached chart are skipped.
    void FillLists();
    void FillLists(const std::vector<OrvexFileEntry>& builtIn, const std::vector<OrvexFileEntry>& custom);

    // The pack provider's click: shows the current pack.
    void OnPackClicked(int packIndex);
    // Puts row `index` at the top (row 0 when out of the list or on the first
    // page; the last row shows the last full page).
    void ScrollToIndex(int index);

    // --- look-ups over the library (never the shown list) ------------------------
    // Names and authors compare lower-cased; a hash exactly. Each clears the
    // loaded flag, so the next LoadData recomputes the shown list; the Get
    // forms first load the library when it is empty.
    std::shared_ptr<Chart> GetSongByName(const std::string& songName);
    std::shared_ptr<Chart> GetSongByNameAndAutor(const std::string& songName, const std::string& author);
    bool HasSongByNameAndAutor(const std::string& songName, const std::string& author);
    std::shared_ptr<Chart> GetSongByLeaderboardHash(const std::string& hash);
    bool HasSongByLeaderboardHash(const std::string& hash);
    // Whether the library holds a chart of this name, exactly as written (the
    // non-stop queue asks); unlike the look-ups it loads nothing.
    bool HoldsSongNamed(const std::string& name) const override;

    // --- the sort and filter panel ------------------------------------------------
    void ApplySongListSort(SongListSort sort, bool reverse);
    void ApplySongListFilterDifficulty(bool easy, bool normal, bool hard, bool expert, bool master, bool custom);
    void ApplySongListLoad();

    // The session's sort and filter record. Skipped for a player in a room
    // who is not its host; errors are swallowed.
    void SaveSettings();
    // Takes back the sort, reverse and difficulty flags when they were saved
    // this session and not yet restored.
    void LoadSettings();

    // What the song selection screen does when it opens with a saved list
    // position: restores the session's sort and flags (then marks them
    // restored), the filter (Pack for a number that is no filter), the pack
    // (0 when out of range) and the search text from `position`, loads, and
    // scrolls to the saved song (0 when not below the shown count).
    void RestoreListPosition(const SongSelectedItem& position);

    void ClearScroolCells();

    // Whether a chart passes the difficulty flags: some flagged difficulty has a note.
    bool PassesDifficultyFilter(const Chart& chart) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The candidate sequence of the list filter; false when there is none.
    bool Candidates(ChartList& out) const;
    bool SearchCandidates(ChartList& out) const;
    ChartList PackCandidates() const;
    bool PlaylistCandidates(ChartList& out) const;
    void SortBy(ChartList& list, SongListSort sort) const;
    // The first library chart of this lower-cased name (and author, when given).
    std::shared_ptr<Chart> FindByName(const std::string& songName, const std::string* author) const;

    ChartList songsList;
    ChartList filterList;
    // Made once per library: lower-cased texts and collation keys.
    mutable SongSearchKeys m_searchKeys;
    bool isListInitialized = false;
    bool m_packSubscribed = false;
    ListProviderEvent m_itemClicked;
    ListProviderEvent m_itemsLoaded;
    engine::Regex searchRxHelper{"^:\\w+$", engine::RegexOptions::IgnoreCase};
};

}  // namespace orvex
