/*
 * Runs the record room's song search: keys build a query, query and filter give a sorted list, and
 * the list is laid out as rows borrowed from a pool. FillAndShowSearchResutl is the common path
 * for searching, filtering, clearing and opening; it returns the old rows to the pool before it
 * takes new ones. FillResultsPool has to run after Awake has set the instance, and before results
 * can be seen, since rows are created nowhere else. The last query and filter live in
 * InfoProviderStatics, so they outlast this component.
 */
#include "ui/recordroom/Keyboard.h"

#include "chartdata/Chart.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Collator.h"
#include "engine/util/Crypto.h"
#include "engine/util/NumberText.h"
#include "engine/vr/Interactable.h"
#include "selection/lists/SearchItem.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "ui/recordroom/RecordRoomHost.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <algorithm>
#include <cmath>

namespace orvex::Utils {

namespace {

void Show(engine::GameObject* object, bool show)
{
    if (object) object->SetActive(show);
}

bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

using ChartPtr = std::shared_ptr<Chart>;

// The comparison is three-way: a negative result puts the first song ahead. The sort is stable, so
// songs that compare equal keep the order the search returned, for example several by one
// beatmapper.
void SortBy(std::vector<ChartPtr>& songs, const std::function<int(const Chart&, const Chart&)>& compare)
{
    std::stable_sort(songs.begin(), songs.end(),
                     [&](const ChartPtr& a, const ChartPtr& b) { return compare(*a, *b) < 0; });
}

}  // namespace

void Keyboard::Awake()
{
    const int stored = InfoProviderStatics::CurrentSearchFilter;
    // The stored filter is a plain int, so it is checked before the cast: 0 to 5 are taken over,
    // and a value such as -1 or 6 falls back to ALPHA.
    currFilter = stored >= 0 && stored <= 5 ? static_cast<CurrentFilter>(stored) : CurrentFilter::ALPHA;
    // The cursor's place in the scene is the base that RefreshInputField adds the text's width to.
    // It is read here, before a refresh moves the cursor.
    if (cursorTransform) CursorOffset = cursorTransform->localPosition().x;
    Show(notFoundLayer, false);
    s_instance = this;
    engine::SceneSingletons::Register<Keyboard>(&s_instance);
}

void Keyboard::OnDestroy()
{
    // Saved for the next Keyboard, whose Awake reads it back.
    InfoProviderStatics::CurrentSearchFilter = static_cast<int>(currFilter);
    // If another Keyboard has registered in the meantime, its pointer must stay.
    if (s_instance == this) s_instance = nullptr;
}

// --- the query ---------------------------------------------------------------------

void Keyboard::OnKeyPressed(const std::string& key)
{
    if (static_cast<int>(queryString.size()) >= MAX_QUERY_LENGTH) return;
    if (key == "SPACE") {
        // A space is taken only after other text, so a query typed here never starts with one.
        if (!queryString.empty()) queryString += ' ';
    } else {
        queryString += key;
    }
    RefreshInputField();
}

void Keyboard::OnDeletePressed()
{
    if (queryString.empty()) return;
    queryString.pop_back();
    RefreshInputField();
}

void Keyboard::ClearInputField()
{
    queryString.clear();
    RefreshInputField();
    Show(clearButton, false);
}

void Keyboard::RefreshInputField()
{
    float width = 0.0f;
    if (inputField) {
        // The text is set before its width is read, as the cursor is placed at the end of the new
        // text. Without an input field the width stays 0 and the cursor rests at its base offset.
        inputField->setText(queryString);
        width = inputField->renderedWidth();
    }
    Show(notFoundLayer, false);
    Show(clearButton, !queryString.empty());
    if (cursorTransform) cursorTransform->SetLocalPosition({width + CursorOffset + CURSOR_WIDTH, 0.0f, 0.0f});
}

void Keyboard::ToggleNumericKeypad()
{
    Show(numericKeypad, true);
    Show(alphaKeypad, false);
}

void Keyboard::ToggleAlphaKeypad()
{
    Show(alphaKeypad, true);
    Show(numericKeypad, false);
}

// --- results -----------------------------------------------------------------------

std::vector<ChartPtr> Keyboard::Results(const std::string& query, CurrentFilter filter)
{
    // The search narrows by text first; the filter then drops songs, sorts them, or both. NEW and
    // FAVORITE remove songs, while the other filters only change the order.
    std::vector<ChartPtr> songs = Util_SongFinder::SearchSongs(query);
    const engine::Collator collator;
    auto byName = [&](const Chart& a, const Chart& b) { return collator.compare(a.Name, b.Name); };
    switch (filter) {
    case CurrentFilter::BEATMAPPER:
        SortBy(songs, [&](const Chart& a, const Chart& b) { return collator.compare(a.Beatmapper, b.Beatmapper); });
        break;
    case CurrentFilter::NEW:
        std::erase_if(songs, [](const ChartPtr& c) { return InfoProviderRecords::IsOnPlayedList(c->Name); });
        SortBy(songs, byName);
        break;
    case CurrentFilter::BPM:
        SortBy(songs, [&](const Chart& a, const Chart& b) {
            // Songs of equal tempo fall back to the name: 120 "B", 100 "C", 120 "A" come out as C,
            // A, B.
            if (a.BPM != b.BPM) return a.BPM < b.BPM ? -1 : 1;
            return byName(a, b);
        });
        break;
    case CurrentFilter::FAVORITE:
        // The favourites only: listing every song under this key was a fault.
        std::erase_if(songs, [](const ChartPtr& c) {
            return !InfoProviderRecords::IsFavoritesList(c->Name, c->Author, c->LeaderboardHash);
        });
        SortBy(songs, byName);
        break;
    default: SortBy(songs, byName); break;
    }
    return songs;
}

void Keyboard::FillAndShowSearchResutl(const std::string& searchQuery)
{
    // The results are stored before the old rows are cleared. Results reads the filter passed in,
    // so callers that change currFilter must do so before calling this method.
    lastResults = Results(searchQuery, currFilter);
    // Returns the shown rows to the pool, which the loop below draws from, and zeroes the page
    // state. An empty result can therefore return early with no rows and no pages left over.
    ClearResulstContent();
    if (lastResults.empty()) {
        Show(notFoundLayer, true);
        return;
    }
    // Decoding artwork is kept to short lists. In a longer one, a song whose sprite is not cached
    // yet gets the default cover.
    const bool mayBuild = lastResults.size() <= MAX_COVERS_TO_BUILD;
    // The loop also stops when the pool runs dry, so with fewer rows than results the remaining
    // songs get no row.
    for (std::size_t i = 0; i < lastResults.size() && !ResultsPool.empty(); ++i) {
        Searching::SearchItem* row = ResultsPool.back();
        ResultsPool.pop_back();
        const Chart& chart = *lastResults[i];
        row->gameObject()->SetActive(true);
        // Rows hang downwards from the parent's origin by their index; paging moves the parent,
        // not the rows.
        row->transform()->SetLocalPosition({0.0f, -ROW_HEIGHT * static_cast<float>(i), 0.0f});
        row->Init(chart.Name, chart.Author, chart.Beatmapper, engine::text::toString(chart.BPM), static_cast<int>(i),
                  InfoProviderRecords::IsOnPlayedList(chart.Name),
                  [this](const std::string& name) { PlaySearchResult(name); });
        SetCover(*row, chart, mayBuild);
    }
    // A page counts four results: 9 songs give 2.25, rounded up to 3 pages. This comes after the
    // clearing above, which set the count to 0.
    totalPages = static_cast<int>(std::ceil(static_cast<double>(lastResults.size()) * 0.25));
    currentPage = 0;
    ShowPage();
}

// Looks for a cover from cheapest to dearest: the cached sprite, a sprite made from the cached
// texture, then the chart's own artwork decoded. What had to be made is cached under the song's
// key for the next search. A song without a key skips all of this and gets the default.
void Keyboard::SetCover(Searching::SearchItem& row, const Chart& chart, bool mayBuild)
{
    std::shared_ptr<engine::Sprite> sprite;
    const auto* pointers = Util_SongFinder::TracksVaultPointers();
    auto key = pointers ? pointers->find(chart.Name) : std::map<std::string, std::string>::const_iterator{};
    // The pointer is tested first because without a map the iterator is merely a default one and
    // must not be compared.
    if (pointers && key != pointers->end()) {
        sprite = OrvexsFinder::GetSpriteFromCache(key->second);
        if (!sprite && mayBuild) {
            try {
                std::shared_ptr<engine::Texture2D> texture = OrvexsFinder::GetTextureFromCache(key->second);
                if (!texture) {
                    texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::ASTC_6x6, false);
                    auto bytes = engine::crypto::base64Decode(chart.ArtworkBytes);
                    // The throw leaves before the texture is cached, so artwork that fails to
                    // decode is logged, shown as the default cover and tried again by a later
                    // short search.
                    if (!bytes.ok() || !texture->LoadImage(bytes.value()))
                        throw std::runtime_error("the song's artwork is not an image");
                    texture->Apply();
                    OrvexsFinder::AddToCache(key->second, texture);
                }
                // The rectangle takes its size from the texture after loading, so it covers the
                // whole image and not the 1 by 1 start size.
                sprite = engine::Sprite::Create(texture,
                                                engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                             static_cast<float>(texture->height())),
                                                {0.0f, 0.0f}, 100.0f);
                OrvexsFinder::AddToCache(key->second, sprite);
            } catch (const std::exception& e) {
                ErrorLogWriter::WriteToLogFile(std::string("Sprite instance error ") + e.what());
                sprite = nullptr;
            }
        }
    }
    if (!sprite) sprite = defaultSprite;
    if (row.CoverImage) row.CoverImage->setTexture(sprite ? sprite->texture() : nullptr);
}

void Keyboard::ClearResulstContent()
{
    if (resultsParent) {
        engine::Transform* parent = resultsParent->transform();
        // Walks backwards because the pool is used from its back: the first child is pushed last
        // and so is the first to be handed out again.
        for (std::size_t i = parent->childCount(); i-- > 0;) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            // An inactive row is already in the pool. Pushing it again would let one row be handed
            // out for two songs.
            if (!child->activeSelf()) continue;
            if (auto* row = child->GetComponent<Searching::SearchItem>()) {
                child->SetActive(false);
                ResultsPool.push_back(row);
            }
        }
    }
    isScrolling = false;
    currentPage = 0;
    totalPages = 0;
    ShowPage();
}

void Keyboard::ShowPage()
{
    // Scrolls by shifting the whole list from its origin, so page 0 is always at 0.
    if (resultsParent)
        resultsParent->transform()->SetLocalPosition({0.0f, SCROLL_FACTOR * static_cast<float>(currentPage), 0.0f});
}

void Keyboard::PageDown()
{
    // Pages count from 0, so with 3 pages the last is 2. With no results both values are 0 and the
    // call does nothing.
    if (currentPage + 1 >= totalPages) return;
    ++currentPage;
    ShowPage();
}

void Keyboard::PageUp()
{
    if (currentPage <= 0) return;
    --currentPage;
    ShowPage();
}

// Rebuilds the pool for the current track list through the registered instance; without an
// instance it does nothing. One row is made per track, so a list of all songs can be shown in
// full.
void Keyboard::FillResultsPool()
{
    Keyboard* self = s_instance;
    if (!self) return;
    // The rows of the last build go: kept, every rebuild would add a row per
    // song under the list, and they would all come back into the pool.
    if (self->resultsParent) {
        engine::Transform* parent = self->resultsParent->transform();
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->GetComponent<Searching::SearchItem>())
                engine::Object::Destroy(parent->GetChild(i)->gameObject());
    }
    // The pool holds raw pointers to rows destroyed above, so it is emptied even when there is no
    // list or template to build from.
    self->ResultsPool.clear();
    const auto* list = Util_SongFinder::TrackList();
    if (!list || !self->resultItem) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* object = engine::Object::Instantiate(
            self->resultItem, self->resultsParent ? self->resultsParent->transform() : nullptr);
        object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        auto* row = object->GetComponent<Searching::SearchItem>();
        // Being inactive marks a row as unused; ClearResulstContent relies on it to tell pooled
        // rows from shown ones.
        object->SetActive(false);
        if (!row) continue;
        // The copy's parts, not the template's.
        row->CoverImage = object->GetComponentInChildren<engine::RawImage>(true);
        row->resutlLabel = object->GetComponentInChildren<engine::Text>(true);
        row->interactable = object->GetComponentInChildren<engine::Interactable>(true);
        self->ResultsPool.push_back(row);
    }
}

// --- searching and filtering ---------------------------------------------------------

void Keyboard::DoSearch()
{
    if (!Util_SongFinder::LoadComplete()) return;
    if (queryString.empty()) {
        // An empty search forgets the stored query but leaves the list as it is.
        InfoProviderStatics::CurrentSearchQuery = "";
        return;
    }
    InfoProviderStatics::CurrentSearchQuery = queryString;
    // A typed search goes back to ALPHA. The filter is set directly instead of through
    // ApplyFilter, which would fill the list once more.
    if (currFilter != CurrentFilter::ALPHA) {
        currFilter = CurrentFilter::ALPHA;
        SetActiveFilterButton();
    }
    FillAndShowSearchResutl(queryString);
    Show(clearListButton, true);
}

// Switches the filter and refills the list. NEW and FAVORITE pass false and so start from all
// songs, whatever has been typed; the others keep the typed text.
void Keyboard::ApplyFilter(CurrentFilter filter, bool withQuery)
{
    // Pressing the current filter again changes nothing, so the list keeps its page.
    if (currFilter == filter) return;
    Show(notFoundLayer, false);
    // Set before the fill, which reads currFilter to choose the order.
    currFilter = filter;
    FillAndShowSearchResutl(withQuery ? queryString : std::string());
    SetActiveFilterButton();
}

void Keyboard::FilterByName() { ApplyFilter(CurrentFilter::ALPHA, true); }
void Keyboard::FilterByNew() { ApplyFilter(CurrentFilter::NEW, false); }
void Keyboard::FilterByMapper() { ApplyFilter(CurrentFilter::BEATMAPPER, true); }
void Keyboard::FilterByFavorites() { ApplyFilter(CurrentFilter::FAVORITE, false); }
void Keyboard::FilterByBPM() { ApplyFilter(CurrentFilter::BPM, true); }

int Keyboard::GetIndexToFilter() const
{
    const int index = static_cast<int>(currFilter);
    // A filter outside 1 to 4 marks button 0, so filterButtons must follow the numbering of the
    // filters.
    return index >= 1 && index <= 4 ? index : 0;
}

void Keyboard::SetActiveFilterButton()
{
    const int active = GetIndexToFilter();
    for (std::size_t i = 0; i < filterButtons.size(); ++i) {
        if (!filterButtons[i]) continue;
        if (static_cast<int>(i) == active)
            filterButtons[i]->SetInactive();
        else
            filterButtons[i]->SetActive();
    }
}

void Keyboard::ClearSearchResults()
{
    // Reset first, because the fill below sorts by the current filter; the empty query then lists
    // all songs by name.
    currFilter = CurrentFilter::ALPHA;
    SetActiveFilterButton();
    FillAndShowSearchResutl("");
    Show(clearListButton, false);
    ClearInputField();
}

void Keyboard::PlaySearchResult(const std::string& searchIndex)
{
    Util_SongFinder::SearchSong(searchIndex);
    // Closing empties the typed text but not CurrentSearchQuery, so the next opening under ALPHA
    // can show the same search again.
    CloseKeyboard();
}

// --- opening and closing -------------------------------------------------------------

bool Keyboard::ResultsShown() const { return Shown(keyboardsWrap) || Shown(resultsWrap); }

void Keyboard::ToggleKeyboard()
{
    // A delayed step from an earlier opening must not run after this toggle, whether it closes the
    // keyboard or opens it afresh.
    StopCoroutine(delayRoutine);
    if (Shown(keyboardsWrap)) {
        CloseKeyboard();
        return;
    }
    if (!Util_SongFinder::LoadComplete()) return;
    if (m_roomManager) m_roomManager->CloseRoomMenuWindows(false);
    Show(keyboardsWrap, true);
    Show(resultsWrap, true);
    // A stored query is reused only under ALPHA. Reopened with BPM active, the keyboard drops it
    // and lists all songs by tempo.
    if (InfoProviderStatics::CurrentSearchQuery.empty() || currFilter != CurrentFilter::ALPHA)
        InfoProviderStatics::CurrentSearchQuery = "";
    FillAndShowSearchResutl(InfoProviderStatics::CurrentSearchQuery);
    DelayFilterActivation();
    if (!InfoProviderStatics::FirstSearchOpened) {
        // The flag is kept outside the component, so the second fill happens once and not for each
        // new Keyboard. Filling twice adds no rows, since each fill first returns the shown ones.
        InfoProviderStatics::FirstSearchOpened = true;
        FillAndShowSearchResutl(InfoProviderStatics::CurrentSearchQuery);
    }
}

void Keyboard::DelayFilterActivation() { delayRoutine = StartCoroutine(DelayedFilterStep()); }

engine::Routine Keyboard::DelayedFilterStep()
{
    // The filter buttons are marked only after this wait. The handle is kept in delayRoutine so
    // that ToggleKeyboard can stop it.
    co_await engine::WaitForSeconds{FILTER_DELAY};
    SetActiveFilterButton();
    Show(clearListButton, false);
}

void Keyboard::CloseKeyboard()
{
    Show(keyboardsWrap, false);
    Show(resultsWrap, false);
    ClearInputField();
    ClearResulstContent();
}

// Unlike CloseKeyboard, this leaves the typed text and the cursor as they are.
void Keyboard::CloseSearchResults()
{
    Show(keyboardsWrap, false);
    Show(resultsWrap, false);
    ClearResulstContent();
}

void Keyboard::ForceCloseKeyboard()
{
    // Usable without a reference to the keyboard: with no instance, or with both wraps hidden, it
    // leaves everything alone, typed text included.
    if (s_instance && s_instance->ResultsShown()) s_instance->CloseKeyboard();
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::Keyboard);
