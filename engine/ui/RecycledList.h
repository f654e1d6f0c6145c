#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

// A component on a list cell that the list tells which row it now shows.
class IRecycledCell {
public:
    virtual ~IRecycledCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
};

// A scroll list with recycled cells. The list has `totalCount` items, laid
// out in rows of `cellsPerRow` along the scroll axis, each row `cellSize`
// long with `spacing` between rows; `viewportSize` of that length is visible.
// It keeps a fixed pool of cell objects (enough rows to cover the viewport
// plus one), made from `cellTemplate` (or by `cellFactory`) under `content`
// (its own object by default), and reuses them as the list scrolls: a cell
// whose row leaves the pool's window is given a row that entered it. Each
// time a cell is given a row, every IRecycledCell on the cell object gets
// ScrollCellIndex(row) and `fillCell` (when set) runs; a cell that keeps its
// row is not filled again. Cells without a row are deactivated.
//
// The scroll position is in the axis' units from the start of the list and
// stays within [0, content length − viewport]. Cells are placed below (or,
// horizontally, right of) the content's origin, moved by the scroll position.
class RecycledList : public Behaviour,
                     public IScrollHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    Handle<GameObject> cellTemplate;
    std::function<GameObject*()> cellFactory;
    std::function<void(GameObject& cell, int index)> fillCell;
    Handle<RectTransform> content;

    int totalCount = 0;
    bool vertical = true;
    float cellSize = 1.0f;
    float crossCellSize = 1.0f;  // width of a cell in a vertical list (height in a horizontal one)
    float spacing = 0.0f;
    float viewportSize = 5.0f;
    int cellsPerRow = 1;
    float scrollSensitivity = 1.0f;  // rows per scroll step

    // Puts item `startItem` at the start of the view (as far as the list allows) and fills every cell again.
    void RefillCells(int startItem = 0);
    // Puts the item `endItem` places before the last at the end of the view, and fills every cell again.
    void RefillCellsFromEnd(int endItem = 0);
    // Fills every cell again with the rows it has (the data changed).
    void RefreshCells();
    // Scrolls until item `index` starts the view, at `speed` units a second of
    // unscaled time (speed <= 0 jumps at once). `drag` is accepted for callers
    // that pass one; the move keeps its speed.
    void ScrollToCell(int index, float speed, float drag = 0.0f);
    void ScrollToCellWithinTime(int index, float seconds);
    void StopMovement() { m_scrolling = false; }
    bool isScrolling() const { return m_scrolling; }
    // Destroys the pooled cells and empties the list (totalCount 0).
    void ClearCells();

    float scrollPosition() const { return m_position; }
    void setScrollPosition(float position);
    float maxScrollPosition() const;
    float contentLength() const;

    // First and last item that any part of the view shows; -1 for both when the list is empty.
    int firstVisibleIndex() const;
    int lastVisibleIndex() const;
    // The items the pool's window holds: [itemTypeStart, itemTypeEnd).
    int itemTypeStart() const { return m_windowStart; }
    int itemTypeEnd() const { return m_windowEnd; }

    int poolSize() const;
    // The pooled cells and the item each shows (-1: none, the cell is inactive).
    struct Cell {
        Handle<GameObject> object;
        int index = -1;
    };
    const std::vector<Cell>& cells() const { return m_cells; }
    int CellIndex(const GameObject* cell) const;
    GameObject* CellForIndex(int index) const;

    void OnScroll(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float stride() const { return cellSize + spacing; }
    int rowCount() const;
    int poolRows() const;
    float PositionOfItem(int index) const;
    void EnsurePool();
    GameObject* MakeCell();
    void Fill(Cell& cell, int index);
    void Layout(bool refillAll);
    void Place(Cell& cell);
    bool PointerAlongAxis(const PointerEventData& eventData, float& along) const;

    std::vector<Cell> m_cells;
    float m_position = 0.0f;
    int m_windowStart = 0;
    int m_windowEnd = 0;
    bool m_scrolling = false;
    float m_target = 0.0f;
    float m_speed = 0.0f;
    bool m_dragging = false;
    float m_dragLast = 0.0f;
};

}  // namespace engine
