#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "notes/MissSoundPlayer.h"
#include "rig/SoundBeatHelper.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace orvex {

// The calls made of the hit-sound player since the engine's last reset: what
// a headless run would have heard asked for.
struct HitSFXCalls {
    std::vector<int> failSFX;  // the hand type of each miss sound
    int failWallSFX = 0;
    int rewardClip = 0;
    std::vector<int> played;  // the clip kind of each sound that started on this stage
};

// The beat-timed hit sounds of a stage. Every note sounds at its own time on
// the song clock, not when the hand meets it, so the sound stays on the beat
// whatever the player's timing; each one flashes the stage lights in its
// hand's colour. It also plays the miss and wall sounds and holds the
// special-section and reward clips the driver plays itself. Its scene-wide
// instance is cleared by every scene change (the last one made wins).
//
// Sounds come in sets (the driver's `sfxType`, 1 and up; 0 is off): element
// k-1 of each clip array belongs to set k, and a set an array lacks falls
// back to the first normal-hit clip. Ordinary hits play on the left source;
// rail ends, misses and wall hits on the right.
class Util_HitSFXSource : public engine::Behaviour, public MissSoundPlayer {
public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;
    // Clip kinds (`clipType`); any kind not listed is a normal hit.
    enum ClipType {
        HIT = 0,
        LINE_START = 1,
        LINE = 2,
        LINE_END = 3,
        HIT_BAD = 4,
        HIT_PERFECT = 5,
        FAIL = 9,
        FAIL_WALL = 10
    };

    static inline Util_HitSFXSource* s_instance = nullptr;

    // A new sound within this many seconds of the last one plays at half volume.
    static constexpr float COOL_MAXTIME = 0.2f;
    // A due record this late (ms) is taken silently.
    static constexpr float LATE_SOUND_LIMIT = 50;

    // Where user sound sets lie: a set's folder (`root_path` joined with the
    // set's path) holds files that match the name patterns.
    static constexpr const char* root_path = "/SFX/";
    static constexpr const char* impact_path = "/HitEffects/Impact/";
    static constexpr const char* clap_path = "/HitEffects/Chiptune/";
    static constexpr const char* electric_path = "/HitEffects/Electric/";
    static constexpr const char* laser_path = "/HitEffects/Laser/";
    static constexpr const char* effects_path = "/GameEffects/";
    static constexpr const char* hit_name = "Hit.Good.*";
    static constexpr const char* hit_bad_name = "Hit.Bad.*";
    static constexpr const char* hit_perfect_name = "Hit.Perfect.*";
    static constexpr const char* line_start_name = "Line-start.*";
    static constexpr const char* line_end_name = "Line-end.*";
    static constexpr const char* fail_name = "hit-fail.*";
    static constexpr const char* combo_name = "combo-start.*";
    static constexpr const char* combo_fail_name = "combo-fail.*";
    static constexpr const char* combo_end_name = "combo-complete.*";

    // --- scene values ---
    engine::AudioSource* LeftSFXSource = nullptr;
    engine::AudioSource* RightSFXSource = nullptr;
    // One clip per sound set; `m_hitClip` needs at least one (the fallback of every kind).
    std::vector<ClipPtr> m_hitClip, m_hitBadClip, m_hitPerfectClip, m_lineStartClip, m_lineClip, m_lineEndClip;
    ClipPtr m_failClip, m_failClipWall, m_comboClip, m_comboEndClip, m_comboFailClip, m_rewardClip;

    // Seconds since this player last started a sound.
    float coolTime = 0;

    // The queue of due hit sounds, in time order: the track controller fills
    // it when the play starts, restarts, jumps or loops.
    static std::deque<SoundBeatHelper>& SoundToBeatStack();
    static void SortQueue();

    // Takes at most one record a frame, once the song time (ms) reaches its
    // time less the latency offset; sounds it unless it is more than 50 ms
    // late, and flashes the stage lights either way.
    static void CheckSFXBeatQueue(float currentPlayTime);

    // The note-miss sound for a note of `handType`, and the wall-hit sound;
    // both flash the stage lights.
    static void PlayFailSFX(int handType);
    static void PlayFailWallSFX();
    // The clips the driver plays as one-shots (null without a player).
    static ClipPtr RewardClip();
    static ClipPtr ComboClip();
    static ClipPtr ComboEndClip();
    static ClipPtr ComboFailClip();
    static ClipPtr NoteFailClip();

    static inline HitSFXCalls calls;

    void PlaySFX(int clipType);
    ClipPtr GetTargetClip(int clipType) const;
    // Loads one user sound file into slot `savIndex` of `targetArray`; a
    // failed read writes "GetAudioClip Error " and the reason to the error log.
    engine::Routine GetAudioClip(std::string url, std::vector<ClipPtr>* targetArray, int savIndex);

    void PlayMissSound(int handType) override { PlayFailSFX(handType); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace orvex
