/*
 * Decides whether a play turns the player and, if so, works out the spin events and hands them to
 * the driver. CurrentContext gathers the settings the calculator depends on, tolerating a missing
 * state or driver. Awake prepares the component or switches its object off, and QueueSpinEvents
 * later initialises it again for the driver at hand, calculates from the chart and fills the
 * driver's queue.
 */
#include "play/SpinCalculatorComponent.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/SpiralConfig.h"

namespace orvex {

SpinControl::SpinCalculatorContext SpinCalculatorComponent::CurrentContext(const GameControlManager* driver)
{
    SpinControl::SpinCalculatorContext c;
    c.stateAlive = InfoProviderStatics::ImAlive();
    // The selections are read only while the state is alive; otherwise the context keeps its
    // defaults.
    if (c.stateAlive) {
        c.rotationMode = static_cast<int>(ModifierSelection::RotationModeEnabled());
        c.intensity = InfoProviderSettings::SpinChallengeModeEnabled();
        c.spiral = ModifierSelection::SpiralModeEnabled();
    }
    // The tuning is filled in only for spiral play, so other modes must not rely on its values.
    if (c.spiral) {
        SpinControl::SpiralTuning& t = c.spiralTuning;
        t.MinMillisecondsPerEvent = SpiralConfig::MinMillisecondsPerEvent();
        t.MinMillisecondsPerEmptyEvent = SpiralConfig::MinMillisecondsPerEmptyEvent();
        t.MinMillisecondsBetweenEvents = SpiralConfig::MinMillisecondsBetweenEvents();
        t.MaxMillisecondsPerEvent = SpiralConfig::MaxMillisecondsPerEvent();
        t.MaxMillisecondsGapInSeries = SpiralConfig::MaxMillisecondsGapInSeries();
        t.MaxMillisecondsGapInSeriesShort = SpiralConfig::MaxMillisecondsGapInSeriesShort();
        t.ApproximateMillisecondsPerSpinInterval = SpiralConfig::ApproximateMillisecondsPerSpinInterval();
        t.MaxMillisecondsBeforeDirectionChange = SpiralConfig::MaxMillisecondsBeforeDirectionChange();
        t.DisableSlowSpins = SpiralConfig::DisableSlowSpins();
        t.DisableVerySlowSpins = SpiralConfig::DisableVerySlowSpins();
    }
    // A null driver is accepted: the context then keeps its default wall lead time and is not
    // marked as having a driver.
    if (driver) {
        c.driverExists = true;
        c.driverWallLeadTime = driver->SECONDS_FOR_OBSTACLE_INSTANCE;
    }
    return c;
}

void SpinCalculatorComponent::Awake()
{
    const bool turning =
        InfoProviderStatics::ImAlive() &&
        (ModifierSelection::RotationModeEnabled() != RotationMode::NONE || ModifierSelection::SpiralModeEnabled());
    if (turning)
        Init(GameControlManager::s_instance);
    else
        gameObject()->SetActive(false);
}

void QueueSpinEvents(TrackController& track, GameControlManager& driver, const NoteMap* notes,
                     const std::vector<Crouch>* crouches, const std::vector<Slide>* slides,
                     const std::vector<Square>* squares, const std::vector<Triangle>* triangles)
{
    auto* generator = track.gameObject()->GetComponentInChildren<SpinCalculatorComponent>(false);
    if (!generator) return;
    const bool spin = InfoProviderStatics::ImAlive() && ModifierSelection::RotationModeEnabled() != RotationMode::NONE;
    // Spins are queued for a rotation mode, or for the driver's spiral mode outside an experience
    // stage. With rotation off, spiral on an experience stage therefore queues nothing.
    if (!spin && !(driver.spiralMode && !driver.IsExperienceStage())) return;
    // Initialised again because Awake used whatever driver instance existed then, possibly none.
    generator->Init(&driver);
    // Null lists stand for absent chart parts. These empty ones replace them, so the calculator
    // gets a valid pointer for each argument.
    static const NoteMap noNotes;
    static const std::vector<Crouch> noCrouches;
    static const std::vector<Slide> noSlides;
    static const std::vector<Square> noSquares;
    static const std::vector<Triangle> noTriangles;
    const NoteMap& map = notes ? *notes : noNotes;
    std::vector<float> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    const auto& events = generator->calculator.CalculateSpinEvents(
        track.UsingBeatMeasure, track.TrackBPM, &map, &keys, crouches ? crouches : &noCrouches,
        slides ? slides : &noSlides, squares ? squares : &noSquares, triangles ? triangles : &noTriangles);
    for (const SpinEvent& e : events) driver.EnqueueSpinEvent(e);
    driver.spin.spinIntervalDegreesVertical = generator->calculator.VerticalDegreesInterval();
    driver.spin.maxVerticalSpin = generator->calculator.MaxVerticalSpin();
    // Comes last, once the events are queued and both vertical limits, read from the calculator
    // after its run, are in place.
    driver.CompleteSpinSetup();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SpinCalculatorComponent);
