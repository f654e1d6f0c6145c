/*
 * Turns trigger contacts between a hand's orb and the notes into graded hits. OnTriggerEnter
 * resolves the touched collider to a note, keeps it in gameNote with the measured speed and
 * offset, and calls CheckNoteCollition, which passes copies of that state to OrbContactDecision
 * and acts on the verdict. The grade fields are shared state: they are reset at each trigger
 * entry, filled by ApplyGrade and then read by the value scaling and the hit effect, so that order
 * matters. Setup, custom texture, spin and haptics sit around this path and mostly do nothing when
 * a scene reference is missing.
 */
#include "notes/Game_ControllIndicator.h"
#include "notes/OrbPowerups.h"
#include "notes/TutorialSink.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/vr/XR.h"
#include "engine/web/WebRequest.h"
#include "notes/BoxingModeHelper.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_IndicatorEffects.h"
#include "notes/Game_IndicatorHaptics.h"
#include "notes/Game_LineDestroyer.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/OrbContactDecision.h"
#include "notes/PlayDriverView.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "state/BodyPlacement.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/OrvexFileManager.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {
constexpr const char* ORB_TAG = "ControllIndicator";

// The state object is checked before inputs() is read, and spiral mode turns the rotated treatment
// off even while RotationModeEnabled is set.
bool SpinPlay(const PlayDriverView* d)
{
    return d && d->hasStateObject() && d->inputs().RotationModeEnabled != 0 && !d->spiralMode;
}
}  // namespace

// The driver assigned in the scene wins over the current one. The result can be null, so callers
// check it before use.
PlayDriverView* Game_ControllIndicator::Driver() const
{
    return m_gameManager ? m_gameManager : PlayDriverView::Current();
}

HitHand Game_ControllIndicator::Hand() const { return isLeftController ? HitHand::Left : HitHand::Right; }

// ---------------------------------------------------------------- set-up

void Game_ControllIndicator::Awake()
{
    if (engine::Transform* model = transform()->Find("[Model]")) modelTransform = model;
    m_haptics = GetComponent<Game_IndicatorHaptics>();
    if (!m_haptics) m_haptics = gameObject()->AddComponent<Game_IndicatorHaptics>();
    m_haptics->isLeftController = isLeftController;
    // The store headset's runtime vibrates each touch controller by mask.
    if (PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS)
        m_haptics->useRuntimeVibration = true;

    // Keeps indicatorTex non-null until a picture arrives. This small texture isn't put on the
    // body material; only a successful load does that, so the orb's own look stays until then.
    indicatorTex = std::make_shared<engine::Texture2D>(4, 4, engine::TextureFormat::ASTC_6x6, false);
    // Directory iteration can throw, for example on a folder that can't be read. Catching it here
    // lets Awake go on to the registration below.
    try {
        indicatorPathTexSB = OrvexFileManager::GetUserContentSaveFolder("/", false) + "/" + "/IndicatorTex/" + "/";
        const std::string file = FindIndicatorTexture(indicatorPathTexSB, m_TextureName);
        if (!file.empty()) StartCoroutine(GetIndicatorTexture(file));
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error gettin Indicator Textures ") + e.what());
    }

    // Where no rig exists nothing ever loads a set-up, and the toolkit would
    // keep the orb switched off for good (headless tools, bare test scenes).
    if (engine::XR::isSetupLoaded() || engine::XR::rig()) engine::XR::RegisterToggleOnSetupChange(this);
}

// Case-sensitive match of the whole name. With "LeftIndicatorTex.*" and "LeftIndicatorTex.png" the
// first 17 characters match one by one, the star is remembered at 'p', and each of 'p', 'n' and
// 'g' is then swallowed through the backtrack branch until the name ends.
bool Game_ControllIndicator::MatchesPattern(const std::string& name, const std::string& pattern)
{
    // Iterative glob with one backtrack point: "*" any run, "?" any one character.
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for an empty run: the pattern moves past it while the name
            // stays at mark.
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            // On a mismatch the latest star takes one more character and matching restarts just
            // behind it. Going back to earlier stars isn't needed, because the latest one can
            // absorb whatever they could.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Whatever is left of the pattern after trailing stars needs characters the name no longer
    // has, so "a?" doesn't match "a".
    return p == pattern.size();
}

std::string Game_ControllIndicator::FindIndicatorTexture(const std::string& folder, const std::string& pattern)
{
    namespace fs = std::filesystem;
    // A missing folder is the normal case for a player without custom pictures, and returns empty
    // here instead of making the iterator throw.
    if (!fs::is_directory(fs::path(folder))) return {};
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(folder))) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (MatchesPattern(name, pattern)) matches.push_back(entry.path().string());
    }
    if (matches.empty()) return {};
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable.
    // The matches share one folder, so this compares file names: a ".jpg" wins over a ".png" of
    // the same stem.
    return *std::min_element(matches.begin(), matches.end());
}

// The path is taken by value because the coroutine outlives the caller's local string; a reference
// would dangle after the first suspension.
engine::Routine Game_ControllIndicator::GetIndicatorTexture(std::string path)
{
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetTexture("file://" + path);
    request->SendWebRequest();
    co_await request;
    // A request can succeed without yielding a texture, so both are checked. On failure
    // indicatorTex and the material keep what they had.
    if (request->result() != engine::WebResult::Success || !request->texture()) {
        ErrorLogWriter::WriteToLogFile("GetAudioClip Error " + request->error());
        co_return;
    }
    indicatorTex = request->texture();
    if (m_IndicatorRenderer) {
        if (std::shared_ptr<engine::Material> body = m_IndicatorRenderer->material()) {
            body->SetTexture("_MainTex", indicatorTex);
            body->SetTexture("_EmissionTex", indicatorTex);
        }
    }
}

void Game_ControllIndicator::OnEnable()
{
    // The destroyer needs this back pointer to reach its orb; it is renewed at each enable.
    if (m_destroyer) m_destroyer->parentOrb = this;
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    // When the rig has no object for this hand, controllerOrigin keeps its earlier value, which
    // may be a scene value or null.
    if (engine::GameObject* handObject = engine::XR::controllerObject(hand)) controllerOrigin = handObject->transform();
    SetControllersPosition();
    // Driver and difficulty are read when the delayed call runs, not at enabling, so choices made
    // in between still count. Any selected speed above 0, or a chart from Hard upwards including
    // Custom, gives the wider collider.
    Invoke(
        [this] {
            const PlayDriverView* d = Driver();
            const TrackDifficulty difficulty = InfoProviderSettings::CurrentDifficultyS();
            const bool hardChart = difficulty == TrackDifficulty::Hard || difficulty == TrackDifficulty::Expert ||
                                   difficulty == TrackDifficulty::Master || difficulty == TrackDifficulty::Custom;
            InitCollidersSize((d && d->SpeedSelected() > 0) || hardChart);
        },
        0.5f);
}

// The order matters: the orb is attached and zeroed first and the saved offsets come last, since
// zeroing afterwards would wipe them.
void Game_ControllIndicator::SetControllersPosition()
{
    if (controllerOrigin) {
        transform()->SetParent(controllerOrigin, false);
        transform()->SetLocalPosition(engine::Vector3::zero);
    }
    if (InfoProviderStatics::s_instance) BodyPlacement::SetControllersOrbsPositions();
}

void Game_ControllIndicator::OnDestroy()
{
    axisTween.Kill();
    engine::XR::UnregisterToggleOnSetupChange(this);
}

// ---------------------------------------------------------------- looks

void Game_ControllIndicator::StartModelSpin()
{
    rotAxis = 1;
    // Contacts can follow each other faster than the spin dies down. Without this, the older tween
    // would go on writing rotAxis against the new one.
    axisTween.Kill();
    // The tween's callbacks hold a handle instead of the raw pointer, so once the orb is gone the
    // getter gives 0 and the setter does nothing.
    engine::Handle<Game_ControllIndicator> self(this);
    axisTween = engine::Tweens::To([self] { return self ? self->rotAxis : 0.0f; },
                                   [self](float value) {
                                       if (Game_ControllIndicator* orb = self.get()) orb->rotAxis = value;
                                   },
                                   0.0f, axisRotationStopTime)
                    .SetLink(self);
}

void Game_ControllIndicator::LateUpdate()
{
    // With the default values the factor is 60 × 25 = 1500 per second at rotAxis 1, so a 0.02 s
    // frame passes 30 to Rotate, and half that once rotAxis has fallen to 0.5.
    if (rotAxis != 0 && modelTransform)
        modelTransform->Rotate(engine::Vector3::up, rotAxis * rotAngle * engine::Time::deltaTime() * rotSpeed);
}

void Game_ControllIndicator::ToggleChromaColors()
{
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return;
    const std::shared_ptr<engine::Material>& ring =
        InfoProviderSettings::ChromaControlls() ? chromaControlMat : defaultControlMat;
    // Either ring may be absent, and with no material assigned both rings keep their present one.
    for (engine::Renderer* renderer : {ringRenderer, boxingRingRenderer})
        if (renderer && ring) renderer->setSharedMaterial(ring);
}

engine::Color Game_ControllIndicator::PromptColor(int contactState) const
{
    // The driver's prompt colours as it sets them up: perfect amber, good and
    // bad white, each replaced by the player's stored colour when it parses.
    engine::Color colour = contactState == static_cast<int>(Game_Note::ContactState::Perfect)
                               ? engine::Color(0.9843137f, 0.6156863f, 0.06666667f, 1)
                               : engine::Color::white;
    // The settings are read only once a records object with settings exists; before that the
    // built-in colour is returned.
    const InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return colour;
    std::string stored;
    switch (static_cast<Game_Note::ContactState>(contactState)) {
    case Game_Note::ContactState::Perfect: stored = InfoProviderSettings::DefaultPerfectPointsColor(); break;
    case Game_Note::ContactState::Bad: stored = InfoProviderSettings::DefaultBadPointsColor(); break;
    default: stored = InfoProviderSettings::DefaultGoodPointsColor(); break;
    }
    engine::Color parsed;
    // Colours are stored without the leading '#', so "FF0000" is parsed as "#FF0000". An empty or
    // malformed string leaves the default in place.
    if (!stored.empty() && engine::ColorUtility::TryParseHtmlString("#" + stored, parsed)) colour = parsed;
    return colour;
}

void Game_ControllIndicator::InstantiateNoteEffect(Game_Note* note, bool endLine, bool isLongLine)
{
    try {
        if (!note) return;
        // At a rail's end the note keeps the state it already carries, and the prompt colour
        // follows that. The entry into the end point has reset this orb's grade, so it can't be
        // relied on to describe the rail.
        if (!endLine)
            note->SetCurrContactState(
                OrbGrade{velocityIncrement, overlapIncrement, wasPerfectHit, wasPerfectSpeed, wasBadNote}.State());
        const PlayDriverView* d = Driver();
        const bool special = d && d->isOnSpecialMode;
        const bool swapColours = d && d->switchControlsCollors;
        // The inequality flips the hand when the colours are swapped: a left orb asks for the left
        // effect normally, and for the right one with switchControlsCollors on.
        engine::GameObject* effect = Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(
            special, d && d->isType2Special, false, isLeftController != swapColours);
        if (!effect) return;

        engine::Vector3 at = note->transform()->position();
        if (endLine && note->noteEndPoint()) at = note->noteEndPoint()->transform()->position();
        effect->transform()->SetPosition(at);
        if (SpinPlay(d)) effect->transform()->SetRotation(note->transform()->rotation());

        // An effect without its score label is dropped, never shown half made.
        FlyingScoreBox* box = effect->GetComponentInChildren<FlyingScoreBox>(true);
        if (!box) return;
        const int level = FlyingScoreBox::HitEffectLevel();
        box->SetParticlesIntensity(level);
        if (level > 0) {
            if (wasPerfectHit && wasPerfectSpeed) box->ShowPerfect(note->NoteColor);
            box->SetIntesityColor(note->NoteColor);
        } else {
            box->HideParticles();
        }

        // Later choices override earlier ones: the normal value, then the value of the running
        // special section, then the rail total at a rail's end, whatever section is running.
        // Reading d is valid under special, which is true only with a driver.
        int value = note->m_noteValue;
        if (special) value = d->isType2Special ? note->m_noteValueSp2 : note->m_noteValueSp1;
        if (endLine) value = note->LineTotalValue();
        box->SetScore(std::to_string(value), PromptColor(static_cast<int>(note->CurrContactState())), endLine);

        const InfoProviderLiveSettings* live = InfoProviderLiveSettings::Current();
        const InfoProviderRecords* records = InfoProviderRecords::Current();
        const bool immersion = live && live->ImmersionMode;
        const bool counterOff = records && records->orvexSettings && !InfoProviderSettings::DisplayNotesPointCounter();
        // The score is set first and then hidden, so the effect itself still plays in immersion,
        // at a rail's start, with the counter off or on an experience stage.
        if (immersion || isLongLine || counterOff || (d && d->IsExperienceStage())) box->HideScore();

        // Activation comes last, so the effect appears with its position, colours and score
        // already set.
        effect->SetActive(true);
    } catch (const std::exception&) {
        // A broken effect must never cost the hit: the score goes on without it.
    }
}

// ---------------------------------------------------------------- haptics

void Game_ControllIndicator::DoHapticPulse(bool IgnoreLineHaptic)
{
    if (!m_haptics) return;
    m_haptics->isLeftController = isLeftController;
    // The haptics component has its own copy of the hand and sibling, so both are refreshed before
    // each pulse; a change of hand on either orb would otherwise pulse the wrong controller.
    m_haptics->sibling = sibilingController ? sibilingController->m_haptics : nullptr;
    if (m_haptics->sibling) m_haptics->sibling->isLeftController = sibilingController->isLeftController;
    m_haptics->DoHapticPulse(gameNote, areControllsClose, IgnoreLineHaptic);
}

void Game_ControllIndicator::StartHaptipcs(bool isLine)
{
    if (!m_haptics) return;
    m_haptics->isLeftController = isLeftController;
    m_haptics->StartHaptipcs(isLine);
}

void Game_ControllIndicator::PowerupActivateHaptics()
{
    if (m_haptics) m_haptics->PowerupPulse(0.15f);
}

void Game_ControllIndicator::PowerupAttackHaptics()
{
    if (m_haptics) m_haptics->PowerupPulse(0.3f);
}

void Game_ControllIndicator::ForceNoPunchOn()
{
    const PlayDriverView* d = Driver();
    // Outside force play, or while nothing is playing, neither the pulse nor the flag is
    // triggered.
    if (!d || !d->NoteNeedBePunched() || !d->isPlaying) return;
    DoHapticPulse(false);
    forceNoPunch = true;
}

// ---------------------------------------------------------------- rail consume

void Game_ControllIndicator::LineConsumerFromDestroyer()
{
    if (!m_effects) return;
    // gameNote is the last note this orb met. If it is gone or isn't a rail, particles still
    // running are cut at once.
    if (!gameNote || !gameNote->IsRail()) {
        m_effects->StopConsumeNoteQuick();
        return;
    }
    if (SpinPlay(Driver())) {
        // The pivot is turned before the particles start, so they follow a rotated rail from their
        // first frame.
        if (engine::Transform* pivot = m_effects->rotationPivot.get())
            pivot->SetRotation(gameNote->transform()->rotation());
    }
    m_effects->PlayConsumeNote();
}

void Game_ControllIndicator::ConsumeEffectForceStop()
{
    if (m_effects) m_effects->StopConsumeNoteQuick();
}

// Magnitudes are subtracted, not vectors, so direction plays no part. A hand at 3 with the head at
// 1 gives 2, while a hand at 0.5 with the head at 2 gives −1.5; OnTriggerEnter takes the absolute
// value for that reason.
float Game_ControllIndicator::GetEnterVelocity() const
{
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    return engine::XR::controller(hand).velocity.magnitude() - engine::XR::headsetVelocity().magnitude();
}

engine::Vector3 Game_ControllIndicator::MeasuredPoint(bool ofSibling) const
{
    const engine::Vector3 self = transform()->position();
    // Without a sibling the orb's own position is the answer, so callers needn't check.
    if (ofSibling) return sibilingController ? sibilingController->transform()->position() : self;
    const bool twoHand = gameNote && gameNote->NoteRef.Type == Note::NoteType::BothHandsSpecial;
    if (twoHand && areControllsClose && sibilingController)
        return (self + sibilingController->transform()->position()) * 0.5f;
    return self;
}

float Game_ControllIndicator::GetOverlapDistance(bool ofSibling) const
{
    if (!gameNote) return 1;
    // Working in the note's local space makes the result follow its rotation, and leaving out
    // local z ignores how deep the orb has gone in. A local point (0.3, 0.4, z) gives 0.5 for any
    // z.
    const engine::Vector3 local = gameNote->transform()->InverseTransformPoint(MeasuredPoint(ofSibling));
    return std::sqrt(local.x * local.x + local.y * local.y);
}

engine::Vector2 Game_ControllIndicator::GetOverlapPointForTutorial() const
{
    if (!gameNote) return {0, 0};
    const engine::Vector3 note = gameNote->transform()->position();
    const engine::Vector3 orb = MeasuredPoint(false);
    return {note.x - orb.x, note.y - orb.y};
}

// averageVelocity isn't reset here, because it sums punches across contacts.
void Game_ControllIndicator::ResetGrade()
{
    velocityIncrement = overlapIncrement = 1;
    entryVelocity = 0;
    overlapDistance = 1;
    wasPerfectHit = wasPerfectSpeed = wasBadNote = wasPerfectDirection = false;
}

void Game_ControllIndicator::ApplyGrade(const OrbGrade& grade)
{
    velocityIncrement = grade.velocityIncrement;
    overlapIncrement = grade.overlapIncrement;
    wasPerfectHit = grade.wasPerfectHit;
    wasPerfectSpeed = grade.wasPerfectSpeed;
    wasBadNote = grade.wasBadNote;
    // Contacts not graded as punches must leave the running sum alone, so the credit is added only
    // under punchGraded.
    if (grade.punchGraded) averageVelocity += grade.punchCredit;
}

void Game_ControllIndicator::InitCollidersSize(bool wider)
{
    if (!ColliderObject) return;
    // Scaling starts from DefaultCollider and not from the current scale, so repeated calls don't
    // build up: a size of 1 becomes 1.1 each time, never 1.21.
    ColliderObject->transform()->SetLocalScale(wider ? DefaultCollider * 1.1f : DefaultCollider);
}

engine::GameObject* Game_ControllIndicator::GetScoringControllerObject()
{
    const engine::HandSide hand = isLeftController ? engine::HandSide::Left : engine::HandSide::Right;
    if (engine::GameObject* controller = engine::XR::controllerObject(hand)) {
        // A controller object is accepted only under this orb's alias. Otherwise an inactive child
        // with that name is created once and returned from then on.
        if (controller->name() == getGrabingControllerName()) return controller;
    }
    if (!m_aliasObject) {
        m_aliasObject = engine::GameObject::Create(getGrabingControllerName());
        m_aliasObject->transform()->SetParent(transform(), false);
        m_aliasObject->SetActive(false);
    }
    return m_aliasObject;
}

int Game_ControllIndicator::HandsApartTwoHandValue(int value)
{
    // A value of 400 becomes 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(value) * 0.01f));
}

void Game_ControllIndicator::OnTriggerEnter(engine::Collider& other)
{
    ResetGrade();
    engine::GameObject* object = other.gameObject();
    PlayDriverView* driver = Driver();
    // The driver caches components by instance ID, which saves a GetComponent on later contacts.
    // Without a driver the lookup runs every time, and a failed lookup isn't stored.
    const int key = object->GetInstanceID();
    if (object->CompareTag("EndPoint")) {
        Game_NoteEndPoint* end = driver ? driver->GetEndPointFromCache(key) : nullptr;
        if (!end && (end = object->GetComponent<Game_NoteEndPoint>()) && driver) driver->SaveToCache(key, end);
        gameNote = end ? end->GameNote() : nullptr;
        // An end point has no contact point. A pointer left from the previous contact would make
        // CheckNoteCollition switch off the wrong one.
        _cp = nullptr;
        if (!gameNote) return;
        // Tells CheckNoteCollition that this contact ends the rail; its rail branch clears the
        // flag again.
        gameNote->isEndPoint = true;
        CheckNoteCollition();
    } else if (object->CompareTag("ContactPoint")) {
        Game_NoteContactPoint* point = driver ? driver->GetContactPointFromCache(key) : nullptr;
        if (!point && (point = object->GetComponent<Game_NoteContactPoint>()) && driver)
            driver->SaveToCache(key, point);
        _cp = point;
        gameNote = point ? point->GameNote() : nullptr;
        if (!gameNote) return;
        StartModelSpin();
        // Speed and offset are measured before the check because it reads them from the fields.
        // End points skip this and go in with the reset values, speed 0 and distance 1.
        entryVelocity = std::fabs(GetEnterVelocity());
        overlapDistance = GetOverlapDistance(false);
        overlapPoint = GetOverlapPointForTutorial();
        CheckNoteCollition();
    } else if (object->CompareTag(ORB_TAG)) {
        areControllsClose = true;
    } else if (object->CompareTag("StartPoint")) {
        if (Game_Note* note = object->GetComponentInParent<Game_Note>(true))
            note->startPointActive = false;
        else
            engine::Log::Info("StartPoint indicator error no rail note above the start point");
    } else if (object->CompareTag("PowerupActivator")) {
        PowerupActivateHaptics();
        if (PlayDriverView* driver = Driver(); driver && driver->orbPowerups) driver->orbPowerups->ActivatePowerup();
    }
}

// Of the hints, only the two-hand one also fails the tutorial phase; the others just set the
// message.
void Game_ControllIndicator::TellTutorial(OrbContactDecision::Hint hint)
{
    TutorialSink* tutorial = TutorialSink::Current();
    if (!tutorial) return;
    using Hint = OrbContactDecision::Hint;
    switch (hint) {
    case Hint::WrongHand: tutorial->SetFailMessage(TutorialFail::WrongHand); break;
    case Hint::OneHandSpecial: tutorial->SetFailMessage(TutorialFail::OneHandSpecial); break;
    case Hint::TwoHandSpecial:
        tutorial->SetFailMessage(TutorialFail::TwoHandSpecial);
        tutorial->FailPhase();
        break;
    case Hint::None: break;
    }
}

void Game_ControllIndicator::CheckNoteCollition()
{
    Game_Note* note = gameNote;
    PlayDriverView* d = Driver();
    if (!note || !d) return;

    // The decision gets plain copies, so it can't change the note or driver. All effects of the
    // verdict are applied below.
    OrbContactDecision::NoteView view;
    view.type = note->NoteRef.Type;
    view.isRail = note->IsRail();
    view.active = note->NoteIsActive();
    view.failed = note->NoteWasFailed();
    view.powerupHost = note->hostingPowerup;
    view.isFirstEventNote = note->isSpecialNote;
    view.closesSection = note->isEndSpecialNote;
    view.canSendEventSpecial = note->canSendEventSpecial;
    view.isFirstHit = note->isFirstHit;
    view.holder = note->noteCurrentController;
    OrbContactDecision::DriverView driver;
    driver.gameOver = d->isOnGameOver;
    driver.playing = d->isPlaying;
    driver.allowedControl = static_cast<int>(d->allowedControl);
    driver.specialRunning = d->isOnSpecialMode;
    driver.tutorial = d->tutorialMode;
    // With no sibling the orb's own distance stands in for the other one, so neither orb counts as
    // closer.
    OrbContactDecision::OrbView orb{isLeftController, getGrabingControllerName(), areControllsClose, overlapDistance,
                                    sibilingController ? GetOverlapDistance(true) : overlapDistance};

    const auto r = OrbContactDecision::Decide(view, driver, orb, rightControllerAlias);
    if (r.hint != OrbContactDecision::Hint::None) TellTutorial(r.hint);
    if (r.kind == OrbContactDecision::Kind::Ignore || r.kind == OrbContactDecision::Kind::Refused) {
        // A refused contact still records the holder, whereas an ignored one leaves the note
        // untouched.
        if (r.kind == OrbContactDecision::Kind::Refused) note->noteCurrentController = r.holder;
        return;
    }
    note->noteCurrentController = r.holder;
    if (r.kind == OrbContactDecision::Kind::YieldToCloser) return;
    // Comes ahead of the hands-apart exit below, so a contact that fails there can still open its
    // section.
    if (r.openSection) d->OnSpecialNoteHit(getGrabingControllerName(), r.openSectionType2, note->NoteRef.ComboId);
    if (r.kind == OrbContactDecision::Kind::HandsApartFail) {
        // This exit is taken before grading, so the note's values stay unscaled. A single note
        // reports the failure itself, while a rail breaks the combo and blinks.
        if (!view.isRail) {
            note->OnScorePoint(true);
        } else {
            d->OnComboBreak(HitMiss{false, true, note->NoteRef.ComboId, true});
            note->DoLineColorBlink();
        }
        return;
    }

    if (r.grade && note->hostingPowerup && d->orbPowerups) d->orbPowerups->CollectPowerup(note->hostedPowerup);
    if (r.grade) {
        OrbContact contact;
        contact.overlapDistance = overlapDistance;
        contact.hardAccuracy = d->accuracityLevel == 1;
        contact.forcePlay = d->NoteNeedBePunched();
        contact.mustBePunched = note->IsBoxingNote;
        contact.forceLevel = d->notePunchThreshold;
        contact.punchThreshold = d->m_puchThreshold;
        contact.powerupHost = note->hostingPowerup;
        if (contact.forcePlay && contact.mustBePunched) {
            const bool twoHandSection =
                d->isOnSpecialMode && d->isType2Special && note->NoteRef.Type == Note::NoteType::BothHandsSpecial;
            // Outside a two-hand section the sibling's speed is set to this hand's own, so the
            // average below is simply that speed: (4 + 4) / 2 = 4. In such a section 4 and 2 give
            // 3.
            siblingVelocity =
                twoHandSection && sibilingController ? sibilingController->GetEnterVelocity() : entryVelocity;
            contact.force = (entryVelocity + siblingVelocity) / 2;
            SetBoxinbarFill(contact.force);
        }
        const OrbGrade grade = OrbHitGrading::Grade(contact);
        // Must run before the scaling and the hit effect below, which read the increments and
        // quality flags from the orb's fields.
        ApplyGrade(grade);
        if (TutorialSink* tutorial = d->tutorialMode ? TutorialSink::Current() : nullptr) {
            if (contact.forcePlay && contact.mustBePunched)
                tutorial->AddForceHitIndicator(contact.force);
            else
                tutorial->AddRhythmHitIndicator(overlapPoint);
        }
        // Each result replaces the note's own value, so a second pass would scale an already
        // scaled number. With increments of 1 and 0.5, a value of 100 becomes 50.
        for (int* value : {&note->m_noteValue, &note->m_noteValueSp1, &note->m_noteValueSp2, &note->m_noteValueRail,
                           &note->m_noteValueSp1Rail, &note->m_noteValueSp2Rail})
            *value = GetTotalValue(*value);
        // Applied after the grade scaling, so it reduces the graded value. Notes hosting a powerup
        // are exempt.
        if (note->NoteRef.Type == Note::NoteType::BothHandsSpecial && !note->hostingPowerup && !areControllsClose)
            note->m_noteValueSp2 = HandsApartTwoHandValue(note->m_noteValueSp2);
        // Rails don't score here; their progress is counted in the branch below and settled at the
        // end point.
        if (!view.isRail) {
            note->SetCurrContactState(grade.State());
            InstantiateNoteEffect(note, false, false);
            note->OnScorePoint(Hand());
        }
    }

    bool ignoreLineHaptic = false;
    // Runs for ungraded contacts too, since the later contact points of a rail still have to
    // count.
    if (view.isRail) {
        if (note->isEndPoint) {
            note->isEndPoint = false;
            // The end contact is counted before the completion percentage is read below.
            note->UpdateLineContactCount();
            if (note->LowPointsLine && !note->hostingPowerup) {
                wasBadNote = true;
                wasPerfectHit = false;
            }
            // A rail held for less than its minimum shows no total, but its end is reported to the
            // note either way.
            if (note->GetCompletionPercent() >= note->m_minContactPercent) InstantiateNoteEffect(note, true, false);
            ignoreLineHaptic = true;
            note->OnEndPointFromIndicator(Hand(), 1);
        } else {
            // Clearing the flag makes this a one-time step, so later contacts of the same rail
            // only add to the count.
            if (note->isFirstHit) {
                note->isFirstHit = false;
                // Sets the hit quality from the grade; the start shows no number.
                InstantiateNoteEffect(note, false, true);
                ignoreLineHaptic = true;
            }
            note->UpdateLineContactCount();
        }
    }
    DoHapticPulse(ignoreLineHaptic);
    // Reached only by accepted contacts. The early exits above leave the contact point active.
    if (_cp) _cp->isActive = false;
}

void Game_ControllIndicator::SetBoxinbarFill(float force) const
{
    const PlayDriverView* d = Driver();
    // The level is used as an index, so it is checked against both ends of the threshold list; a
    // zero threshold is then refused because it would be a divisor.
    if (!d || d->notePunchThreshold < 0 || d->notePunchThreshold >= static_cast<int>(d->m_puchThreshold.size())) return;
    const float threshold = d->m_puchThreshold[static_cast<std::size_t>(d->notePunchThreshold)];
    if (threshold <= 0) return;
    // The ratio isn't clamped here: a force of 3 against a threshold of 2 passes on 1.5.
    const float r = force / threshold;
    // A two-hand section is one punch of both hands.
    if (d->isType2Special)
        BoxingModeHelper::SetScalePercent(r);
    else
        BoxingModeHelper::SetScalePercent(isLeftController ? 0 : 1, r);
}

void Game_ControllIndicator::OnTriggerExit(engine::Collider& other)
{
    const std::string& tag = other.gameObject()->tag();
    // The tag has to be the orb tag and also be listed in m_targetTag, which holds it by default.
    // A scene that replaces the list must keep that entry for the flag to clear here.
    if (tag == ORB_TAG && std::find(m_targetTag.begin(), m_targetTag.end(), tag) != m_targetTag.end())
        areControllsClose = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_ControllIndicator);
