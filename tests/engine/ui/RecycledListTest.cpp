#include <map>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RecycledList.h"

namespace engine {
namespace {

using uitest::UiTest;

// A cell that remembers each row it was given.
class RowCell : public Behaviour, public IRecycledCell {
public:
    std::vector<int> rows;
    void ScrollCellIndex(int index) override { rows.push_back(index); }
};

class RecycledListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GameObject* cell = GameObject::CreateTemplate("SongCell");
        cell->AddComponent<RowCell>();
        GameObject* go = Widget("Songs", 0, 0, {2, 3});
        list = go->AddComponent<RecycledList>();
        list->cellTemplate = cell;
        list->cellSize = 1.0f;
        list->viewportSize = 3.0f;  // three rows show, four cells in the pool
        list->totalCount = 10;
    }

    // Row shown by each pooled cell, in pool order.
    std::vector<int> Shown() const
    {
        std::vector<int> out;
        for (const auto& c : list->cells()) out.push_back(c.index);
        return out;
    }
    int Fills() const
    {
        int n = 0;
        for (const auto& c : list->cells()) n += static_cast<int>(c.object->GetComponent<RowCell>()->rows.size());
        return n;
    }

    RecycledList* list = nullptr;
};

TEST_F(RecycledListTest, RefillFromARowFillsAFixedPoolCoveringTheViewPlusOne)
{
    struct Case {
        int start;
        float position;
        int first, last;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {0, 0.0f, 0, 2, {0, 1, 2, 3}},
        {5, 5.0f, 5, 7, {5, 6, 7, 8}},
        {9, 7.0f, 7, 9, {6, 7, 8, 9}},  // past the last full page: clamped so the view stays full
        {-4, 0.0f, 0, 2, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        list->RefillCells(c.start);
        EXPECT_EQ(list->poolSize(), 4);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.position) << c.start;
        EXPECT_EQ(list->firstVisibleIndex(), c.first) << c.start;
        EXPECT_EQ(list->lastVisibleIndex(), c.last) << c.start;
        EXPECT_EQ(Shown(), c.shown) << c.start;
    }
    EXPECT_EQ(list->cells().size(), 4u);  // the same four cell objects all along
    EXPECT_EQ(Fills(), 16);               // a refill fills every cell again

    list->RefillCellsFromEnd();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 7.0f);
    EXPECT_EQ(list->lastVisibleIndex(), 9);
    list->RefillCellsFromEnd(2);
    EXPECT_EQ(list->lastVisibleIndex(), 7);
}

TEST_F(RecycledListTest, ScrollingReusesTheCellThatLeftForTheRowThatEntered)
{
    list->RefillCells(0);
    GameObject* firstCell = list->CellForIndex(0);
    int before = Fills();
    list->setScrollPosition(1.5f);
    EXPECT_EQ(list->firstVisibleIndex(), 1);
    EXPECT_EQ(list->lastVisibleIndex(), 4);
    EXPECT_EQ(list->CellIndex(firstCell), 4);  // row 0's cell now shows row 4
    EXPECT_EQ(Fills() - before, 1);            // and it is the only one filled
    EXPECT_EQ(firstCell->GetComponent<RowCell>()->rows.back(), 4);
    // Row 4 sits 4 rows down, moved up by the scroll position, centred in its row.
    EXPECT_FLOAT_EQ(firstCell->transform()->localPosition().y, -(4.0f - 1.5f + 0.5f));
}

TEST_F(RecycledListTest, ScrollToCellMovesAtItsSpeedOrJumps)
{
    list->RefillCells(0);
    list->ScrollToCell(4, 20.0f);
    EXPECT_TRUE(list->isScrolling());
    Frame(0.1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2.0f);
    Frame(0.1);
    Frame(0.1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 4.0f);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(list->firstVisibleIndex(), 4);

    list->ScrollToCell(1, 0.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 1.0f);
    list->ScrollToCell(99, 0.0f);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 7.0f);
}

TEST_F(RecycledListTest, ShortListsHideSpareCellsAndClearDestroysThem)
{
    std::map<int, int> filled;
    list->fillCell = [&](GameObject&, int index) { ++filled[index]; };
    list->totalCount = 2;
    list->RefillCells(0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_FALSE(list->cells()[2].object->activeSelf());
    EXPECT_EQ(filled, (std::map<int, int>{{0, 1}, {1, 1}}));
    EXPECT_EQ(list->lastVisibleIndex(), 1);

    list->totalCount = 5;
    list->RefillCells(0);
    EXPECT_TRUE(list->cells()[2].object->activeSelf());

    Handle<GameObject> cell = list->cells()[0].object;
    list->ClearCells();
    EXPECT_EQ(list->totalCount, 0);
    EXPECT_TRUE(list->cells().empty());
    EXPECT_EQ(list->firstVisibleIndex(), -1);
    Frame();
    EXPECT_EQ(cell.get(), nullptr);
    list->RefillCells(0);  // an empty list refills to nothing
    EXPECT_EQ(Shown(), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(RecycledListTest, WheelScrollsByRows)
{
    list->gameObject()->AddComponent<Image>();  // the list's backdrop takes the pointer
    list->RefillCells(3);
    module->UpdatePointer(0, At(0, 0), false, {0, 1});  // wheel up: one row back
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2.0f);
    module->UpdatePointer(0, At(0, 0), false, {0, -2});
    EXPECT_FLOAT_EQ(list->scrollPosition(), 4.0f);
}

}  // namespace
}  // namespace engine
