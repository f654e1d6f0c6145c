/*
 * Fills a pack panel's list from the scene's packs, restores the saved pack, and swaps the objects
 * of two nine-slot pages as the page turns. LoadData drives the first part: FillPackList builds
 * filledList, IsCurrentItemVisible picks the pack and page from it, then the visible slots and
 * cells are set to match. Later page presses go through DoScrollAnimation, which reads the page
 * number already stored in currentScrollpage. Pack indices here are rows of filledList, not of
 * packList, so the list has to be filled before an index is checked or a slot is shown.
 */
#include "charts/PacksProvider.h"

#include "chartdata/Chart.h"
#include "chartdata/ContentPacks.h"
#include "charts/OrvexsFinder.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RecycledList.h"
#include "state/InfoProviderRecords.h"
#include "state/OrvexSettings.h"
#include "state/SongListSortFilterSaveObject.h"

#include <exception>

#include <fmt/format.h>

#include <algorithm>

namespace orvex {

namespace {

constexpr float PICTURE_FADE_SECONDS = 0.25f;
// The delay runs before the fade, so a picture reaches full alpha about 0.4 s after its page is
// turned to.
constexpr float PICTURE_FADE_DELAY = 0.15f;

// Scene handles may be unset; those are passed over, so callers need no check of their own.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (object) object->SetActive(active);
}

}  // namespace

void PacksProvider::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    // IsCurrentItemVisible compares against this page, so a saved pack on page 1 causes no page
    // turn.
    currentScrollpage = 1;
}

void PacksProvider::OnEnable()
{
    if (loadDataOnEnable) LoadData();
}

void PacksProvider::OnDestroy()
{
    packList.clear();
    // Another panel's Awake may have taken the pointer since; only the panel that still holds it
    // clears it.
    if (s_instance == this) s_instance = nullptr;
    filledList.clear();
    // The page cells go with the panel; one already torn down stops nothing.
    try {
        for (PackPageCell* cell : scrollItems)
            if (auto* component = dynamic_cast<engine::Component*>(cell)) Destroy(component->gameObject());
    } catch (const std::exception&) {
    }
    scrollItems.clear();
}

engine::RecycledList* PacksProvider::TargetScroll() const { return targetScroll.get(); }
void PacksProvider::SetTargetScroll(engine::RecycledList* value) { targetScroll = value; }

void PacksProvider::LoadData()
{
    // Emptiness is the test, not isListInitialized: a fill that yields no pack is tried again on
    // the next load, while a filled list is kept and only announced again below.
    if (filledList.empty()) {
        FillPackList();
        isListInitialized = true;
        // The pack list's cells show the packs as they are now.
        if (targetScroll) {
            targetScroll->totalCount = static_cast<int>(filledList.size());
            targetScroll->RefillCells(0);
        }
        // And the page cells read theirs, on the page that shows.
        ShowFilledSlots();
        ShowScrollItems();
    }
    OnItemsLoaded(static_cast<int>(filledList.size()));
}

void PacksProvider::OnItemClicked(int packIndex)
{
    currentPack = packIndex;
    m_itemClicked.Raise(packIndex);
}

// Leaving packs out shifts the rows: with packs A, B, C and no songs in A, row 1 is C.
void PacksProvider::FillPackList()
{
    filledList.clear();
    // The charts are needed only for filtering. With the option on and no built-in chart cached,
    // the custom pack alone can remain.
    const std::vector<std::shared_ptr<Chart>> builtIn =
        listOnlyPacksWithSongs ? OrvexsFinder::CachedBuiltIns() : std::vector<std::shared_ptr<Chart>>{};
    for (const PackModel& pack : packList) {
        const ContentPack content{pack.filterName, pack.packPanelName, pack.id};
        const bool shows = pack.filterName == ContentPacks::CUSTOM_PACK ||
                           std::any_of(builtIn.begin(), builtIn.end(), [&](const std::shared_ptr<Chart>& chart) {
                               return ContentPacks::Shows(content, *chart);
                           });
        if (!listOnlyPacksWithSongs || shows) filledList.push_back(pack);
    }
    // Comes last because the saved index is checked against the size of the finished list.
    IsCurrentItemVisible();
}

void PacksProvider::IsCurrentItemVisible()
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return;
    const SongSelectedItem& saved = info->orvexSettings->SongSelected;
    // Under another filter the current pack and page stay as they are.
    if (saved.filter != static_cast<int>(SongListFilter::Pack)) return;

    const bool inRange = saved.packIndex >= 0 && saved.packIndex < static_cast<int>(filledList.size());
    currentPack = inRange ? saved.packIndex : 0;
    // Row 8 gives (8 + 9) / 9 = 1 and row 9 gives 18 / 9 = 2, in integer division.
    const int page = PageOf(currentPack);
    if (page != currentScrollpage) {
        currentScrollpage = page;
        DoScrollAnimation();
    }
}

void PacksProvider::DoScrollUp()
{
    if (currentScrollpage != 1) return;
    // Stored first, since DoScrollAnimation takes both the trigger name and the page to show from
    // it.
    currentScrollpage = 2;
    DoScrollAnimation();
}

void PacksProvider::DoScrollDown()
{
    if (currentScrollpage != 2) return;
    currentScrollpage = 1;
    DoScrollAnimation();
}

void PacksProvider::DoScrollAnimation()
{
    if (!PacksScrollAnimator) return;
    PacksScrollAnimator->SetTrigger(fmt::format("Page0{}", currentScrollpage));
    if (currentScrollpage == 1) {
        const std::vector<engine::Handle<engine::SpriteRenderer>>* pictures[3] = {&SprRend1Page01, &SprRend2Page01,
                                                                                  &SprRend3Page01};
        ShowPage(MainWrapPage01, ExtraPage01, pictures, 0);
        HidePage(MainWrapPage02, ExtraPage02, SprRend1Page02.size());
    } else if (currentScrollpage == 2) {
        const std::vector<engine::Handle<engine::SpriteRenderer>>* pictures[3] = {&SprRend1Page02, &SprRend2Page02,
                                                                                  &SprRend3Page02};
        ShowPage(MainWrapPage02, ExtraPage02, pictures, PACKS_PER_PAGE);
        HidePage(MainWrapPage01, ExtraPage01, SprRend1Page01.size());
    }
    // A cell of a hidden page never ran its scroll: the page just shown reads its packs now.
    if (currentScrollpage == 1 || currentScrollpage == 2) ShowScrollItems();
}

// For page 2, slot 3 is row 9 + 3 = 12, which needs at least 13 packs.
bool PacksProvider::SlotHoldsPack(std::size_t firstRow, std::size_t slot) const
{
    return firstRow + slot < filledList.size();
}

// Sets the slots at once, without a fade. A load that stays on the same page runs no
// DoScrollAnimation, so the empty slots are switched off here.
void PacksProvider::ShowFilledSlots()
{
    const bool first = currentScrollpage != 2;
    const auto& shown = first ? MainWrapPage01 : MainWrapPage02;
    const auto& extras = first ? ExtraPage01 : ExtraPage02;
    const std::size_t firstRow = first ? 0 : PACKS_PER_PAGE;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SetActive(shown[i], SlotHoldsPack(firstRow, i));
        if (i < extras.size()) SetActive(extras[i], SlotHoldsPack(firstRow, i));
    }
    HidePage(first ? MainWrapPage02 : MainWrapPage01, first ? ExtraPage02 : ExtraPage01,
             (first ? MainWrapPage02 : MainWrapPage01).size());
}

void PacksProvider::ShowPage(const std::vector<engine::Handle<engine::GameObject>>& wraps,
                             const std::vector<engine::Handle<engine::GameObject>>& extras,
                             const std::vector<engine::Handle<engine::SpriteRenderer>>* pictures[3],
                             std::size_t firstRow)
{
    for (std::size_t i = 0; i < wraps.size(); ++i) {
        // A slot past the last pack stays empty: its cell would open no pack.
        if (!SlotHoldsPack(firstRow, i)) continue;
        SetActive(wraps[i], true);
        for (int p = 0; p < 3; ++p) {
            // A picture list may be shorter than the wrappers or hold unset handles; the slot then
            // shows without that picture.
            if (i >= pictures[p]->size() || !(*pictures[p])[i]) continue;
            engine::Handle<engine::SpriteRenderer> picture = (*pictures[p])[i];
            // The fade starts from the alpha the picture has at that moment. The handle is
            // captured by value and tested at each access, because the renderer can be gone before
            // the tween ends.
            engine::Tweens::To([picture] { return picture ? picture->color.a : 0.0f; },
                               [picture](float a) {
                                   if (picture) picture->color.a = a;
                               },
                               1.0f, PICTURE_FADE_SECONDS)
                .SetDelay(PICTURE_FADE_DELAY);
        }
        if (i < extras.size()) SetActive(extras[i], true);
    }
}

void PacksProvider::HidePage(const std::vector<engine::Handle<engine::GameObject>>& wraps,
                             const std::vector<engine::Handle<engine::GameObject>>& extras, std::size_t slots)
{
    // The count may come from a different list than the two being hidden, so each is bounded by
    // its own size.
    for (std::size_t i = 0; i < slots; ++i) {
        if (i < wraps.size()) SetActive(wraps[i], false);
        if (i < extras.size()) SetActive(extras[i], false);
    }
}

void PacksProvider::ShowScrollItems()
{
    if (!isScrollActive) return;
    for (std::size_t place = 0; place < scrollItems.size(); ++place) {
        PackPageCell* cell = scrollItems[place];
        // An empty entry still counts as a place: from index 9, the cell at place 2 gets row 11
        // even when place 1 is null.
        if (!cell) continue;
        cell->SetItemIndex(currentScrollIndex + static_cast<int>(place));
        cell->StartScrolling();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PacksProvider);
