/*
 * Feeds analyser values to a light's intensity and to the height of a note's bars. The light works
 * alone, while a bar stays still until it has a parent note, which Visual_ChannelController::Init
 * hands out along with the analyser and the band. A missing value leaves the last intensity or
 * height in place.
 */
#include "rig/visual/Visual_LightOnAudio.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "notes/Game_Note.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_AudioScaleChanger.h"

namespace orvex {

using engine::Vector3;

void Visual_LightOnAudio::Start() { _light = gameObject()->GetComponent<engine::Light>(); }

void Visual_LightOnAudio::Update()
{
    float value = 0.0f;
    if (!_light || !VisualValue::Pick(audioPeer, band, _useBuffer, _useAmplitude, value)) return;
    // Linear and not clamped: between 1 and 3, a value of 0.5 gives 2 and a value of 1.5 gives 4.
    _light->intensity = _minIntensity + value * (_maxIntensity - _minIntensity);
}

void Visual_NoteChannel::Awake() { _localScale = transform()->localScale(); }

void Visual_NoteChannel::Update()
{
    if (!parentNote || !parentNote->noteIsActive) return;
    float value = 0.0f;
    if (!VisualValue::Pick(audioPeer, band, _useBuffer, false, value)) return;
    _localScale = Vector3(_localScale.x, value * _maxScale + _startScale, _localScale.z);
    transform()->SetLocalScale(_localScale);
}

void Visual_ChannelController::Init(int NoteIndex)
{
    if (!visualizationEnable) {
        gameObject()->SetActive(false);
        return;
    }
    noteChannels = gameObject()->GetComponentsInChildren<Visual_NoteChannel>(false);
    for (size_t i = 0; i < noteChannels.size(); ++i) {
        noteChannels[i]->audioPeer = audioPeer;
        noteChannels[i]->parentNote = parentNote;
        // With channelMultiply 7, the third bar (i = 2) of note 2 gets band 16; a band beyond the
        // analyser's set leaves its bar still.
        noteChannels[i]->band = NoteIndex * channelMultiply + static_cast<int>(i);
    }
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Visual_ChannelController,
                         "a note wires its bars by Init with its index, and no note of the game calls it");
ENGINE_COMPONENT(orvex::Visual_LightOnAudio);
ENGINE_DORMANT_COMPONENT(orvex::Visual_NoteChannel,
                         "its bars are wired only by Visual_ChannelController.Init, which no note of the game calls");
