#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Light;
}

namespace orvex {

class AudioPeer;
class Game_Note;

// A light whose intensity runs between two values with the music.
class Visual_LightOnAudio : public engine::Behaviour {
public:
    AudioPeer* audioPeer = nullptr;
    int band = 0;
    float _minIntensity = 0.0f;
    float _maxIntensity = 0.0f;
    bool _useBuffer = true;
    bool _useAmplitude = false;
    engine::Light* _light = nullptr;

    AudioPeer* GetAudioPeer() const { return audioPeer; }
    void SetAudioPeer(AudioPeer* peer) { audioPeer = peer; }
    int Band() const { return band; }
    void SetBand(int value) { band = value; }

protected:
    void Start() override;
    void Update() override;
};

// One vertical bar of a note's little spectrum; it moves only while its note is in play.
class Visual_NoteChannel : public engine::Behaviour {
public:
    AudioPeer* audioPeer = nullptr;
    Game_Note* parentNote = nullptr;
    int band = 0;
    float _startScale = 0.0f;
    float _maxScale = 0.0f;
    bool _useBuffer = true;
    engine::Vector3 _localScale;

    AudioPeer* GetAudioPeer() const { return audioPeer; }
    void SetAudioPeer(AudioPeer* peer) { audioPeer = peer; }
    int Band() const { return band; }
    void SetBand(int value) { band = value; }
    Game_Note* ParentNote() const { return parentNote; }
    void SetParentNote(Game_Note* note) { parentNote = note; }

protected:
    void Awake() override;
    void Update() override;
};

// Wires the channel bars under a note's object to one analyser, each bar to
// its own band: the note with index n takes bands n x channelMultiply onwards.
class Visual_ChannelController : public engine::Behaviour {
public:
    AudioPeer* audioPeer = nullptr;
    Game_Note* parentNote = nullptr;
    int channelMultiply = 7;
    bool visualizationEnable = true;
    std::vector<Visual_NoteChannel*> noteChannels;

    AudioPeer* GetAudioPeer() const { return audioPeer; }
    void SetAudioPeer(AudioPeer* peer) { audioPeer = peer; }
    Game_Note* ParentNote() const { return parentNote; }
    void SetParentNote(Game_Note* note) { parentNote = note; }

    void Init(int NoteIndex);
};

}  // namespace orvex
