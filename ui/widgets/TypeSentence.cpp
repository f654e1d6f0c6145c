/*
 * Types a string into a text step by step, then blinks its last character. Update turns a
 * toggleSentence request into StartTypeSentence, which fills the queue; FixedUpdate moves
 * characters from there to actualSentence, whose last character is the cursor's slot. An empty
 * queue ends the typing, starts the blinking and makes the component ready for another request.
 */
#include "ui/widgets/TypeSentence.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace orvex::Utils {

namespace {
constexpr float BLINK_EVERY = 0.25f;
}

void TypeSentence::Start()
{
    m_audio = gameObject()->AddComponent<engine::AudioSource>();
    m_audio->setPlayOnAwake(false);
    m_audio->setLoop(false);
    actualSentence = "0";
    Show();
    StartBlinking();
    oneTimeSentence = true;
}

void TypeSentence::Update()
{
    // A request made during typing stays pending, because toggleSentence is cleared only once
    // oneTimeSentence is true again.
    if (toggleSentence && oneTimeSentence) {
        toggleSentence = false;
        oneTimeSentence = false;
        StartTypeSentence(sentence);
    }
}

void TypeSentence::StartTypeSentence(const std::string& s)
{
    if (!tmpText) return;
    pingPong = 0;
    activatePingPong = false;
    sentences.assign(s.begin(), s.end());
    // The first typing step pops one character as the cursor, so a placeholder must stand here.
    actualSentence = "0";
    Show();
    counterTime = 0.0f;
    activateTypeSentence = true;
}

void TypeSentence::ClearSentence()
{
    actualSentence.clear();
    sentences.clear();
    activateTypeSentence = false;
    Show();
}

void TypeSentence::StartBlinking()
{
    activatePingPong = true;
    oneTimePingPong = true;
    pingPongZero = 0.0f;
}

void TypeSentence::FixedUpdate()
{
    const float step = engine::Time::fixedDeltaTime();
    if (activateTypeSentence) {
        counterTime += step;
        if (counterTime < timingType) return;
        if (sentences.empty()) {
            activateTypeSentence = false;
            oneTimeSentence = true;
            StartBlinking();
            return;
        }
        if (!actualSentence.empty()) actualSentence.pop_back();  // the cursor
        char next = sentences.front();
        sentences.pop_front();
        actualSentence += next;
        // "a b" takes two steps, "a" and then " b"; a space at the very end is typed alone.
        if (next == ' ' && !sentences.empty()) {
            actualSentence += sentences.front();
            sentences.pop_front();
        }
        if (m_audio && audioClip) m_audio->PlayOneShot(audioClip);
        // From pingPong 0, "Hi!" shows as "H ", "Hi " and "Hi!0": the slot is always filled, with
        // '0' on the third step.
        actualSentence += pingPong == 2 ? '0' : ' ';
        if (++pingPong >= 3) pingPong = 0;
        Show();
        counterTime = 0.0f;
        return;
    }
    // The empty test also keeps size() - 1 below from wrapping round.
    if (!activatePingPong || actualSentence.empty()) return;
    if (oneTimePingPong) {
        oneTimePingPong = false;
        // Taken once per blinking run: "Hi!0" gives index 3.
        lenghtSentence = actualSentence.size() - 1;
    }
    pingPongZero += step;
    if (pingPongZero < BLINK_EVERY) return;
    pingPongZero = 0.0f;
    if (lenghtSentence < actualSentence.size()) {
        char& c = actualSentence[lenghtSentence];
        if (c == '0')
            c = ' ';
        else if (c == ' ')
            c = '0';
        Show();
    }
}

void TypeSentence::Show()
{
    if (tmpText) tmpText->setText(actualSentence);
}

}  // namespace orvex::Utils

ENGINE_DORMANT_COMPONENT(
    orvex::Utils::TypeSentence,
    "nothing in the game asks for a typed-out text; which label types itself is scene data we do not have");
