#pragma once

#include "charts/IProvider.h"
#include "charts/PackModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class RecycledList;
class SpriteRenderer;
}  // namespace engine

namespace orvex {

// A pack cell of the pack pages, as the pack list sets it moving: its row,
// then its scroll animation, in whose course it reads the row.
class PackPageCell {
public:
    virtual ~PackPageCell() = default;
    virtual void SetItemIndex(int row) = 0;
    virtual void StartScrolling() = 0;
};

// The pack panel of the song selection: the packs of the scene in display
// order, nine slots a page on two pages. A pack cell's click makes it the
// current pack (stored before the event goes out, so the song list that
// listens reads the new pack). Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// Loading restores the current pack from the saved song-list position when
// its filter is Pack (pack 0 when the saved index is out of range) and turns
// to the page that shows it.
class PacksProvider : public engine::Behaviour, public IProvider {
public:
    static constexpr int PACKS_PER_PAGE = 9;

    static inline PacksProvider* s_instance = nullptr;
    static PacksProvider* GetInstance() { return s_instance; }

    // --- scene values ---------------------------------------------------------
    engine::Handle<engine::RecycledList> targetScroll;
    bool loadDataOnEnable = false;
    std::vector<PackModel> packList;
    // The shown list leaves out the packs that show no song of the library
    // (the user's songs' pack stays): a draw of the random key or a press on
    // such a pack would only meet an empty list.
    bool listOnlyPacksWithSongs = false;
    // The page animator with its "Page01" and "Page02" triggers.
    engine::Handle<engine::Animator> PacksScrollAnimator;
    // Per page and slot: the slot's wrapper, its three pictures and one more object.
    std::vector<engine::Handle<engine::GameObject>> MainWrapPage01, ExtraPage01, MainWrapPage02, ExtraPage02;
    std::vector<engine::Handle<engine::SpriteRenderer>> SprRend1Page01, SprRend2Page01, SprRend3Page01;
    std::vector<engine::Handle<engine::SpriteRenderer>> SprRend1Page02, SprRend2Page02, SprRend3Page02;
    // The cells of the pack pages, in their places.
    std::vector<PackPageCell*> scrollItems;
    // The panel scrolls its page cells at all (scene value), from this row.
    bool isScrollActive = false;
    int currentScrollIndex = 0;

    // --- state ----------------------------------------------------------------
    int currentPack = 0;
    int currentScrollpage = 1;

    const std::vector<PackModel>& PackList() const { return filledList; }
    // Stores a pack back at its row (a cell's new-pack ribbon); nothing outside the list.
    void SetPackAt(int row, const PackModel& pack)
    {
        if (row >= 0 && row < static_cast<int>(filledList.size())) filledList[static_cast<std::size_t>(row)] = pack;
    }
    // With scrolling switched on for the panel, gives each page cell its row
    // (currentScrollIndex plus the cell's place) and starts its scroll.
    void ShowScrollItems();
    int CurrentPack() const { return currentPack; }
    void SetCurrentPack(int value) { currentPack = value; }

    // --- IProvider --------------------------------------------------------------
    engine::RecycledList* TargetScroll() const override;
    void SetTargetScroll(engine::RecycledList* value) override;
    bool LoadDataOnEnable() const override { return loadDataOnEnable; }
    void SetLoadDataOnEnable(bool value) override { loadDataOnEnable = value; }
    bool IsListInitialized() const override { return isListInitialized; }
    void SetIsListInitialized(bool) override { isListInitialized = false; }
    ListProviderEvent& ItemClicked() override { return m_itemClicked; }
    ListProviderEvent& ItemsLoaded() override { return m_itemsLoaded; }
    // Fills the list when it is empty, then raises ItemsLoaded with its size.
    void LoadData() override;
    // Stores the index as the current pack, then raises ItemClicked.
    void OnItemClicked(int packIndex) override;
    void OnItemsLoaded(int total) override { m_itemsLoaded.Raise(total); }

    // Copies the scene's packs into the shown list (those with songs, when
    // asked), then restores the current pack.
    void FillPackList();
    // The current pack from the saved song-list position, and its page.
    void IsCurrentItemVisible();
    // Page 1 → 2, and page 2 → 1; any other press does nothing.
    void DoScrollUp();
    void DoScrollDown();
    // The page of a pack index: packs 0–8 on page 1, 9–17 on page 2.
    static int PageOf(int packIndex) { return (packIndex + PACKS_PER_PAGE) / PACKS_PER_PAGE; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void DoScrollAnimation();
    void ShowPage(const std::vector<engine::Handle<engine::GameObject>>& wraps,
                  const std::vector<engine::Handle<engine::GameObject>>& extras,
                  const std::vector<engine::Handle<engine::SpriteRenderer>>* pictures[3], std::size_t firstRow);
    // The slots of the shown page that hold a pack, and none of the other page.
    void ShowFilledSlots();
    bool SlotHoldsPack(std::size_t firstRow, std::size_t slot) const;
    static void HidePage(const std::vector<engine::Handle<engine::GameObject>>& wraps,
                         const std::vector<engine::Handle<engine::GameObject>>& extras, std::size_t slots);

    std::vector<PackModel> filledList;
    bool isListInitialized = false;
    ListProviderEvent m_itemClicked;
    ListProviderEvent m_itemsLoaded;
};

}  // namespace orvex
