#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace orvex::Utils {

using StageActions = engine::Event<>;

// Stage reactions to the play, wired in the scene; a hook list fires them.
class StageEvents : public engine::Behaviour {
public:
    StageActions OnSongStart, OnSongEnd, OnNoteHit, OnNoteFail, OnEnterSpecial, OnCompleteSpecial, OnFailSpecial;

    // 0 song start ... 6 special failed; any other code fires nothing.
    void Fire(int code);
};

class StageScoreEvents : public engine::Behaviour {
public:
    int target = 0;
    StageActions OnScore;
};

class StageTimeEvents : public engine::Behaviour {
public:
    float target = 0.0f;
    StageActions OnTimeTick;
};

class StageComboEvents : public engine::Behaviour {
public:
    int target = 0;
    StageActions OnNthCombo;
};

// The hook lists of one play, with the firing rules: a score hook fires once
// per play, a time hook on every call within 0.1 s of its time, a combo hook
// on every call while the combo equals its target. The driver of a song owns
// one; a failure while firing ends that pass and the play goes on.
class StageHookLists {
public:
    static constexpr float TIME_WINDOW = 0.1f;

    void UpdateStageEventList(StageEvents* hook) { m_events.push_back(hook); }
    void UpdateStageScoreEventList(StageScoreEvents* hook) { m_score.push_back(hook); }
    void UpdateStageTimeEventList(StageTimeEvents* hook) { m_time.push_back(hook); }
    void UpdateStageComboEventList(StageComboEvents* hook) { m_combo.push_back(hook); }

    void CallStageEvents(int code);
    void CallStageScoreEvents(long long score);
    void CallStageTimeEvents(float playTime);
    void CallStageComboEvents(int combo);

    // A new play: every score hook may fire again.
    void ClearFiredScores() { m_firedScore.clear(); }

private:
    std::vector<StageEvents*> m_events;
    std::vector<StageScoreEvents*> m_score, m_firedScore;
    std::vector<StageTimeEvents*> m_time;
    std::vector<StageComboEvents*> m_combo;
};

}  // namespace orvex::Utils
