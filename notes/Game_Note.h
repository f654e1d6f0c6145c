#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chartdata/Note.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Renderer;
class ParticleSystem;
}  // namespace engine

namespace orvex {

class PlayDriverView;
enum class HitHand;
class Game_LineWaveCustom;
class Game_NoteContactPoint;
class Game_NoteEndPoint;
class NoteEnabler;
class NoteDirection;
class DontGoThroughThings;

// One note or rail of the running chart, made from a note template by the
// track controller before the song starts and released by the driver shortly
// before its time. It holds its point values, its rail progress and its hit
// quality, and reports the outcome to the driver: a hit through OnScore, a
// miss through OnComboBreak, each exactly once between two releases.
//
// Lifecycle: Init (values, caches; notes due within 2 s released at once) →
// released (OnEnablerCollision(true)) → hit, or missed when its enabler passes
// the marker behind the player (single notes) or when its end point settles it
// (rails) → removed under the waiting holder; only a practice jump
// (ResetNoteOnTimeJump) brings it back.
class Game_Note : public engine::Behaviour {
public:
    enum class ContactState { Perfect = 0, Good = 1, Safe = 2, Bad = 3 };

    // --- written by the track controller ---
    Note NoteRef;
    engine::Color NoteColor = engine::Color::white;
    engine::Color LineColor = engine::Color::white;
    engine::Color LineDisableColor = engine::Color::white;
    // LineColor as hue, saturation and value, taken at the rail's set-up when
    // the player's colour fill is on; the rail's brightness scales them.
    float LineH = 0, LineS = 0, LineV = 0;
    float NoteTimeOnMS = 0;
    // x-y distance to the other note of the same time, 0 without one.
    float TwinNoteDistance = 0;
    bool IsBoxingNote = false;
    bool isSpecialNote = false;     // opens its special section
    bool isEndSpecialNote = false;  // closes it
    bool canSendEventSpecial = false;
    int belongsToEvent = 0;
    // Rail length in seconds; the track controller sets it for rails.
    float _durationOnSeconds = 0;

    // Riding on an earlier rail (spin and power-up play).
    engine::Handle<Game_Note> railParent;
    engine::Vector3 unspunVector;
    float spin = 0, spinVertical = 0;
    bool isOnOtherRail = false;
    bool spinSet = false;

    // Spiral play: the rail's start roll and its turned points.
    float PredictedRailStartAngle = 0;
    std::optional<std::vector<Note::Point>> SpiralNodePositions;

    // --- template references (null when the template has none) ---
    engine::GameObject* m_wrapContainer = nullptr;  // the visible body
    engine::GameObject* m_longSegment = nullptr;    // the rail part; defaults to the line's object
    // The rail part's original, cloned under the note by Init when the note is
    // a rail; a template that can be a rail carries it, so the thousands of
    // single notes of a chart never build (and tear down) a line.
    engine::GameObject* m_railPartTemplate = nullptr;
    Game_LineWaveCustom* m_line = nullptr;         // defaults to the line in the hierarchy
    engine::GameObject* ColliderObject = nullptr;  // the hit collider; defaults to the first contact point's object
    engine::Renderer* outherSphereRenderer = nullptr;
    engine::Renderer* holoRingRenderer = nullptr;  // the ring of the holo look
    engine::Renderer* boxingSphereRenderer = nullptr;
    engine::ParticleSystem* m_perfectSignal = nullptr;
    engine::GameObject* m_directionObject = nullptr;
    NoteDirection* m_directionScript = nullptr;
    DontGoThroughThings* dontGoThrough = nullptr;  // defaults to the one in the hierarchy
    bool LowPointsLine = false;                    // the rail always shows and scores as Bad

    // --- values ---
    int m_noteValue = 100, m_noteValueRail = 100, originalNoteValue = 100;
    int m_noteValueSp1 = 1000, m_noteValueSp1Rail = 1000, originalNoteValueSp1 = 1000;
    int m_noteValueSp2 = 2000, m_noteValueSp2Rail = 2000, originalNoteValueSp2 = 2000;
    int m_segementValue = 10, originalSegmentValue = 10;
    int m_maxCompletionBonus = 1500, originalMaxCompletionBonus = 1500;
    float m_minContactPercent = 80;
    int maxPercent = 100;
    static constexpr int MAX_CONTINUOUS_SEGMENT_FAILS = 30;
    static constexpr float DISABLE_CHECK_WAIT = 1;
    static constexpr float RELEASE_AT_ONCE_MS = 2000;

    // --- state ---
    float totalColliders = 1;
    int currentColliders = 0;
    std::string noteCurrentController;  // alias of the holding orb
    std::string LineSideInDisplay;
    bool hasLongSegment = true;
    bool noteIsActive = false;
    bool noteWasFailed = false;
    bool _canChangeState = true;
    bool wasColorBlinked = false;
    bool colorDown = true;
    bool isFirstHit = true;
    bool isEndPoint = false;
    bool startPointActive = true;
    bool NoteSizeSet = false;
    bool ColliderEnlarged = false;
    bool CountedAsPunchNote = false;
    bool hostingPowerup = false;
    bool doDisableCheck = false;
    // The driver has numbered this note's special section (or noted a plain note).
    bool eventListRegistered = false;
    int totalContinousSegmetsFail = 0;
    engine::GameObject* hostedPowerup = nullptr;
    float lastDisableCheck = 0;
    engine::Vector3 cumulativeContainerScale{1, 1, 1};

    // --- looks (Game_Note_Looks.cpp): holo, vanish, rainbow and the power-ups' ---
    // Template parts; a copied note takes its own parts of the same names.
    engine::GameObject* HoloModeRing = nullptr;
    engine::Behaviour* autoRotScript = nullptr;
    engine::GameObject* LODObject = nullptr;
    engine::GameObject* miniSphere = nullptr;
    engine::Renderer* vanishObject = nullptr;
    engine::Renderer* vanishHoloObject = nullptr;
    engine::Renderer* miniSphereVanish = nullptr;
    engine::GameObject* rainbowObject = nullptr;
    engine::GameObject* rainbowHoloObject = nullptr;
    engine::GameObject* miniSphereRainbow = nullptr;
    std::shared_ptr<engine::Material> rainbowMaterial;
    engine::Behaviour* lineMaterialAnimationController = nullptr;
    std::shared_ptr<engine::Material> vanishMaterialTween, vanishMaterialRail;
    float currentDissolveAmount = -0.5f, targetDissolveAmount = 1;
    float speedVanish = 2, distanceVanish = 20;
    // -1 plain, 0 rainbow, 1 vanish.
    int visionModifierTarget = -1;
    bool InVanish = false, InRainbow = false;
    void ActivatePrismaticPowerup();
    void ActivateVanishPowerup();
    void ActivateSmolPowerup();
    void ActivateEnbiggenPowerup();
    void ActivateColorPowerup() {}
    // The note's own copy of one of its look parts. The looks a play may not
    // ask for are shared by the notes of a kind (their template's parts)
    // until a note needs its own: then a copy is made under the note and every
    // field that named the shared part names the copy. A part the note
    // already owns comes back as it is.
    engine::GameObject* OwnLookPart(engine::GameObject* part);
    // Stretches the note along the track (the z-warp power-up).
    void ScaleContainerZ(float scale);
    void ResetScaleToCumulative();

    static constexpr const char* rightControllerAlias = "RightController";
    static constexpr const char* leftControllerAlias = "LeftController";

    // --- kind ---
    bool IsRail() const { return NoteRef.Segments.has_value() && !NoteRef.Segments->empty(); }
    bool IsEventNote() const
    {
        return NoteRef.Type == Note::NoteType::OneHandSpecial || NoteRef.Type == Note::NoteType::BothHandsSpecial;
    }
    bool IsType2() const { return NoteRef.Type == Note::NoteType::BothHandsSpecial; }
    bool HasLongSegment() const { return hasLongSegment; }
    bool NoteIsActive() const { return noteIsActive; }
    bool NoteWasFailed() const { return noteWasFailed; }
    Game_Note* RailParent() { return railParent.get() ? railParent.get() : this; }

    ContactState CurrContactState() const { return _currContactState; }
    // Writes only while the note lets its state change.
    void SetCurrContactState(ContactState state)
    {
        if (_canChangeState) _currContactState = state;
    }

    // What a hit is worth: the special value while the note's section has
    // not failed, else the plain value.
    int ScoringValue() const;
    int RailValuePerSecond() const;
    // max(duration, 1) × the per-second value, halves to even.
    int LineTotalValue() const;
    float GetCompletionPercent() const;

    // --- set-up and release ---
    void Init(PlayDriverView* driver);
    PlayDriverView* driver() const { return gameManager; }
    void OnEnablerCollision(bool enable);
    void ResetNoteOnTimeJump();
    void DoDisableNote();
    void HostPowerup(engine::GameObject* powerup);

    // --- from the orbs ---
    // Scores the note, made with `hand` (the orb's, or none).
    void OnScorePoint(HitHand hand);
    void OnScorePoint(bool notClose);
    void UpdateLineContactCount();
    void OnEndPointFromIndicator(HitHand hand, float delayGO);
    void DoLineColorBlink();
    // Gives the driver this note's renderers as its kind's colour templates when it has none yet.
    void SetNoteRenderersRef();

    // --- from markers and colliders ---
    void OnEndPointCollision();
    void OnLongSegmentExit();
    void StartPointMiss();
    // A note that is plain or closes its section lets the driver settle its special state.
    void NormaliceSpecialsVars();
    void ShowPerfectChance();
    void NoTypeOfHand();
    void NoteNotPunched();
    void ParentEventWasFailed();

    // The rail has reached its end (end point, marker, segment exit).
    void CheckDisableAction(HitHand hand, float delayGO);

    NoteEnabler* noteEnabler() const { return _noteEnabler; }
    Game_NoteEndPoint* noteEndPoint() const { return _noteEndPoint; }
    const std::vector<Game_NoteContactPoint*>& contactPoints() const { return _contactPoint; }
    Game_LineWaveCustom* GetLine() const { return m_line; }

protected:
    void LateUpdate() override;
    // The vanish and rainbow looks come on as the note nears the camera.
    void FixedUpdate() override;

private:
    void TakeOwnLookParts();
    void ShowLookPart(engine::GameObject* part);
    void HideLookPart(engine::GameObject* part);
    // `part` is one of the note's fields: taking its own copy renames it.
    void EnableLookPart(engine::Behaviour*& part, bool on);
    void SetUpHoloLook();
    void ChooseLook();
    void SetUpVanishLook();
    void HideLooksForPowerup();
    void ShowRailHoloLook();
    bool HoloLook() const;
    bool RainbowLook() const;
    void OnEnableTrigger();
    void OnDisableTrigger(bool wasWrongHand, bool wasNotHandsClose, float delayGO);
    void DisableNote();
    void DoLineScoreSetting(bool show);
    // The rail's colours at its set-up: the kind's shared line material and the rings.
    void SetUpRailColors();
    // The rail dims with its first contacts and brightens back as the hand
    // keeps to it, on the line's own material.
    void DoLineBrightness();
    void RestoreLineColor();
    // The rail line's own material (made on first use), never the kind's shared one.
    std::shared_ptr<engine::Material> OwnLineMaterial();
    void CollectContactPoints();
    // Hands a hit to the driver.
    void Score(int points, HitHand hand, ContactState state);

    PlayDriverView* gameManager = nullptr;
    ContactState _currContactState = ContactState::Perfect;
    NoteEnabler* _noteEnabler = nullptr;
    Game_NoteEndPoint* _noteEndPoint = nullptr;
    std::vector<Game_NoteContactPoint*> _contactPoint;
    // The kind's shared perfect signal while m_perfectSignal names the note's
    // own copy, which goes back when the note is put away.
    engine::ParticleSystem* m_kindPerfectSignal = nullptr;
};

}  // namespace orvex
