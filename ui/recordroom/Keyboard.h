#pragma once

#include "engine/core/Behaviour.h"

#include <array>
#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace orvex {
struct Chart;
class RecordRoomHost;
namespace Searching {
class SearchItem;
}
}  // namespace orvex

namespace orvex::Utils {

class VRTKButtonHelper;

// The list orders and filters of the room's search keyboard.
enum class CurrentFilter { ALPHA = 0, NEW = 1, BEATMAPPER = 2, FAVORITE = 3, BPM = 4, NONE = 5 };

// The record-player room's search keyboard: a query of up to twelve
// characters typed on a key pad, five list orders or filters, and result rows
// (four a page) that jump the song slider to a song. The rows are made once
// per song list build and reused; the filter lives on for the process.
class Keyboard : public engine::Behaviour {
public:
    static inline Keyboard* s_instance = nullptr;
    static constexpr int MAX_QUERY_LENGTH = 12;
    static constexpr float CURSOR_WIDTH = 0.11f;
    static constexpr int MAX_RESULT_LIST = 4;
    static constexpr float SCROLL_FACTOR = 360.0f;  // one page of rows
    static constexpr float ROW_HEIGHT = SCROLL_FACTOR / MAX_RESULT_LIST;
    static constexpr float FILTER_DELAY = 0.8f;
    // With more results than this, rows show only covers already made.
    static constexpr std::size_t MAX_COVERS_TO_BUILD = 4;

    // --- scene values ---
    engine::Text* inputField = nullptr;
    engine::GameObject* keyboardsWrap = nullptr;
    engine::GameObject* alphaKeypad = nullptr;
    engine::GameObject* numericKeypad = nullptr;
    engine::GameObject* notFoundLayer = nullptr;
    engine::GameObject* clearButton = nullptr;
    engine::Transform* cursorTransform = nullptr;
    engine::GameObject* resultsWrap = nullptr;
    engine::GameObject* resultItem = nullptr;  // template of a row (a SearchItem)
    engine::GameObject* resultsParent = nullptr;
    std::array<VRTKButtonHelper*, 5> filterButtons{};
    engine::GameObject* clearListButton = nullptr;
    std::shared_ptr<engine::Sprite> defaultSprite;
    RecordRoomHost* m_roomManager = nullptr;

    // --- state ---
    int currentPage = 0;
    int totalPages = 0;
    bool isScrolling = false;
    std::string queryString;
    float CursorOffset = 0.0f;
    CurrentFilter currFilter = CurrentFilter::ALPHA;
    std::vector<Searching::SearchItem*> ResultsPool;  // hidden rows, last in first out
    std::vector<std::shared_ptr<Chart>> lastResults;

    void ToggleKeyboard();
    void CloseKeyboard();
    void CloseSearchResults();
    static void ForceCloseKeyboard();
    void OnKeyPressed(const std::string& key);
    void OnDeletePressed();
    void ClearInputField();
    void ToggleNumericKeypad();
    void ToggleAlphaKeypad();
    void DoSearch();
    void ClearSearchResults();
    void FilterByName();
    void FilterByNew();
    void FilterByMapper();
    void FilterByFavorites();
    void FilterByBPM();
    void PlaySearchResult(const std::string& searchIndex);
    static void FillResultsPool();
    void SetActiveFilterButton();
    int GetIndexToFilter() const;
    void RefreshInputField();
    void FillAndShowSearchResutl(const std::string& searchQuery);
    void ClearResulstContent();
    void DelayFilterActivation();
    // The scroll arrows: one page of four rows down or up.
    void PageDown();
    void PageUp();

    // The results of a query under a filter, in their shown order.
    static std::vector<std::shared_ptr<Chart>> Results(const std::string& query, CurrentFilter filter);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyFilter(CurrentFilter filter, bool withQuery);
    void ShowPage();
    void SetCover(Searching::SearchItem& row, const Chart& chart, bool mayBuild);
    engine::Routine DelayedFilterStep();
    bool ResultsShown() const;

    engine::RoutineHandle delayRoutine;
};

}  // namespace orvex::Utils
