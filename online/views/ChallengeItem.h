#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RecycledList.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

struct OrvexChallenge;

// A challenge cell of the challenge list, filled for an index of the list the
// panel shows (the finished list in the finished view, else the filtered
// list). Scene values left unset are skipped.
class ChallengeItem : public engine::Behaviour, public engine::IRecycledCell {
public:
    // A modifier icon and its label.
    struct ModifierIcon {
        engine::GameObject* icon = nullptr;
        engine::Text* label = nullptr;
    };

    // --- scene values ---
    engine::Text *nameField = nullptr, *participantsField = nullptr, *endDateField = nullptr,
                 *endDateLabelField = nullptr, *songNameField = nullptr, *songAuthorField = nullptr,
                 *difficultyField = nullptr, *modeLabelField = nullptr;
    engine::GameObject *rhythmIcon = nullptr, *forceIcon = nullptr, *playButton = nullptr, *storeOnlyIcon = nullptr,
                       *featuredMarquee = nullptr;
    ModifierIcon spinIcon, speedIcon, sizeIcon, spinIntensityIcon, spiralIcon;
    engine::GameObject *noFailIcon = nullptr, *noObstaclesIcon = nullptr, *holoIcon = nullptr, *rainbowIcon = nullptr,
                       *suddenDeathIcon = nullptr, *vanishIcon = nullptr;
    engine::Image* cover = nullptr;
    // The title moves to its own place beside the store-only icon.
    engine::Transform* titleTransform = nullptr;
    float titleX = 0.0f;
    float storeOnlyTitleX = 0.5f;

    // --- state ---
    int index = -1;
    bool isFinished = false;

    // Fills the cell with challenge `itemIndex` of the list the panel shows;
    // an index outside it leaves the cell hidden.
    void Init(int itemIndex);
    void ScrollCellIndex(int itemIndex) override { Init(itemIndex); }
    // The panel's detail and play actions with the cell's index.
    void OnDetailClick();
    void OnPlayClick();

    // A server date as "ddd, MMM dd" in the interface culture; "" for a date that does not read.
    static std::string EndDateText(const std::string& date);

protected:
    // The row's own parts (the marquee, the store icon, the end date label).
    virtual void FillRowParts(const OrvexChallenge& challenge);
};

// The challenge detail's cell: the same fields, without the row's parts.
class ChallengeItemDetail : public ChallengeItem {
protected:
    void FillRowParts(const OrvexChallenge&) override {}
};

}  // namespace orvex
