/*
 * Turns note hits into points, a combo with its multiplier and a running score, and draws these
 * with the play clock. UpdateScore and BreakCombo change the numbers or set flags during a frame;
 * LateUpdate then applies a break, redraws what changed and runs the room's timers, so several
 * hits in one frame cost one redraw. CurrentPlayTotals holds the sums from which the score is
 * rebuilt at each hit. Start finds the driver and track before Init clears the state; both may be
 * missing, and the methods check for that.
 */
#include "notes/Game_ScoreManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "notes/PlayDriverView.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PowerupRules.h"

namespace orvex {

namespace {

// Counts as off while there is no info provider.
bool Immersion() { return InfoProviderStatics::s_instance && InfoProviderLiveSettings::Current()->ImmersionMode; }

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

}  // namespace

std::string Game_ScoreManager::FormatN0(long long value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from itself to the
        // end: in 1234567 before the 2 (six left) and the 5 (three left), giving 1,234,567. The
        // sign is added afterwards so that it does not count as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void Game_ScoreManager::Awake()
{
    // The latest manager to wake takes over as the instance.
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void Game_ScoreManager::OnDestroy()
{
    engine::RoomService::Instance().RemoveCallbackTarget(this);
    // An older manager destroyed after a new one woke must not clear the new one's pointer.
    if (s_instance == this) s_instance = nullptr;
}

void Game_ScoreManager::Start()
{
    if (!m_gameController) m_gameController = PlayDriverView::Current();
    if (m_gameController && !m_trackController) m_trackController = m_gameController->Track();
    Init();
}

void Game_ScoreManager::Init()
{
    currentScore = 0;
    currentCombo = shadowCurrentCombo = 0;
    maxCombo = 0;
    maxMultiplier = 1;
    notesCompleted = 0;
    shadowSpecialScore = 0;
    // lastCombo and currentComboMulti record what the text fields show, so they must match the "0"
    // and "1" written below; the draw methods skip their work when nothing differs.
    lastCombo = 0;
    currentComboMulti = 1;
    updateScore = comboWasBreaked = false;
    completion = 0;
    CurrentPlayTotals.Reset();
    if (m_scoreTextField) {
        m_scoreTextField->setText(m_scoreBeforeText.empty() ? "0" : m_scoreBeforeText + " 0");
    }
    if (m_comboTextField) {
        m_comboTextField->setText("0");
        m_comboTextField->setColor(m_poitsMarkerColor);
    }
    if (m_scoreTotalMultiplierField) {
        m_scoreTotalMultiplierField->setText("1" + m_scoreMultiplierAfterText);
        m_scoreTotalMultiplierField->setColor(m_poitsMarkerColor);
    }
    SetActive(m_endTextWrap, false);
    lastEndText = -1;
}

int Game_ScoreManager::GetScoreMultiplier() const
{
    // The power-up's bonus comes first and holds even where the rules disable the combo
    // multiplier; only after both checks does the combo decide.
    if (scoreMultiplierPowerupActive) return scoreMultiplierBonus;
    if (powerupModeActive && PowerupRules::scoreMultiplierDisabled) return 1;
    return ScoreRules::ComboMultiplier(shadowCurrentCombo, m_comboToInspire, m_comboToScoreMultiplier);
}

// The floor of 1 keeps a zero or negative multiplier from wiping out a hit's points.
int Game_ScoreManager::TotalMultiplier() const { return std::max(1, GetScoreMultiplier()); }

void Game_ScoreManager::UpdateScore(const HitResult& hit)
{
    const Game_Note::ContactState cstate = hit.quality;
    if (hit.isCombo) {
        notesCompleted += 1;
        // The combo grows before TotalMultiplier is read, so a hit counts toward its own
        // multiplier.
        currentCombo += 1;
        shadowCurrentCombo += 1;
        if (currentCombo > maxCombo) {
            maxCombo = currentCombo;
            maxMultiplier = std::max(TotalMultiplier(), maxMultiplier);
        }
    }
    pointsState = cstate;
    updateScore = true;
    // The combo multiplier is applied before the modifiers: 100 points at a multiplier of 4 give p
    // = 400, and p2 is that value after the modifiers. The totals take both.
    const std::int32_t p = hit.points * TotalMultiplier();
    const bool overrideNotLose = m_gameController && m_gameController->OverrideNotLose();
    const ModifierScoreInput modifiers = ModifierInput();
    const int p2 = ModifierScoring::ApplyToBase(modifiers, p, overrideNotLose);
    CurrentPlayTotals.Add(cstate, p, p2);
    const auto v = ModifierScoring::TotalAddonsAndMultiplier(modifiers, overrideNotLose);
    // The score is rebuilt from the packet instead of being increased by p2, so the current
    // add-ons and multiplier apply to the whole play so far.
    currentScore = ScoreRules::ScoreFromPacket(CurrentPlayTotals.packet, v);

    // Gathers the points of one special mode; the first hit after the mode ends clears the sum.
    if (m_gameController && m_gameController->isOnSpecialMode)
        shadowSpecialScore += static_cast<float>(p2);
    else if (shadowSpecialScore > 0)
        shadowSpecialScore = 0;
    SendScoreToRoom();
}

ModifierScoreInput Game_ScoreManager::ModifierInput() const
{
    // The play's modifiers, handed over with the driver; a score manager on
    // its own scores with none.
    return m_gameController ? m_gameController->ScoreInput()
                            : PlayModifiers{}.ScoreInput(TrackDifficulty::Normal, 1.0f, 0, false);
}

void Game_ScoreManager::BreakCombo(bool wrongHand, bool wasNotHandsClose)
{
    // Only notes the break. The combo is zeroed in LateUpdate, so hits handled earlier in the same
    // frame still score with the old combo.
    comboWasBreaked = true;
    wrongHandWasUsed = wrongHand;
    wereHandSeparated = wasNotHandsClose;
}

void Game_ScoreManager::BailOut()
{
    CurrentPlayTotals.BailOut();
    // Whole-number division: 1001 becomes 500.
    currentScore /= 2;
    updateScore = true;
    SendScoreToRoom();
}

engine::Color Game_ScoreManager::GetColorToCombo() const
{
    if (m_comboToColor.empty()) return engine::Color::white;
    // Colours and thresholds pair up by index, with thresholds in rising order. With thresholds
    // 10, 20, 30 a combo of 25 takes the second colour; a combo below 10 already has the first.
    // Surplus entries of the longer list are ignored.
    engine::Color color = m_comboToColor.front();
    for (size_t i = 0; i < m_comboToColor.size() && i < m_comboToInspire.size(); ++i)
        if (m_comboToInspire[i] <= currentCombo) color = m_comboToColor[i];
    return color;
}

int Game_ScoreManager::GetCompletionBonus() const
{
    const float total = m_trackController ? m_trackController->TotalNotes() : 0.0f;
    if (total <= 0) return 0;
    // At most a fifth of the score, in proportion to the notes completed: 80 of 100 notes at a
    // score of 50000 give 0.8 x 50000 x 0.2 = 8000.
    return static_cast<int>(std::nearbyint(notesCompleted / total * static_cast<float>(currentScore) * 0.2f));
}

float Game_ScoreManager::CompletionProgressInNotesComplete() const
{
    const float total = m_trackController ? m_trackController->TotalNotes() : 0.0f;
    // A fraction, not a percentage: 30 of 120 notes give 0.25. Without a track or notes it is 0.
    return total > 0 ? notesCompleted / total : 0.0f;
}

std::string Game_ScoreManager::GetNoteHitStatus() const
{
    switch (pointsState) {
    case Game_Note::ContactState::Perfect: return "Perfect";
    case Game_Note::ContactState::Good: return "Good";
    case Game_Note::ContactState::Safe: return "Safe";
    case Game_Note::ContactState::Bad: return "Bad";
    }
    // Reached only by a value outside the four states.
    return "Perfect";
}

void Game_ScoreManager::LateUpdate()
{
    const bool immersion = Immersion();
    // The break is applied before the drawing below, so a hit in the same frame does not bring the
    // old combo back on screen.
    if (comboWasBreaked) {
        currentCombo = shadowCurrentCombo = 0;
        comboWasBreaked = false;
        if (!immersion) {
            if (InfoProviderSettings::DisplayComboCounter()) ResetComboText();
            if (InfoProviderSettings::DisplayMultiplierCounter()) ResetMultiplierText();
        }
    }
    if (updateScore) {
        updateScore = false;
        if (!immersion && InfoProviderSettings::DisplayScoreCounter()) DrawScore();
        DrawComboAndMultiplier();
    }
    // completion holds the seconds played since the clock was last drawn, not a share of the song.
    // It stands still while the play is not running and keeps growing while the clock is hidden,
    // so a clock switched on late is drawn at once.
    if (!immersion && InfoProviderSettings::DisplayTimeCounter() && completion >= m_updateProgressEvery) {
        completion = 0;
        DrawTime();
    }
    if (m_gameController && m_gameController->isPlaying) completion += engine::Time::deltaTime();
    // The room's two gates, then its board.
    const float dt = engine::Time::deltaTime();
    if (m_gameController && m_gameController->isPlaying) roomSecondsPlayed += dt;
    // The timer advances inside the condition, and so only while the gate is shut. Once open, the
    // gate stays open until it is closed elsewhere, and a full ROOM_SCORE_INTERVAL must then pass
    // again. The second gate works the same way.
    if (!canUpdateScores && (lastScoreRefresh += dt) >= ROOM_SCORE_INTERVAL) {
        lastScoreRefresh = 0;
        canUpdateScores = true;
    }
    if (!canSentScores && (lastSentScoreRefresh += dt) >= ROOM_SCORE_INTERVAL) {
        lastSentScoreRefresh = 0;
        canSentScores = true;
    }
    // Runs last so that a gate opened in this frame can be used at once.
    UpdateRoomScores();
}

void Game_ScoreManager::DrawScore()
{
    if (!m_scoreTextField) return;
    const std::string number = FormatN0(currentScore);
    m_scoreTextField->setText(m_scoreBeforeText.empty() ? number : m_scoreBeforeText + " " + number);
    if (m_comboToColorChangeScore) m_scoreTextField->setColor(GetColorToCombo());
}

std::string Game_ScoreManager::FormatClock(float seconds)
{
    // Minutes and seconds of the time span; hours are not shown.
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char buffer[16];
    // Fractions are dropped and minutes wrap at 60: 75.9 seconds show as 01:15, 3725 seconds as
    // 02:05. Negative times show as 00:00.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    return buffer;
}

void Game_ScoreManager::DrawTime()
{
    if (!m_updateProgressField || !m_trackController) return;
    const bool practice = InfoProviderSettings::PracticeMode();
    const bool remaining =
        practice ? InfoProviderSettings::ShowTimeRemainingPractice() : InfoProviderSettings::ShowTimeRemainingStage();
    // Treated as the time left, whatever its name suggests: in a song of 200 seconds a value of 50
    // shows 00:50 as remaining, or 200 - 50 = 150, that is 02:30, as elapsed.
    const float toPlay = m_trackController->SongProgressOnSeconds();
    m_updateProgressField->setText(FormatClock(remaining ? toPlay : m_trackController->SongDurationSeconds() - toPlay));
}

void Game_ScoreManager::ResetComboText()
{
    // Zero means the field already shows "0".
    if (lastCombo == 0) return;
    lastCombo = 0;
    if (m_comboTextField) m_comboTextField->setText("0");
}

void Game_ScoreManager::ResetMultiplierText()
{
    // During the power-up the multiplier does not depend on the combo, so a break leaves its text
    // alone.
    if (scoreMultiplierPowerupActive || currentComboMulti == 1) return;
    if (m_scoreTotalMultiplierField) m_scoreTotalMultiplierField->setText("1" + m_scoreMultiplierAfterText);
    currentComboMulti = 1;
}

void Game_ScoreManager::DrawComboAndMultiplier()
{
    if (currentCombo == lastCombo) return;
    // Stored even when no text is written below, so a given combo value is handled once.
    lastCombo = currentCombo;
    // The comparison is strict: with m_showTextAfterComboOf at 10, the first combo drawn is 11.
    if (InfoProviderSettings::DisplayComboCounter() && !wrongHandWasUsed && currentCombo > m_showTextAfterComboOf &&
        m_comboTextField)
        m_comboTextField->setText(FormatN0(currentCombo) + m_comboAfterText);
    const bool reached = !m_comboToInspire.empty() && shadowCurrentCombo >= m_comboToInspire.front();
    if (InfoProviderSettings::DisplayMultiplierCounter() && (reached || scoreMultiplierPowerupActive) &&
        currentComboMulti != TotalMultiplier()) {
        currentComboMulti = TotalMultiplier();
        if (m_scoreTotalMultiplierField)
            m_scoreTotalMultiplierField->setText(std::to_string(currentComboMulti) + m_scoreMultiplierAfterText);
    }
}

void Game_ScoreManager::ShowEndTextMessage(int textIndex)
{
    if (m_gameController && m_gameController->IsExperienceStage()) return;
    const float total = m_trackController ? m_trackController->TotalNotes() : 0.0f;
    const int perfect = CurrentPlayTotals.TotalPerfectNotes;
    std::string key;
    // Outside practice, a play with as many perfect notes as the track has notes gets its own
    // label, whatever textIndex says. Otherwise textIndex picks the label, and an index outside
    // the list leaves the field's text unchanged while the wrap is still shown.
    if (total <= static_cast<float>(perfect) && !InfoProviderSettings::PracticeMode())
        key = "totalPerfectLabel";
    else if (textIndex >= 0 && textIndex < static_cast<int>(m_endTextVariables.size()))
        key = m_endTextVariables[static_cast<size_t>(textIndex)];
    if (m_endTextField && !key.empty()) m_endTextField->setText(LocalisedText::GetString(key));
    lastEndText = textIndex;
    SetActive(m_endTextWrap, true);
    if (textIndex > 1) SetActive(m_perfectAnimation, true);
}

void Game_ScoreManager::TurOffLivesBar(bool force)
{
    // Without force the swap happens only if the normal bar is showing, so a hidden bar does not
    // bring up the infinite one.
    if ((m_LivesBar && m_LivesBar->activeSelf()) || force) {
        SetActive(m_LivesBar, false);
        SetActive(m_LivesBarInfinite, true);
    }
}

void Game_ScoreManager::TurnOffSuddenDeath()
{
    // Works in both directions: the bar is shown while the driver's value is above 0 and hidden
    // otherwise, also without a driver.
    SetActive(m_LivesBarSuddenDeath, m_gameController && m_gameController->SuddenDeath() > 0);
}

void Game_ScoreManager::OnSpecialScoreEndOut()
{
    specialScoreShown = false;
    if (m_specialScoreTextField) m_specialScoreTextField->gameObject()->SetActive(false);
}

void Game_ScoreManager::ActivateScoreMultiplierPowerup()
{
    // Set before TotalMultiplier is read below, which depends on this flag for the bonus.
    scoreMultiplierPowerupActive = true;
    SetActive(multiplier6XEffects, true);
    maxMultiplier = std::max(TotalMultiplier(), maxMultiplier);
    if (InfoProviderSettings::DisplayMultiplierCounter()) {
        currentComboMulti = TotalMultiplier();
        if (m_scoreTotalMultiplierField)
            m_scoreTotalMultiplierField->setText(std::to_string(currentComboMulti) + m_scoreMultiplierAfterText);
    }
}

void Game_ScoreManager::DeactivateScoreMultiplierPowerup()
{
    scoreMultiplierPowerupActive = false;
    // With the flag cleared, TotalMultiplier gives what the combo earns alone. The effects stay on
    // if that is already the top value: with multipliers 2, 4, 6 they go off at 4 and stay at 6.
    if (!m_comboToScoreMultiplier.empty() && TotalMultiplier() < m_comboToScoreMultiplier.back())
        SetActive(multiplier6XEffects, false);
    if (InfoProviderSettings::DisplayMultiplierCounter()) {
        currentComboMulti = TotalMultiplier();
        if (m_scoreTotalMultiplierField)
            m_scoreTotalMultiplierField->setText(std::to_string(currentComboMulti) + m_scoreMultiplierAfterText);
    }
}

namespace {

// Index of the last threshold ≤ value, -1 for none.
int LastReached(const std::vector<int>& thresholds, int value)
{
    int found = -1;
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] <= value) found = static_cast<int>(i);
    return found;
}

}  // namespace

int Game_ScoreManager::GetIncrementRatio(int checkValue) const
{
    const int i = LastReached(m_comboToInspire, checkValue);
    if (i < 0) return 1;
    const size_t at = static_cast<size_t>(i);
    if (at + 1 >= m_comboToInspire.size()) return 1;
    // A tenth of the gap between the threshold reached and the next, in whole numbers: with 10,
    // 30, 70 a value of 35 gives (70 - 30) / 10 = 4. Below the first threshold, or from the last
    // one on, the ratio is 1.
    return (m_comboToInspire[at + 1] - m_comboToInspire[at]) / 10;
}

float Game_ScoreManager::GetIncrementPitch(int checkValue) const
{
    const int i = LastReached(m_comboToInspire, checkValue);
    // Each threshold after the first adds 0.2: with 10, 30, 70 a value of 35 gives 0.2 and 75
    // gives 0.4.
    return i >= 1 ? 0.2f * static_cast<float>(i) : 0.0f;
}

int Game_ScoreManager::GetPreviousMultiplier(int checkValue) const
{
    const int i = LastReached(m_comboToInspire, checkValue);
    // Returns a combo threshold, not a multiplier, namely the one before the last reached: with
    // 10, 30, 70 a value of 75 gives 30. Below the second threshold it is 0.
    return i >= 1 ? m_comboToInspire[static_cast<size_t>(i - 1)] : 0;
}

void Game_ScoreManager::UpdateLifesbar(float shrinkPercent)
{
    SetActive(m_LivesBarInfinite, false);
    SetActive(m_LivesBar, true);
    if (!m_LivesBar) return;
    engine::Vector3 scale = m_LivesBar->transform()->localScale();
    // A negative lifeBarWidth means not yet measured. The first call stores the bar's width, so it
    // must find the bar at full size; later calls shrink from that width, not from the already
    // shrunken one.
    if (lifeBarWidth < 0) lifeBarWidth = scale.x;
    // shrinkPercent is a fraction: 0.25 on a width of 2 leaves 1.5, and 1 or more leaves 0.
    scale.x = lifeBarWidth * std::max(1.0f - shrinkPercent, 0.0f);
    m_LivesBar->transform()->SetLocalScale(scale);
}

void Game_ScoreManager::Show6XEffect() { SetActive(multiplier6XEffects, true); }
void Game_ScoreManager::Hide6XEffect() { SetActive(multiplier6XEffects, false); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_ScoreManager);

ENGINE_MEMBER_HOOK(orvex::Game_ScoreManager, announcePosition);
ENGINE_MEMBER_HOOK(orvex::Game_ScoreManager, playInterfaceSound);
