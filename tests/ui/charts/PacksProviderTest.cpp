/*
 * Drives a PacksProvider through loading, page turning and clicks on a panel of plain game
 * objects, and reads the outcome from the slots' active flags, the animator's triggers and the
 * provider's own state. The saved position goes into the shared settings before LoadData, which
 * takes the starting pack and page from there. With nine slots a page, packs 0 to 8 sit on page 1
 * and packs from 9 on sit on page 2. Listeners are added before the call that raises their event,
 * or they would miss it.
 */
#include "ui/charts/SongListFixture.h"

#include "engine/render/Animator.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"

namespace {

using namespace songlisttest;
using orvex::PacksProvider;

// A pack panel of `count` packs with two pages of nine slots (wrappers only).
class PacksProviderTest : public SongListTest {
protected:
    // Keeps the object inactive until the packs, the animator and both pages are wired, so the
    // provider does not start half set up. Slots are appended to page1 and page2, so a test that
    // calls this again must empty both vectors first; animator is simply replaced.
    PacksProvider* MakePanel(int count, int savedFilter, int savedPack)
    {
        info->orvexSettings->SongSelected.filter = savedFilter;
        info->orvexSettings->SongSelected.packIndex = savedPack;
        auto* object = engine::GameObject::Create("[PacksProvider]");
        object->SetActive(false);
        auto* packs = object->AddComponent<PacksProvider>();
        for (int i = 0; i < count; ++i) packs->packList.push_back({.filterName = "PACK_" + std::to_string(i), .id = i});
        animator = object->AddComponent<engine::Animator>();
        packs->PacksScrollAnimator = animator;
        for (int i = 0; i < 9; ++i) {
            page1.push_back(engine::GameObject::Create("p1-" + std::to_string(i)));
            page2.push_back(engine::GameObject::Create("p2-" + std::to_string(i)));
            packs->MainWrapPage01.push_back(page1.back());
            packs->MainWrapPage02.push_back(page2.back());
            packs->SprRend1Page01.push_back(page1.back()->AddComponent<engine::SpriteRenderer>());
            packs->SprRend1Page02.push_back(page2.back()->AddComponent<engine::SpriteRenderer>());
        }
        object->SetActive(true);
        return packs;
    }

    bool Shows(const std::vector<engine::GameObject*>& page) const
    {
        return std::all_of(page.begin(), page.end(), [](auto* o) { return o->activeSelf(); });
    }
    // The first `filled` slots shown, the slots past the last pack hidden.
    bool ShowsFirst(const std::vector<engine::GameObject*>& page, std::size_t filled) const
    {
        // With filled at 5, slots 0 to 4 must be active and slots 5 to 8 inactive; a mismatch
        // either way fails.
        for (std::size_t i = 0; i < page.size(); ++i)
            if (page[i]->activeSelf() != (i < filled)) return false;
        return true;
    }
    bool Hides(const std::vector<engine::GameObject*>& page) const
    {
        return std::none_of(page.begin(), page.end(), [](auto* o) { return o->activeSelf(); });
    }

    engine::Animator* animator = nullptr;
    std::vector<engine::GameObject*> page1, page2;
};

TEST_F(PacksProviderTest, SavedPackIsRestoredWithItsPage)
{
    const int PACK = static_cast<int>(orvex::SongListFilter::Pack);
    struct Case {
        int filter, saved;
        int pack, page;
    };
    const Case cases[] = {
        {PACK, 12, 12, 2},
        {PACK, 8, 8, 1},
        {PACK, 9, 9, 2},
        {PACK, 14, 0, 1},  // equal to the number of packs
        {PACK, -1, 0, 1},
        {static_cast<int>(orvex::SongListFilter::Search), 12, 0, 1},  // only a Pack position is restored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        page1.clear();
        page2.clear();
        auto* packs = MakePanel(14, c.filter, c.saved);
        int loaded = -1;
        packs->ItemsLoaded().Add([&](int count) { loaded = count; });
        packs->LoadData();
        EXPECT_EQ(loaded, 14);
        EXPECT_EQ(packs->CurrentPack(), c.pack);
        EXPECT_EQ(packs->currentScrollpage, c.page);
        if (c.page == 2) {
            EXPECT_TRUE(animator->GetTrigger("Page02"));
            EXPECT_TRUE(ShowsFirst(page2, 5)) << "packs 9 to 13; the last four slots hold none";
            EXPECT_TRUE(Hides(page1));
        } else {
            EXPECT_FALSE(animator->GetTrigger("Page02")) << "already on page 1: no animation";
            EXPECT_TRUE(Shows(page1));
            EXPECT_TRUE(Hides(page2));
        }
        // The panel is destroyed at once, not at the end of the frame, so it is gone before the
        // next case builds its own.
        engine::Object::DestroyImmediate(packs->gameObject());
    }
}

TEST_F(PacksProviderTest, PageButtonsOnlyTurnToTheOtherPage)
{
    auto* packs = MakePanel(14, 0, 0);
    packs->LoadData();
    packs->DoScrollDown();
    EXPECT_EQ(packs->currentScrollpage, 1);
    EXPECT_FALSE(animator->GetTrigger("Page01")) << "a press that does nothing fires nothing";
    EXPECT_TRUE(Shows(page1)) << "and touches no slot";
    EXPECT_TRUE(Hides(page2));

    packs->DoScrollUp();
    EXPECT_EQ(packs->currentScrollpage, 2);
    EXPECT_TRUE(Hides(page1));
    EXPECT_TRUE(ShowsFirst(page2, 5));
    // A fired trigger stays set until it is reset; without this the check below could not tell
    // whether the second press fired again.
    animator->ResetTrigger("Page02");
    packs->DoScrollUp();
    EXPECT_FALSE(animator->GetTrigger("Page02"));
    EXPECT_TRUE(Hides(page1));

    auto* picture = page1[0]->GetComponent<engine::SpriteRenderer>();
    // Starts the picture transparent so the fade shows in its alpha: after 9 frames at 72 a second
    // (0.125 s) it is still 0, and 36 frames later (0.625 s in all) it has reached 1.
    picture->color.a = 0.0f;
    packs->DoScrollDown();
    EXPECT_EQ(packs->currentScrollpage, 1);
    EXPECT_TRUE(Shows(page1));
    EXPECT_TRUE(Hides(page2));
    engine::Runtime::StepFrames(9, 1.0 / 72.0);
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f) << "the pictures wait before fading in";
    engine::Runtime::StepFrames(36, 1.0 / 72.0);
    EXPECT_FLOAT_EQ(picture->color.a, 1.0f);
}

TEST_F(PacksProviderTest, ClickStoresThePackBeforeTellingAndReloadKeepsTheList)
{
    auto* packs = MakePanel(3, 0, 0);
    packs->LoadData();
    int heardPack = -1;
    // The listener asks the provider for its current pack instead of using the event's argument,
    // which proves the index was stored before the event went out.
    packs->ItemClicked().Add([&](int) { heardPack = packs->CurrentPack(); });
    packs->OnItemClicked(2);
    EXPECT_EQ(heardPack, 2);

    // A load that counted packList afresh would now report 4 instead of 3.
    packs->packList.push_back({.filterName = "LATE"});
    std::vector<int> loaded;
    packs->ItemsLoaded().Add([&](int count) { loaded.push_back(count); });
    packs->LoadData();
    EXPECT_EQ(loaded, (std::vector<int>{3})) << "a filled list only reports again";
    EXPECT_EQ(packs->CurrentPack(), 2);
    // Passing true still leaves the flag cleared.
    packs->SetIsListInitialized(true);
    EXPECT_FALSE(packs->IsListInitialized());
}

}  // namespace
