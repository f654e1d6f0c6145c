/*
 * Puts a random line from a fixed table on a text field whenever the component is enabled.
 * OnEnable asks GetRandomQuote for a line, which draws an index into the array that Quotes builds
 * once and then shares.
 */
#include "ui/recordroom/Room_QuotesDisplay.h"

#include "engine/core/CensusEntry.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"

namespace orvex {

// The table is a local static, so it is built on the first call and lives until the program ends.
// That is what lets GetRandomQuote hand out a reference instead of a copy.
const std::array<std::string, Utill_MovieQuotes::COUNT>& Utill_MovieQuotes::Quotes()
{
    // The list must hold exactly COUNT lines. One too many does not compile, but one too few does:
    // the last entries are then empty strings, and a draw that hits one shows a blank screen.
    // Change COUNT in the header together with the list.
    static const std::array<std::string, COUNT> quotes = {
        "The needle knows the way home.",
        "Every groove was cut for you.",
        "Turn it up until the walls hum.",
        "Left hand, right hand, one heartbeat.",
        "The beat waits for nobody.",
        "Side B is where the secrets live.",
        "Dust off the sleeve, the song is still warm.",
        "Play it loud, play it twice.",
        "Rhythm is a promise kept every bar.",
        "The drop comes to those who wait.",
        "A scratch is just a song remembering.",
        "Hold the note until the lights go down.",
        "This room has heard a thousand encores.",
        "Move first, think on the off-beat.",
        "Vinyl never forgets a good night.",
        "One more song before the sun comes up.",
        "Every wall you dodge is a step you took.",
        "The bass is the floor you stand on.",
        "Count it in: one, two, go.",
        "The record spins, the world follows.",
        "Find the groove and never let go.",
        "Tonight the stage is wherever you stand.",
        "Music first, questions later.",
        "The tempo is the only clock that matters.",
        "Swing wide, land soft, keep the time.",
        "A perfect hit sounds like applause.",
        "Sleeves are stories you can hold.",
        "Let the chorus carry you.",
        "No song is too fast for a steady heart.",
        "The quiet between notes is yours too.",
        "Keep your eyes on the next beat.",
        "The crowd is in your headphones.",
        "Rewind, retry, rise.",
        "Great runs start with one note.",
        "The turntable does not take breaks.",
        "Sweat now, smile at the results.",
        "Every mix tells a different story.",
        "Feel the kick before you see it.",
        "The best seat is in front of the speakers.",
        "Misses are just rests you did not plan.",
        "Lights low, volume high.",
        "A good song is a room you can walk into.",
        "Hands up when the snare hits.",
        "The last track is always the loudest.",
        "Spin the record, not your worries.",
        "Some songs are meant to be danced twice.",
        "Step into the light and keep moving.",
        "There is always time for one more groove.",
        "The melody leads, your feet follow.",
        "A combo is a conversation with the song.",
        "The needle drops, the night begins.",
        "Every master started on easy.",
        "Dance like the walls are made of sound.",
        "The speakers are warm and so is the floor.",
        "Let the rhythm pick the next song.",
        "Crowd or no crowd, the show goes on.",
        "When in doubt, follow the bass line.",
    };
    return quotes;
}

const std::string& Utill_MovieQuotes::GetRandomQuote()
{
    // The index has to stay within 0 to 56, so this relies on Range leaving its upper bound out;
    // 57 would read past the array.
    return Quotes()[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(COUNT)))];
}

void Room_QuotesDisplay::OnEnable()
{
    // The draw happens only when a field is set. Nothing remembers the last line, so the same one
    // can come up twice in a row.
    if (m_QuotesField) m_QuotesField->setText(Utill_MovieQuotes::GetRandomQuote());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_QuotesDisplay);
