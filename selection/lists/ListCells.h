#pragma once

#include "charts/PackModel.h"
#include "charts/PacksProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/RecycledList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Interactable;
class RawImage;
class Image;
class SpriteRenderer;
class Text;
class Texture2D;
}  // namespace engine

namespace orvex {
struct Chart;
class SongSelectionManager;
}  // namespace orvex

namespace orvex::Util::View {

// A cell of the song list. It owns no data: each fill reads its row of the
// song list and rewrites all it shows; refilled with the song it already
// shows it does nothing. A user song's cover is read from storage only once
// the cell has shown the same song for LOAD_IMAGE_WAIT, so paging fast reads
// no files, and only from inside the library's cover cache folder: the chart
// names the file, and a chart is outside input.
class SongListItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    static constexpr float LOAD_IMAGE_WAIT = 0.8f;

    engine::Text* resutlLabel = nullptr;
    engine::Text* resutlLabelHover = nullptr;
    engine::RawImage* CoverImageRaw = nullptr;
    engine::GameObject* hoverObject = nullptr;
    engine::Interactable* interactable = nullptr;
    engine::GameObject* soonRibbon = nullptr;
    engine::GameObject* expRibbon = nullptr;
    engine::GameObject* CoverImagePreloader = nullptr;

    std::string resultName;
    std::string resultOrvexFileName;  // the hash of the song shown; empty before the first fill
    int searchIndex = 0;
    bool isBeignTouched = false;
    std::shared_ptr<engine::Texture2D> SongCoverText;
    std::vector<std::uint8_t> binaryImageData;
    bool CanCheckForImage = false;
    float lastImageCheck = 0.0f;
    std::shared_ptr<Chart> data;
    int coverReads = 0;  // files read for covers (the benchmark and tests count them)

    void ScrollCellIndex(int idx) override;
    void Init(const std::string& name, const std::string& artist, const std::string& mapper, int index, bool isSoon,
              bool isExp);
    void OnTouch();
    void OnUntouch();
    void OnUseAction();

    // The two label texts of a song: normal and pointed at.
    static std::string LabelText(const std::string& name, const std::string& artist, const std::string& mapper,
                                 bool hover);
    static bool IsExperience(const Chart& chart);
    // Whether `imagePath` names a file inside `cacheFolder` once links and
    // dots are resolved.
    static bool CoverPathInside(const std::string& imagePath, const std::string& cacheFolder);
    // Whether choosing the chosen song again would change nothing the room shows.
    static bool UseChangesNothing(const SongSelectionManager& menu);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LoadCover();
    // The highlight, with its own dark label, takes the plain label's place
    // while it shows: the two texts are never drawn one over the other.
    void ShowHover(bool shown);
    std::uint64_t m_useToken = 0;
};

// The new-pack rule both pack cells share: a pack checked for newness and
// released before the cut-off shows its ribbon; the row is written back.
bool ApplyNewPackRule(int row);
// 30 August 2021 10:00:00 local time, in ticks of 100 ns since 1 January of year 1.
constexpr std::int64_t NEW_PACK_CUTOFF_TICKS = 637659144000000000;
std::int64_t LocalNowTicks();

// A pack cell of a scroll list.
class PackListItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    engine::Text* nameField = nullptr;
    engine::Image* itemImage = nullptr;
    engine::GameObject* hoverObject = nullptr;
    engine::Interactable* interactable = nullptr;
    engine::Animator* animator = nullptr;
    engine::Animator* labelAnimator = nullptr;
    engine::GameObject* newRibbon = nullptr;
    bool onOut = true;
    int itemIndex = 0;
    bool isBeignTouched = false;

    void ScrollCellIndex(int idx) override;
    void OnTouch();
    void OnUntouch();
    void OnUseAction();
    void PublicOnUseAction() { OnUseAction(); }
    static std::string PackName(const std::string& name);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool IsCurrent() const;
    std::uint64_t m_useToken = 0;
};

// A pack cell of the pack pages: its data comes in during its scroll
// animation, and it neither highlights nor unhighlights while scrolling.
class PackListItem2 : public engine::Behaviour, public PackPageCell {
public:
    engine::SpriteRenderer* bgField = nullptr;
    engine::Text* nameField = nullptr;
    engine::Animator* animator = nullptr;
    engine::Interactable* interactable = nullptr;
    engine::GameObject* newRibbon = nullptr;
    int itemIndex = 0;
    bool isBeignTouched = false;
    bool showNewRibbonCheck = false;
    bool IsScrolling = false;
    bool itemNeedRefresh = true;

    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int value) override { itemIndex = value; }
    bool ItemNeedRefresh() const { return itemNeedRefresh; }
    void StartScrolling() override;
    void Animation__OnRefreshDataEvent() { SetItemData(); }
    void Animation__OnAnimationComplete() { IsScrolling = false; }
    void SetItemData();
    void IsNewCheck();
    void OnTouch();
    void OnUntouch();
    void OnUseAction();
    void OnEnabled();

protected:
    void LateUpdate() override;

private:
    void Trigger(const char* state);
};

}  // namespace orvex::Util::View
