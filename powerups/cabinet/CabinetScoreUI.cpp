/*
 * Keeps the running score and multiplier of one run and writes each change straight to its text. A
 * run starts with a reset and ends by copying the score to the title screen's texts, raising the
 * session's best first if it was beaten. A text that is not set is skipped, while the numbers
 * still count.
 */
#include "powerups/cabinet/CabinetScoreUI.h"

#include <fmt/format.h>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Cabinet {

namespace {

void Show(const engine::Handle<engine::Text>& field, const std::string& text)
{
    if (engine::Text* t = field.get()) t->setText(text);
}

}  // namespace

void CabinetScoreUI::StartGame()
{
    gameObject()->SetActive(true);
    score = 0;
    multiplier = 1;
    Show(scoreField, fmt::format("Score: {0}", score));
    Show(multiplierField, fmt::format("x {0}", multiplier));
}

void CabinetScoreUI::GetPoints(int points)
{
    // With 3 kills, a multiplier of 2 and a beat accuracy of 1, this adds 6.
    score += points * multiplier * CabinetBeatBox::BeatAccuracy();
    Show(scoreField, fmt::format("Score: {0}", score));
}

void CabinetScoreUI::GetMultiplier(int multi)
{
    multiplier += multi;
    Show(multiplierField, fmt::format("x {0}", multiplier));
}

void CabinetScoreUI::GameOver()
{
    // A reference, so the assignment below changes the session's record itself.
    int& best = InfoProviderStatics::CabinetSessionHighScore;
    if (score > best) best = score;
    if (engine::GameObject* wrap = splashScoreWrap.get()) wrap->SetActive(true);
    Show(lastScoreField, fmt::format("{0}", score));
    Show(sessionHighField, fmt::format("{0}", best));
    gameObject()->SetActive(false);
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetScoreUI);
