#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace orvex {

class AudioPeer;

// The one analyser value a visualiser follows: the smoothed or raw amplitude,
// or one band of the analyser's chosen set. Empty while there is no analyser,
// the band lies outside the set, or the value is not a number (a band whose
// running maximum is still 0): the visualiser then keeps its last state.
struct VisualValue {
    static bool Pick(const AudioPeer* peer, int band, bool useBuffer, bool useAmplitude, float& value);
};

// A stage part whose depth (local Z scale) follows the music.
class Visual_GameStageVisualization : public engine::Behaviour {
public:
    AudioPeer* audioPeer = nullptr;
    int band = 0;
    float _startScale = 0.0f;
    float _maxScale = 0.0f;
    bool _useAmplitude = false;
    bool _useBuffer = true;
    engine::Vector3 _localScale;

    AudioPeer* GetAudioPeer() const { return audioPeer; }
    void SetAudioPeer(AudioPeer* peer) { audioPeer = peer; }
    int Band() const { return band; }
    void SetBand(int value) { band = value; }

protected:
    void Awake() override;
    void LateUpdate() override;

    bool PickValue(float& value) const { return VisualValue::Pick(audioPeer, band, _useBuffer, _useAmplitude, value); }

    engine::Transform* myTransform = nullptr;
};

// Scales its object with the music while the analyser's source plays, on all
// axes or one; the factor never exceeds `_maxScale`.
class Visual_AudioScaleChanger : public Visual_GameStageVisualization {
public:
    enum class ScaleAxis { all = 0, x = 1, y = 2, z = 3 };

    ScaleAxis m_scaleAxis = ScaleAxis::all;
    bool returnToNormalScaleOnOff = false;
    float _scaleFactor = 0.0f;
    engine::Vector3 DefaultScale;

protected:
    void Awake() override;
    void LateUpdate() override;
};

// Kicks a resting rigid body with the music: the push is a velocity change,
// so the body's mass plays no part, and a body still moving is left alone.
class Visual_PhisycForce : public Visual_GameStageVisualization {
public:
    enum class ScaleAxis { all = 0, x = 1, y = 2, z = 3 };

    ScaleAxis m_scaleAxis = ScaleAxis::all;
    engine::Transform* m_forcePoint = nullptr;
    engine::Rigidbody* m_rigidBody = nullptr;
    float _scaleForce = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace orvex
