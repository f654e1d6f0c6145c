/*
 * Builds the tutorial's objects below the track and fills in the tutorial manager's fields: texts
 * with their animators, two drill boards, a voice source and the spoken lines. The lines are not
 * loaded from files but computed as sine tones from a table of pitch and length. Texts, boards and
 * hit marks start hidden and are only linked here, so showing them is left to whoever holds the
 * manager's fields.
 */
#include "shell/StageTutorialParts.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/GameControlManager.h"
#include "play/TutorialManager.h"

namespace orvex {

namespace {

// A spoken line stands in as a soft two-tone phrase: the error lines low, the
// instructions in the middle, the praises high; longer lines last longer.
engine::AudioClipPtr VoiceClip(const std::string& name, float hz, float seconds)
{
    // One mono channel at 22050 samples a second: a line of 2.0 seconds becomes 44100 samples. The
    // length must be above zero, since the envelope divides by it.
    constexpr int RATE = 22050;
    const int frames = static_cast<int>(seconds * RATE);
    auto clip = engine::AudioClip::Create(name, frames, 1, RATE, false);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / RATE;
        // The second half sounds a quarter higher than the first: a line given as 392 Hz moves to
        // 490 Hz halfway through.
        const float f = t < seconds / 2 ? hz : hz * 1.25f;
        // Half a sine wave over the whole clip: silent at the start, full at the middle, where the
        // pitch changes, and back near silence at the end, so the clip starts and stops without a
        // click. With the factor 0.25 below, samples stay within -0.25 to 0.25.
        const float envelope = std::sin(3.1415927f * t / seconds);
        samples[static_cast<std::size_t>(i)] = 0.25f * envelope * std::sin(6.2831853f * f * t);
    }
    clip->SetData(samples, 0);
    return clip;
}

// Makes a text inside a holder of its own and returns the text. The holder is what is switched
// off, while the text object itself stays switched on, so the text appears by activating its
// parent. The animator pointer may be null, and then no animator is added.
engine::Text* TutorialText(engine::GameObject* canvas, const char* name, engine::Animator** animator)
{
    auto* holder = engine::GameObject::CreateChild(canvas, std::string(name) + " Holder");
    holder->SetActive(false);
    auto* textObject = engine::GameObject::CreateChild(holder, name);
    if (animator) *animator = textObject->AddComponent<engine::Animator>();
    return textObject->AddComponent<engine::Text>();
}

}  // namespace

void MakeStageTutorialParts(engine::GameObject* track, GameControlManager* driver)
{
    using Voice = tutorial::Voice;
    auto* object = engine::GameObject::CreateChild(track, "Tutorial Manager");
    auto* tutorial = object->AddComponent<TutorialManager>();
    tutorial->m_trackObject = track;
    tutorial->m_GameControlManager = driver;
    // Looked up by name at this moment, so the score interface has to be in the scene before the
    // tutorial parts are made.
    tutorial->m_ScoreUIWrap = engine::GameObject::Find("[ScoreInterface]");

    auto* canvas = engine::GameObject::CreateChild(object, "Tutorial Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->transform()->SetLocalPosition(engine::Vector3(0, 2.2f, 4));
    tutorial->m_TutorialTextPrimary = TutorialText(canvas, "Primary Text", &tutorial->m_TutorialTextPrimaryAnim);
    tutorial->m_TutorialTextSecondary = TutorialText(canvas, "Secondary Text", &tutorial->m_TutorialTextSecondaryAnim);
    tutorial->m_TutorialTextIncentive =
        TutorialText(canvas, "Incentive Text", &tutorial->m_TutorialTextIncentiveTextAnim);
    // The incentive text is moved by three animators at different levels: one on the text, this
    // one on the whole canvas, and the next on the text's holder, reached as the parent that
    // TutorialText gave it.
    tutorial->m_TutorialTextIncentivePriAnim = canvas->AddComponent<engine::Animator>();
    tutorial->m_TutorialTextIncentiveSecAnim =
        tutorial->m_TutorialTextIncentive->transform()->parent()->gameObject()->AddComponent<engine::Animator>();

    // The boards stand beside the track, hidden until their drill starts;
    // the target is two levels below the board.
    auto board = [object](const char* name, engine::Transform** target, engine::GameObject** mark) {
        // The hit mark hangs on the manager's object and not on the board, so hiding or showing
        // the board leaves the mark alone; it has its own switch. Both boards get the same
        // position.
        auto* root = engine::GameObject::CreateChild(object, name);
        root->SetActive(false);
        root->transform()->SetLocalPosition(engine::Vector3(2.5f, 1.5f, 3));
        auto* frame = engine::GameObject::CreateChild(root, "Frame");
        *target = engine::GameObject::CreateChild(frame, "Target")->transform();
        *mark = engine::GameObject::CreateChild(object, std::string(name) + " Hit Mark");
        (*mark)->SetActive(false);
    };
    board("Rhythm Board", &tutorial->m_RhythmTarget, &tutorial->m_RhythmHitMark);
    board("Force Board", &tutorial->m_ForceTarget, &tutorial->m_ForceHitMark);

    auto* voice = engine::GameObject::CreateChild(object, "Voice")->AddComponent<engine::AudioSource>();
    voice->setPlayOnAwake(false);
    tutorial->voiceSource = voice;
    // One spoken line: the slot it fills, the clip's name, the pitch of its first half and its
    // length in seconds.
    struct Line {
        Voice voice;
        const char* name;
        float hz, seconds;
    };
    const Line lines[] = {
        {Voice::Welcome, "welcome", 392, 2.0f},
        {Voice::NormalNotesIntro, "normal notes intro", 440, 1.8f},
        {Voice::NormalNotesLeft, "normal notes left", 440, 1.2f},
        {Voice::NormalNotesRight, "normal notes right", 440, 1.2f},
        {Voice::NormalNotesAlternate, "normal notes alternate", 440, 1.4f},
        {Voice::NormalNotesDouble, "normal notes double", 440, 1.4f},
        {Voice::RailsIntro, "rails intro", 494, 1.8f},
        {Voice::RailLeft, "rail left", 494, 1.2f},
        {Voice::RailRight, "rail right", 494, 1.2f},
        {Voice::RailDouble, "rail double", 494, 1.4f},
        {Voice::SpecialsIntro, "specials intro", 523, 1.8f},
        {Voice::SpecialsOneHand, "specials one hand", 523, 1.4f},
        {Voice::SpecialsTwoHand, "specials two hand", 523, 1.4f},
        {Voice::Walls, "walls", 587, 1.6f},
        {Voice::AllTogether, "all together", 587, 1.4f},
        {Voice::WellDone, "well done", 659, 2.0f},
        {Voice::RhythmModeIntro, "rhythm mode intro", 440, 2.0f},
        {Voice::ForceModeIntro, "force mode intro", 440, 2.0f},
        {Voice::ExitThroughMenu, "exit through menu", 392, 1.6f},
        {Voice::AimCenterNoteError, "aim center note error", 262, 1.0f},
        {Voice::AimCentersNoteError, "aim centers note error", 262, 1.1f},
        {Voice::MatchNoteColorError, "match note color error", 277, 1.0f},
        {Voice::MatchEachNoteColorError, "match each note color error", 277, 1.1f},
        {Voice::MatchRailColorError, "match rail color error", 294, 1.0f},
        {Voice::MatchEachRailColorError, "match each rail color error", 294, 1.1f},
        {Voice::DontChangeHandsError, "dont change hands error", 311, 1.0f},
        {Voice::KeepHandsCloseError, "keep hands close error", 311, 1.0f},
        {Voice::AvoidWallsError, "avoid walls error", 330, 1.0f},
        {Voice::OffTheRailsError, "off the rails error", 349, 1.0f},
        {Voice::SuccessGood, "success good", 784, 0.6f},
        {Voice::SuccessGreat, "success great", 831, 0.6f},
        {Voice::SuccessPerfect, "success perfect", 880, 0.7f},
        {Voice::SuccessAwesome, "success awesome", 988, 0.8f},
    };
    // The slot comes from the enum value, not from the row's place in the table, so rows can be
    // reordered freely. A new voice needs a row here, or its slot gets no clip, and two rows with
    // the same voice would leave the later one in place.
    for (const Line& line : lines)
        tutorial->voices[static_cast<std::size_t>(line.voice)] = VoiceClip(line.name, line.hz, line.seconds);
}

}  // namespace orvex
