#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <deque>
#include <string>

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace orvex::Utils {

// A typewriter text: one character each timingType of physics time (a space
// comes with the character after it), with a "0" cursor that shows every
// third step and blinks once the sentence is out.
class TypeSentence : public engine::Behaviour {
public:
    std::string sentence = "null";
    engine::Text* tmpText = nullptr;
    engine::AudioClipPtr audioClip;
    float timingType = 0.1f;
    bool toggleSentence = false;  // a request to type `sentence`
    bool oneTimeSentence = true;  // ready for a request
    bool activateTypeSentence = false;
    std::string actualSentence;
    float counterTime = 0.0f;
    std::deque<char> sentences;
    std::size_t lenghtSentence = 0;  // the blinking cursor's place
    bool oneTimePingPong = true;
    bool activatePingPong = false;
    float pingPongZero = 0.0f;
    int pingPong = 1;

    void StartTypeSentence(const std::string& s);
    void ClearSentence();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void StartBlinking();
    void Show();

    engine::AudioSource* m_audio = nullptr;
};

}  // namespace orvex::Utils
