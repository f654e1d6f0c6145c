/*
 * Runs the results screen: it copies the finished play's figures from Game_InfoProvider and
 * Game_ScoreManager::CurrentPlayTotals, turns them into the texts in shown, asks for achievements
 * and leads the player on. Start copies the figures before InitScore formats them. Each way-on
 * action sets isRetry, isRandom and isChallengePlay and calls BeginWayOn, which fades out;
 * M_fadeOverlay_FadeComplete then picks the destination from those flags. While onLoadOperation or
 * keyboardIsOpen is set, these actions are ignored.
 */
#include "notes/Game_ScoreSceneController.h"

#include "notes/Game_ScoreManager.h"
#include "notes/LastPartyModeUsersView.h"
#include "notes/PartyModeKeyboard.h"

#include "charts/OrvexsFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "engine/util/NumberText.h"
#include "state/Game_InfoProvider.h"
#include "state/PartyModeModel.h"
#include "state/SceneFade.h"
#include "state/UserSongStats.h"

namespace orvex {

namespace {
std::string Whole(float value) { return engine::text::toString(value); }

// Falls back to "1.Room" both without a finder and when the finder has no stage selected, so the
// result is never empty.
std::string MenuStage()
{
    std::string stage;
    if (OrvexsFinder::s_instance) stage = OrvexsFinder::s_instance->GetCurrentMainStageSelected();
    return stage.empty() ? "1.Room" : stage;
}

bool LastPlayWasExperience()
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->WasLastPlayAndExperience;
}

bool PartyMode()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings && info->orvexSettings->OnPartyMode;
}
}  // namespace

std::string Game_ScoreSceneController::Percent(float count, float total)
{
    // A chart without notes shows 0%, not "NaN%".
    return engine::text::toString(UserSongStats::SharePercent(count, total), "0.##") + "%";
}

void Game_ScoreSceneController::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    // The start-up shows the panel when this play may list a board.
    if (leaderboardPanel) leaderboardPanel->SetActive(false);
    if (!Game_InfoProvider::s_instance)
        engine::Log::Info("There is not a [InfoProvider] game object in the scene, Dummy values will be used");
    if (m_audioSource) {
        m_audioSource->setLoop(false);
        m_audioSource->setPlayOnAwake(false);
    }
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance)
        shown.songTitle =
            engine::text::format("{0} - {1}<size=80%>\n<color=#575454>{2}</color>", info->Author, info->TrackName,
                                 std::string(TrackDifficultyName(info->CurrentDifficulty)));
}

void Game_ScoreSceneController::OnEnable()
{
    engine::RoomService::Instance().AddCallbackTarget(this);
    EnterRoomResults();
    ChooseGroups();
    // Only arms the music. Start sets the clip, and LateUpdate plays it on the first frame that
    // finds one.
    checkPlay = true;
    // The stage faded the listener out on leaving.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->UnmuteAllAudio();
}

void Game_ScoreSceneController::OnDisable() { engine::RoomService::Instance().RemoveCallbackTarget(this); }

// Returns true when the keyboard has taken over the screen. The display then stays hidden and the
// way-on actions stay blocked until SaveLocalScore runs, which OnPartyName calls once a name is
// entered.
bool Game_ScoreSceneController::OpenPartyKeyboard()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // A party-mode play of a production chart asks for the player's name first.
    if (!info || !PartyMode() || !info->ProductionMode || info->practiceMode) return false;
    if (DisplayWrap) DisplayWrap->SetActive(false);
    keyboardIsOpen = true;
    PartyModeKeyboard::ShowKeyboard([this](const std::string& text) { OnPartyName(text); });
    return true;
}

void Game_ScoreSceneController::LateUpdate()
{
    // The music starts once the scene is up; stopped by hand later it stays off.
    if (checkPlay && m_fadeBG && m_fadeBG->clip() && !m_fadeBG->isPlaying()) {
        checkPlay = false;
        m_fadeBG->Play();
    }
    PollRanking();
}

void Game_ScoreSceneController::FadeSound()
{
    if (!m_fadeBG) return;
    engine::Tweens::Kill(m_fadeBG);
    engine::Tweens::Volume(*m_fadeBG, 0.0f, MUSIC_FADE);
}

void Game_ScoreSceneController::PlaySFX(const engine::AudioClipPtr& clip)
{
    if (m_audioSource && clip) m_audioSource->PlayOneShot(clip);
}

void Game_ScoreSceneController::Start()
{
    // The token check keeps the handlers from being added twice. Both tokens are kept because
    // OnDestroy needs them to remove the handlers, which would otherwise outlive this object in
    // the overlay's events.
    if (fadeOverlayOUT && !m_fadeToken) {
        m_fadeToken = fadeOverlayOUT->FadeComplete.Add([this] { M_fadeOverlay_FadeComplete(); });
        m_fadeStartToken = fadeOverlayOUT->FadeStart.Add([] {
            if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->MuteAllAudio();
        });
    }
    CopyFigures();
    if (m_fadeBG) m_fadeBG->setClip(m_NormalClip);
    InitScore();
}

void Game_ScoreSceneController::OnDestroy()
{
    if (fadeOverlayOUT && m_fadeToken) fadeOverlayOUT->FadeComplete.Remove(m_fadeToken);
    if (fadeOverlayOUT && m_fadeStartToken) fadeOverlayOUT->FadeStart.Remove(m_fadeStartToken);
    // Cleared only while it still points here, so a controller that has since taken the place
    // isn't dropped.
    if (s_instance == this) s_instance = nullptr;
    MultiplayerRankItems.clear();
    DisconnectMessageField = nullptr;
}

// Takes a snapshot, so the screen's texts don't depend on later changes to the provider. Without a
// provider the fields keep the values they had.
void Game_ScoreSceneController::CopyFigures()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    _score = info->CurrentScore;
    _combo = info->CurrentCombo;
    _totalNotes = info->NotesTotal;
    _completeNotes = info->NotesComplete;
    // A multiplier below 1 counts as not recorded and is replaced by 6, so 0 shows as "6X".
    _maxMultiplier = info->MaxMultiplier < 1 ? 6 : info->MaxMultiplier;
    _specialsCompleted = info->SpecialsCompleted;
    _specialsTotal = info->SpecialTotals;
    // The play's hits by quality, as the score manager counted them.
    const PlayHitTotals& hits = Game_ScoreManager::CurrentPlayTotals;
    _perfectNotes = hits.TotalPerfectNotes;
    _goodNotes = hits.TotalNormalNotes;
    _badNotes = hits.TotalBadNotes;
    isBoxingMode = info->orvexSettings && info->orvexSettings->NotePunchThreshold > 0;
    forceNeed = Game_InfoProvider::PunchIntesityThreshold;
    avgForce = Game_InfoProvider::PuchForceAverage;
    lastHighScore = info->LastHightScore;
}

void Game_ScoreSceneController::InitScore()
{
    ShowAsPercent(3);
    shown.totalScore = engine::text::formatNumber(static_cast<std::int64_t>(_score));
    shown.longestStreak = std::to_string(_combo);
    shown.specialCombo = engine::text::format("{0}/{1}", _specialsCompleted, _specialsTotal);
    shown.maxMultiplier = engine::text::format("{0}X", _maxMultiplier);
    shown.notesHit = Whole(_completeNotes) + "/" + Whole(_totalNotes);
    // The bar's scale is the average force as a share of the needed one: 30 against 40 gives 0.75.
    // A threshold of 0 gives an empty bar instead of a division by zero, and the sign is dropped
    // below.
    const float f = forceNeed > 0 ? avgForce / forceNeed : 0;
    shown.forceBarScale = f < 0 ? -f : f;

    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    shown.accuracyTitle =
        info ? Game_InfoProvider::GetString(isBoxingMode ? "labelForceMeter" : "labelAccuracyMeter") : std::string();
    shown.previousBestScoreField.clear();
    // The old best shows only when this play beat it: 5000 before and 7000 now shows 5000. On an
    // equal or lower score, or without an earlier one, the field stays empty.
    if (info && lastHighScore >= 1 && lastHighScore < _score)
        shown.previousBestScoreField = Game_InfoProvider::GetString("labelPreviousHighScore") + " <color=#FF1D6B>" +
                                       engine::text::formatNumber(static_cast<std::int64_t>(lastHighScore));
    if (info) AskAchievements();
}

// Needs a provider, which InitScore checks before calling. Every request is noted in
// achievementsAsked, even when there are no links to pass it on to. Nothing here checks whether an
// achievement was already granted, so the same id can be asked for after every play.
void Game_ScoreSceneController::AskAchievements()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    auto ask = [this](int id) {
        achievementsAsked.push_back(id);
        if (links) links->unlockAchievement(id);
    };
    try {
        ask(0);
        if (isBoxingMode) ask(1);
        if (Game_InfoProvider::RotationModeEnabled() != RotationMode::NONE) ask(2);
        if (_completeNotes == _totalNotes) ask(3);
        if (info->OnChallengePlay) ask(7);
        if (info->songStats) {
            UserSongStats& stats = *info->songStats;
            // A missing list or key counts as 0, so a player without such records simply doesn't
            // reach the thresholds.
            auto count = [](const auto& lists, const std::string& key) -> std::size_t {
                if (!lists) return 0;
                auto it = lists->find(key);
                return it == lists->end() ? 0 : it->second.size();
            };
            if (count(stats.totalPerfectSongsByDiff, "Master") >= 3) ask(4);
            // This and the next check read the same map differently: here 17 songs within the one
            // pack third in the priority list, there 7 packs with an entry, however many songs
            // each holds.
            if (count(stats.totalPlayedSongsByPack, UserSongStats::PackPriority()[2]) >= 17) ask(5);
            if (stats.totalPlayedSongsByPack && stats.totalPlayedSongsByPack->size() >= 7) ask(6);
        }
        if (info->orvexSettings) {
            if (info->CurrentSelectedModifiersProfile().OwnershipLevel == OwnershipLevel::CUSTOM) ask(8);
            if (info->orvexSettings->SongSelected.filter == static_cast<int>(SongListFilter::PlayerPlaylist)) ask(9);
        }
    } catch (const std::exception& e) {
        // An exception skips the remaining requests, but those already made stand and the results
        // stay up.
        Game_InfoProvider::WriteToLogFile(std::string("There was a error unloking achievements ") + e.what());
    }
}

// Target 0 is perfect, 1 good and 2 bad; any other number means all three. So 1 rewrites only
// goodField, while the 3 from InitScore fills every field.
void Game_ScoreSceneController::ShowAsPercent(int target)
{
    if (target == 0 || target > 2 || target < 0)
        shown.perfectField = Percent(static_cast<float>(_perfectNotes), _totalNotes);
    if (target == 1 || target > 2 || target < 0) shown.goodField = Percent(static_cast<float>(_goodNotes), _totalNotes);
    if (target == 2 || target > 2 || target < 0) shown.badField = Percent(static_cast<float>(_badNotes), _totalNotes);
}

// Counterpart of ShowAsPercent with the same targets. Both write the same fields, so the last call
// decides what a field shows.
void Game_ScoreSceneController::ShowAsFullValue(int target)
{
    if (target == 0 || target > 2 || target < 0) shown.perfectField = std::to_string(_perfectNotes);
    if (target == 1 || target > 2 || target < 0) shown.goodField = std::to_string(_goodNotes);
    if (target == 2 || target > 2 || target < 0) shown.badField = std::to_string(_badNotes);
}

void Game_ScoreSceneController::OnPartyName(const std::string& entered)
{
    if (!Game_InfoProvider::s_instance) return;
    const std::string clean = entered.empty() ? entered : Game_InfoProvider::FilterTextOfBannedWords(entered);
    // The name has to be stored before SaveLocalScore, which saves the party score straight away.
    // The name used so far is handed in along with the entry.
    Game_InfoProvider::PartyModeUserName =
        PartyModeModel::NameFromKeyboard(clean, Game_InfoProvider::PartyModeUserName);
    SaveLocalScore();
    // "None" stands for no name and is kept out of the user list.
    if (Game_InfoProvider::PartyModeUserName != "None" && lastPartyModeUsersView)
        lastPartyModeUsersView->AddNameToUserList(Game_InfoProvider::PartyModeUserName);
}

// Closes the keyboard and brings the results back. A failed save is only logged, so the player
// still gets the display and the buttons.
void Game_ScoreSceneController::SaveLocalScore()
{
    PartyModeKeyboard::HideKeyBoard();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        try {
            info->SavePartyScore();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Party score save error ") + e.what());
        }
    }
    keyboardIsOpen = false;
    // The panel is switched on before the board is loaded, so the list arrives in an active panel.
    Invoke(
        [this] {
            if (leaderboardPanel) leaderboardPanel->SetActive(true);
            if (DisplayWrap) DisplayWrap->SetActive(true);
            if (links) links->loadLeaderboard();
        },
        0.2f);
}

// Common start of all ways on. onLoadOperation isn't lowered again in this code, so the first
// accepted action is final. Without an overlay there is no fade to wait for, and the completion
// step is called directly.
void Game_ScoreSceneController::BeginWayOn()
{
    FadeSound();
    onLoadOperation = true;
    PlaySFX(m_buttonPressClip);
    if (fadeOverlayOUT)
        fadeOverlayOUT->DoFadeIn();
    else
        M_fadeOverlay_FadeComplete();
}

void Game_ScoreSceneController::RetryAction()
{
    if (onLoadOperation || keyboardIsOpen) return;
    isRetry = true;
    isRandom = isChallengePlay = false;
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        // Remembered now and used as the destination once the fade is over, unless the player is
        // in a room.
        m_menuScene = info->Scene;
        // The same stage again, not the experience it may have been chosen as.
        info->WasASpinExperience = false;
        info->WasASpiralExperience = false;
    }
    BeginWayOn();
}

void Game_ScoreSceneController::ExitAction()
{
    if (onLoadOperation || keyboardIsOpen) return;
    isRetry = isRandom = isChallengePlay = false;
    BeginWayOn();
}

void Game_ScoreSceneController::RandomAction()
{
    if (onLoadOperation || keyboardIsOpen) return;
    isRetry = isChallengePlay = false;
    // After an experience play the random and challenge ways on act like exit.
    isRandom = !LastPlayWasExperience();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) m_menuScene = info->Scene;
    BeginWayOn();
}

void Game_ScoreSceneController::PlayChallengeAction()
{
    if (onLoadOperation || keyboardIsOpen) return;
    isRetry = isRandom = false;
    isChallengePlay = !LastPlayWasExperience();
    BeginWayOn();
}

// The order of the branches matters: being in a room comes first, so even a retry leads back to
// the menu stage there. Random and challenge need the links; without them they end at the menu
// stage like an exit.
void Game_ScoreSceneController::M_fadeOverlay_FadeComplete()
{
    std::string target;
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (rooms.isConnected() && rooms.inRoom()) {
        // The whole room goes back to the room's menu together; its messages
        // wait until the menu is up.
        rooms.SetMessageQueueRunning(false);
        target = MenuStage();
    } else if (isRetry) {
        target = m_menuScene;
    } else if (isRandom && links) {
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
            // These modes are cleared before the track is picked, so the random play doesn't
            // inherit non-stop, practice or tutorial mode from the last one.
            info->isOnNonStopPlay = false;
            info->practiceMode = false;
        }
        Game_InfoProvider::TutorialMode = false;
        links->playRandomTrack();
        // The links take over the way on from here, so neither the noted scene nor the hub load
        // below applies.
        return;
    } else if (isChallengePlay && links) {
        links->playSelectedChallenge();
        return;
    } else {
        target = MenuStage();
    }
    // The destination is only noted here; the scene actually loaded is HUB_SCENE. It has to be set
    // before the delayed load runs.
    Game_InfoProvider::NextSceneToLoad = target;
    Invoke(
        [] {
            // The next play's upload starts with its retries again.
            if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->ClearRetryAttemps();
            engine::SceneManager::LoadScene(HUB_SCENE);
        },
        0.25f);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_ScoreSceneController);

ENGINE_MEMBER_HOOK(orvex::Game_ScoreSceneController, links);
