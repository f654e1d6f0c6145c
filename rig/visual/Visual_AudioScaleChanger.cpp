/*
 * Turns one analyser value a frame into an object's scale or a push on its body. The base Awake
 * caches the transform and its starting scale, and the derived ones call it first. Each LateUpdate
 * asks PickValue for the value and returns at once when there is none, so nothing is touched
 * without usable input.
 */
#include "rig/visual/Visual_AudioScaleChanger.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "rig/AudioPeer.h"

namespace orvex {

using engine::Vector3;

bool VisualValue::Pick(const AudioPeer* peer, int band, bool useBuffer, bool useAmplitude, float& value)
{
    if (!peer) return false;
    float picked = 0.0f;
    if (useAmplitude) {
        picked = useBuffer ? peer->AmplitudeBuffer() : peer->Amplitude();
    } else {
        const auto set = useBuffer ? peer->SelectedBandBuffer() : peer->SelectedBand();
        // The sign is tested before the cast, which would turn -1 into a huge index. On failure
        // `value` stays unwritten.
        if (band < 0 || static_cast<size_t>(band) >= set.size()) return false;
        picked = set[static_cast<size_t>(band)];
    }
    // Comparisons with a NaN are false, so it would slip past the limit on the factor and into the
    // transform.
    if (std::isnan(picked)) return false;
    value = picked;
    return true;
}

namespace {
// Exactly zero: the vector comparison allows a small tolerance, and a body
// drifting that slowly is still moving.
bool AtRest(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace

// The render frame interval is left alone on start: one visualiser must not
// slow every later frame of the process to one render in ten.

void Visual_GameStageVisualization::Awake()
{
    myTransform = transform();
    _localScale = myTransform->localScale();
}

void Visual_GameStageVisualization::LateUpdate()
{
    float value = 0.0f;
    if (!PickValue(value)) return;
    // Only Z changes: with _maxScale 4 and _startScale 1, a value of 0.5 gives a depth of 3.
    _localScale = Vector3(_localScale.x, _localScale.y, value * _maxScale + _startScale);
    myTransform->SetLocalScale(_localScale);
}

void Visual_AudioScaleChanger::Awake()
{
    Visual_GameStageVisualization::Awake();
    // Taken after the base Awake, which has just read the starting scale.
    DefaultScale = _localScale;
}

void Visual_AudioScaleChanger::LateUpdate()
{
    float value = 0.0f;
    if (!PickValue(value)) return;
    float factor = value * _maxScale + _startScale;
    // Only the top is limited: 0.9 with _maxScale 2 and _startScale 1 gives 2.8, cut to 2.
    if (factor > _maxScale) factor = _maxScale;
    _scaleFactor = factor;
    // A null audioPeer has already failed in PickValue, so it needs no test here.
    const engine::AudioSource* source = audioPeer->SpectrumAudioSource();
    if (source && source->isPlaying()) {
        Vector3 scale = myTransform->localScale();
        switch (m_scaleAxis) {
        case ScaleAxis::all: scale = Vector3(factor, factor, factor); break;
        case ScaleAxis::x: scale.x = factor; break;
        case ScaleAxis::y: scale.y = factor; break;
        case ScaleAxis::z: scale.z = factor; break;
        }
        _localScale = scale;
        myTransform->SetLocalScale(scale);
    } else if (returnToNormalScaleOnOff) {
        myTransform->SetLocalScale(DefaultScale);
    }
}

void Visual_PhisycForce::Awake()
{
    Visual_GameStageVisualization::Awake();
    m_rigidBody = gameObject()->GetComponent<engine::Rigidbody>();
}

void Visual_PhisycForce::LateUpdate()
{
    float value = 0.0f;
    if (!PickValue(value)) return;
    const float f = value * _maxScale;
    _scaleForce = f;
    switch (m_scaleAxis) {
    case ScaleAxis::all: _localScale = Vector3(f, f, f); break;
    case ScaleAxis::x: _localScale = Vector3(f, 0, 0); break;
    case ScaleAxis::y: _localScale = Vector3(0, f, 0); break;
    case ScaleAxis::z: _localScale = Vector3(0, 0, f); break;
    }
    if (!m_rigidBody) return;
    // A push sets the body moving, so later frames leave it alone until both velocities are
    // exactly zero again.
    if (AtRest(m_rigidBody->velocity()) && AtRest(m_rigidBody->angularVelocity()))
        m_rigidBody->AddVelocityChange(_localScale);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Visual_AudioScaleChanger);
ENGINE_COMPONENT(orvex::Visual_GameStageVisualization);
ENGINE_DORMANT_COMPONENT(
    orvex::Visual_PhisycForce,
    "the loose props it kicks are scene data we do not have; our bodies have no drag to bring them to rest");
