/*
 * Shows a long list through a small pool of cell objects that are moved and refilled as it
 * scrolls. Wheel, drag, timed scrolling and the refill calls each work out a new m_position and
 * then go through Layout, which tops up the pool, clamps the position and chooses the window of
 * items the pool holds. Fill gives a cell an item and tells its listeners, while Place only moves
 * it. Counts and sizes are public fields, so a change to them shows only at the next Layout.
 */
#include "engine/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int RecycledList::rowCount() const
{
    int perRow = std::max(1, cellsPerRow);
    // Rounds up so a partly filled last row counts: 10 items at 3 per row give (10 + 2) / 3 = 4
    // rows. A cellsPerRow below 1 is read as 1, which also keeps the division valid.
    return totalCount <= 0 ? 0 : (totalCount + perRow - 1) / perRow;
}

int RecycledList::poolRows() const
{
    if (stride() <= 0.0f) return 1;
    // The extra row covers a view that starts partway through a row: a viewport of 5 with stride 1
    // at position 0.5 touches rows 0 to 5, which is six rows.
    return static_cast<int>(std::ceil(viewportSize / stride())) + 1;
}

int RecycledList::poolSize() const { return poolRows() * std::max(1, cellsPerRow); }

float RecycledList::contentLength() const
{
    int rows = rowCount();
    // The last row has no gap after it: 3 rows of 10 with spacing 2 are 3 * 12 - 2 = 34 long.
    return rows == 0 ? 0.0f : rows * stride() - spacing;
}

float RecycledList::maxScrollPosition() const { return std::max(0.0f, contentLength() - viewportSize); }

float RecycledList::PositionOfItem(int index) const
{
    int row = std::max(0, index) / std::max(1, cellsPerRow);
    // Items near the end cannot reach the start of the view, so their position is cut to the
    // furthest scroll.
    return std::clamp(row * stride(), 0.0f, maxScrollPosition());
}

int RecycledList::firstVisibleIndex() const
{
    if (totalCount <= 0 || stride() <= 0.0f) return -1;
    int row = std::clamp(static_cast<int>(std::floor(m_position / stride())), 0, rowCount() - 1);
    return row * std::max(1, cellsPerRow);
}

int RecycledList::lastVisibleIndex() const
{
    if (totalCount <= 0 || stride() <= 0.0f) return -1;
    // The last row whose start lies before the end of the view.
    float end = m_position + viewportSize;
    // A row that starts exactly at the end of the view is not counted: position 0, viewport 5 and
    // stride 1 give ceil(5) - 1 = row 4.
    int row = static_cast<int>(std::ceil(end / stride())) - 1;
    row = std::clamp(row, 0, rowCount() - 1);
    return std::min(totalCount, (row + 1) * std::max(1, cellsPerRow)) - 1;
}

GameObject* RecycledList::MakeCell()
{
    Transform* parent = content.get() ? content->transform() : transform();
    GameObject* cell = nullptr;
    // The factory wins over the template when both are set. Its cell keeps its own active state
    // until Fill gives it a row or Layout switches it off.
    if (cellFactory) {
        cell = cellFactory();
        if (cell) cell->transform()->SetParent(parent, false);
    } else if (GameObject* original = cellTemplate.get()) {
        cell = Object::Instantiate(original, parent, false);
        if (cell) cell->SetActive(true);
    }
    return cell;
}

void RecycledList::EnsurePool()
{
    // Entries whose object is gone are dropped before counting, so the loop below replaces them.
    std::erase_if(m_cells, [](const Cell& c) { return !c.object.get(); });
    int wanted = poolSize();
    while (static_cast<int>(m_cells.size()) < wanted) {
        GameObject* cell = MakeCell();
        if (!cell) {
            if (m_cells.empty()) Log::Warning("RecycledList " + name() + " has no cell template");
            break;
        }
        // New cells start at -1, so Layout sees them as free to take a row.
        m_cells.push_back({cell, -1});
    }
}

void RecycledList::Fill(Cell& cell, int index)
{
    // Set before the callbacks run, so CellIndex already answers with the new item inside them.
    // Layout is walking m_cells at that time, so a callback must not add or remove pooled cells.
    cell.index = index;
    GameObject* go = cell.object.get();
    if (!go) return;
    if (index < 0) {
        go->SetActive(false);
        return;
    }
    if (!go->activeSelf()) go->SetActive(true);
    Place(cell);
    for (Component* c : go->GetAllComponents())
        if (auto* receiver = dynamic_cast<IRecycledCell*>(c)) receiver->ScrollCellIndex(index);
    if (fillCell) fillCell(*go, index);
}

void RecycledList::Place(Cell& cell)
{
    GameObject* go = cell.object.get();
    if (!go || cell.index < 0) return;
    int perRow = std::max(1, cellsPerRow);
    int row = cell.index / perRow, column = cell.index % perRow;
    // Distance to the middle of the cell, measured from the view's start: row 2, stride 12,
    // position 10 and cellSize 10 give 24 - 10 + 5 = 19. It depends on m_position, so kept cells
    // need placing again after each scroll.
    float along = row * stride() - m_position + cellSize * 0.5f;
    float across = column * crossCellSize + crossCellSize * 0.5f;
    Vector3 local = go->transform()->localPosition();
    if (vertical)
        go->transform()->SetLocalPosition({across, -along, local.z});
    else
        go->transform()->SetLocalPosition({along, -across, local.z});
}

void RecycledList::Layout(bool refillAll)
{
    if (!refillAll && m_cells.empty() && totalCount > 0) refillAll = true;
    EnsurePool();
    // The count or sizes may have shrunk since the last layout, leaving the old position past the
    // end.
    m_position = std::clamp(m_position, 0.0f, maxScrollPosition());
    int perRow = std::max(1, cellsPerRow);
    int rows = poolRows();
    int firstRow = stride() > 0.0f ? static_cast<int>(std::floor(m_position / stride())) : 0;
    // Near the end the window is held back so the whole pool stays in use: with 20 rows and 6
    // pooled, a first row of 15 becomes 14, giving rows 14 to 19.
    firstRow = std::clamp(firstRow, 0, std::max(0, rowCount() - rows));
    m_windowStart = std::min(totalCount, firstRow * perRow);
    m_windowEnd = std::min(totalCount, (firstRow + rows) * perRow);

    if (refillAll) {
        int next = m_windowStart;
        for (Cell& c : m_cells) Fill(c, next < m_windowEnd ? next++ : -1);
        return;
    }
    // Cells keep rows still in the window; the others take the rows that entered it.
    std::vector<bool> shown(static_cast<size_t>(std::max(0, m_windowEnd - m_windowStart)), false);
    std::vector<Cell*> free;
    for (Cell& c : m_cells) {
        // When the window moves from [0, 6) to [1, 7), the cell with item 0 becomes free and later
        // takes item 6. The shown check also frees a second cell that holds an item already
        // claimed.
        if (c.index >= m_windowStart && c.index < m_windowEnd && !shown[static_cast<size_t>(c.index - m_windowStart)]) {
            shown[static_cast<size_t>(c.index - m_windowStart)] = true;
            Place(c);
        } else {
            free.push_back(&c);
        }
    }
    size_t f = 0;
    for (int i = m_windowStart; i < m_windowEnd && f < free.size(); ++i)
        if (!shown[static_cast<size_t>(i - m_windowStart)]) Fill(*free[f++], i);
    // Leftover cells are switched off once; those already idle are skipped.
    for (; f < free.size(); ++f)
        if (free[f]->index != -1 || (free[f]->object.get() && free[f]->object->activeSelf())) Fill(*free[f], -1);
}

void RecycledList::RefillCells(int startItem)
{
    m_scrolling = false;
    m_position = PositionOfItem(std::clamp(startItem, 0, std::max(0, totalCount - 1)));
    Layout(true);
}

void RecycledList::RefillCellsFromEnd(int endItem)
{
    m_scrolling = false;
    int perRow = std::max(1, cellsPerRow);
    int rowsBack = std::max(0, endItem) / perRow;
    // Steps back whole rows from the furthest scroll: 20 single-item rows of stride 1 in a view of
    // 5 have a maximum of 15, so endItem 2 gives 13 and item 17 ends the view.
    m_position = std::clamp(maxScrollPosition() - rowsBack * stride(), 0.0f, maxScrollPosition());
    Layout(true);
}

void RecycledList::RefreshCells() { Layout(true); }

void RecycledList::setScrollPosition(float position)
{
    // Does not stop a timed scroll, because Update moves through here; callers that take over
    // clear m_scrolling themselves.
    m_position = std::clamp(position, 0.0f, maxScrollPosition());
    Layout(false);
}

void RecycledList::ScrollToCell(int index, float speed, float)
{
    if (totalCount <= 0) return;
    float target = PositionOfItem(std::clamp(index, 0, totalCount - 1));
    if (speed <= 0.0f) {
        m_scrolling = false;
        setScrollPosition(target);
        return;
    }
    m_target = target;
    m_speed = speed;
    m_scrolling = m_target != m_position;
}

void RecycledList::ScrollToCellWithinTime(int index, float seconds)
{
    if (totalCount <= 0) return;
    float target = PositionOfItem(std::clamp(index, 0, totalCount - 1));
    // 30 units in 0.5 seconds become a speed of 60. A zero distance gives speed 0, which takes the
    // immediate path.
    ScrollToCell(index, seconds > 0.0f ? std::fabs(target - m_position) / seconds : 0.0f);
}

void RecycledList::Update()
{
    if (!m_scrolling) return;
    float step = m_speed * Time::unscaledDeltaTime();
    // Cutting the step at the target makes the move land on it exactly, which the equality test
    // below relies on.
    float next = m_position < m_target ? std::min(m_target, m_position + step) : std::max(m_target, m_position - step);
    setScrollPosition(next);
    if (m_position == m_target) m_scrolling = false;
}

void RecycledList::ClearCells()
{
    m_scrolling = false;
    for (Cell& c : m_cells)
        if (GameObject* go = c.object.get()) Object::Destroy(go);
    m_cells.clear();
    totalCount = 0;
    m_position = 0.0f;
    m_windowStart = m_windowEnd = 0;
}

void RecycledList::OnDestroy() { m_cells.clear(); }

int RecycledList::CellIndex(const GameObject* cell) const
{
    for (const Cell& c : m_cells)
        if (c.object.get() == cell) return c.index;
    return -1;
}

GameObject* RecycledList::CellForIndex(int index) const
{
    // Idle cells hold -1, so a negative index would otherwise match one of them.
    if (index < 0) return nullptr;
    for (const Cell& c : m_cells)
        if (c.index == index) return c.object.get();
    return nullptr;
}

void RecycledList::OnScroll(PointerEventData& eventData)
{
    // Wheel up (positive) shows the rows above.
    float delta = vertical ? eventData.scrollDelta.y : -eventData.scrollDelta.x;
    // Otherwise the next Update would pull the list back towards the old target.
    m_scrolling = false;
    setScrollPosition(m_position - delta * scrollSensitivity * stride());
}

bool RecycledList::PointerAlongAxis(const PointerEventData& eventData, float& along) const
{
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return false;
    std::optional<Ray> ray = eventData.PointerRay(eventData.pressEventCamera());
    Vector2 local;
    float distance = 0.0f;
    if (!ray || !rt->RayToLocalPoint(*ray, local, distance)) return false;
    // Signs are chosen so that a growing value means a larger scroll position on either axis.
    along = vertical ? local.y : -local.x;
    return true;
}

void RecycledList::OnBeginDrag(PointerEventData& eventData)
{
    m_scrolling = false;
    m_dragging = PointerAlongAxis(eventData, m_dragLast);
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (m_dragging && rt && eventData.pointerPressRaycast.isValid()) {
        Vector3 p = rt->transform()->InverseTransformPoint(eventData.pointerPressRaycast.worldPosition);
        // Measuring from the press point counts the movement made before the drag was recognised.
        m_dragLast = vertical ? p.y : -p.x;
    }
}

void RecycledList::OnDrag(PointerEventData& eventData)
{
    float now = 0.0f;
    if (!m_dragging || !PointerAlongAxis(eventData, now)) return;
    // Dragging up (vertical) pulls later rows into view.
    setScrollPosition(m_position + (now - m_dragLast));
    // Updated even when the position was clamped, so reversing the drag at an end moves the list
    // at once.
    m_dragLast = now;
}

void RecycledList::OnEndDrag(PointerEventData&) { m_dragging = false; }

}  // namespace engine
