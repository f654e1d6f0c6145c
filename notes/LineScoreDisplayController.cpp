/*
 * Keeps a running rail score per hand and shows it in that hand's label. Awake hides both labels,
 * the first counted score of a rail shows its label, and HideLineScore zeroes the total and hides
 * it again for the next rail.
 */
#include "notes/LineScoreDisplayController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Text.h"
#include "notes/PlayDriverView.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>

namespace orvex {

void LineScoreDisplayController::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    for (engine::GameObject* holder : {LeftLineScoreHolder, RightLineScoreHolder})
        if (holder) holder->SetActive(false);
}

bool LineScoreDisplayController::Muted()
{
    const PlayDriverView* driver = PlayDriverView::Current();
    const bool immersion = InfoProviderStatics::s_instance && InfoProviderLiveSettings::Current()->ImmersionMode;
    // Without a driver nothing is muted, even in immersion mode.
    return driver && (immersion || driver->IsExperienceStage());
}

void LineScoreDisplayController::SetLineScore(int score, int side, const engine::Color& colour, int maxValue)
{
    // A score below 1 is dropped before the label is touched, so it cannot bring up a hidden one.
    if (Muted() || score < 1) return;
    int& current = side == 0 ? currentLeftScore : currentRightScore;
    engine::GameObject* holder = side == 0 ? LeftLineScoreHolder : RightLineScoreHolder;
    engine::Text* field = side == 0 ? LeftScoreField : RightScoreField;
    // The total stops at the cap: 90 plus 20 with a maxValue of 100 shows 100.
    current = std::min(maxValue, current + score);
    if (holder && !holder->activeSelf()) holder->SetActive(true);
    if (field) {
        field->setColor(colour);
        field->setText(std::to_string(current));
    }
}

void LineScoreDisplayController::HideLineScore(int side)
{
    if (Muted()) return;
    (side == 0 ? currentLeftScore : currentRightScore) = 0;
    engine::GameObject* holder = side == 0 ? LeftLineScoreHolder : RightLineScoreHolder;
    if (holder && holder->activeSelf()) holder->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LineScoreDisplayController);
