/*
 * Fires the reactions a stage has wired to the course of a song. Each call walks one list of
 * registered hooks, skips null entries and raises the events whose condition holds. The lists hold
 * plain pointers, so a hook has to outlive its registration.
 */
#include "stages/hooks/StageEvents.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"

namespace orvex::Utils {

void StageEvents::Fire(int code)
{
    // The order of this table is the meaning of the code: 0 raises OnSongStart, 6 raises
    // OnFailSpecial, and 7 or -1 raises nothing.
    StageActions* lists[] = {&OnSongStart,    &OnSongEnd,         &OnNoteHit,    &OnNoteFail,
                             &OnEnterSpecial, &OnCompleteSpecial, &OnFailSpecial};
    if (code >= 0 && code < 7) lists[code]->Raise();
}

namespace {
// The try surrounds a whole pass, so a throwing hook also skips the hooks after it in that call.
// Exceptions not derived from std::exception still get out.
template <class F>
void Guarded(F&& pass)
{
    try {
        pass();
    } catch (const std::exception&) {
        // A stage's own reaction failing must not stop the song.
    }
}
}  // namespace

void StageHookLists::CallStageEvents(int code)
{
    Guarded([&] {
        for (StageEvents* hook : m_events)
            if (hook) hook->Fire(code);
    });
}

void StageHookLists::CallStageScoreEvents(long long score)
{
    Guarded([&] {
        for (StageScoreEvents* hook : m_score) {
            // A score may jump past its target: with a target of 1000, scores of 900, 1200 and
            // 1500 fire at 1200.
            if (!hook || hook->target <= 0 || score < hook->target) continue;
            if (std::find(m_firedScore.begin(), m_firedScore.end(), hook) != m_firedScore.end()) continue;
            // Recorded before raising, so a reaction that throws still counts as fired.
            m_firedScore.push_back(hook);
            hook->OnScore.Raise();
        }
    });
}

void StageHookLists::CallStageTimeEvents(float playTime)
{
    Guarded([&] {
        // With a target of 10, calls at 9.95 and 10.05 both fire.
        for (StageTimeEvents* hook : m_time)
            if (hook && hook->target > 0.0f && std::fabs(hook->target - playTime) <= TIME_WINDOW)
                hook->OnTimeTick.Raise();
    });
}

void StageHookLists::CallStageComboEvents(int combo)
{
    Guarded([&] {
        for (StageComboEvents* hook : m_combo)
            if (hook && hook->target == combo) hook->OnNthCombo.Raise();
    });
}

}  // namespace orvex::Utils

ENGINE_DORMANT_COMPONENT(orvex::Utils::StageComboEvents, "nothing in the game registers or fires the stage hooks");
ENGINE_DORMANT_COMPONENT(orvex::Utils::StageEvents, "nothing in the game registers or fires the stage hooks");
ENGINE_DORMANT_COMPONENT(orvex::Utils::StageScoreEvents, "nothing in the game registers or fires the stage hooks");
ENGINE_DORMANT_COMPONENT(orvex::Utils::StageTimeEvents, "nothing in the game registers or fires the stage hooks");
