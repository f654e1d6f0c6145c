/*
 * Turns a tempo into a grid of beat lines and steps in milliseconds, moves times along that grid,
 * formats times as text and rebuilds a chart's notes for another beat length. The functions hold
 * no state, so the beat length is handed in on each call. RetimeChart passes each difficulty
 * through RetimeNotes, which uses Retime for keys and rail points and NoteId for the new names.
 */
#include "editor/TrackTimeline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvex::NaVu {

// 140 BPM gives 428.57, so 429 ms. A tempo of 0 would give infinity, so IsUsableBPM has to come
// first.
float TrackTimeline::BeatLength(float bpm) { return static_cast<float>(std::nearbyint(60000.0 / bpm)); }

int TrackTimeline::LineCount(float bpm, float durationSeconds)
{
    // A chart's tempo comes from outside: keep the count a number of lines
    // the editor can draw (a hundred thousand beats is over an hour of song at 1000 BPM).
    const double beats = std::nearbyint(static_cast<double>(bpm) * durationSeconds / 60.0);
    // NaN passes through clamp and must not reach the cast to int, hence the finite test. 120 BPM
    // over 90 s is 180 beats and 181 lines, as the line at time 0 counts too.
    return static_cast<int>(std::isfinite(beats) ? std::clamp(beats, 0.0, MAX_LINES) : 0.0) + 1;
}

bool TrackTimeline::IsUsableBPM(float bpm) { return std::isfinite(bpm) && bpm > 0.0f; }

float TrackTimeline::NextStep(float t, float beatLength, int factor, int lineCount)
{
    const float step = beatLength / factor;
    // With a beat of 500 and factor 4 the step is 125: 130 goes to 130 + 125 - 5 = 250, and 125,
    // already on a step, goes to 250 as well.
    const float next = t + step - std::fmod(t, step);
    const float last = beatLength * (lineCount - 1);
    return next > last ? last : next;
}

float TrackTimeline::PreviousStep(float t, float beatLength, int factor)
{
    const float step = beatLength / factor;
    const float rest = std::fmod(t, step);
    // With a step of 125, 260 falls to 250 and 250 to 125; from 0 the result would be -125, which
    // the next line lifts to 0.
    const float previous = rest == 0.0f ? t - step : t - rest;
    return previous < 0.0f ? 0.0f : previous;
}

float TrackTimeline::NearestStep(float t, float beatLength, int factor)
{
    const float step = beatLength / factor;
    const float rest = std::fmod(t, step);
    // With a step of 125, 62.5 goes up to 125 and 62 down to 0. Unlike NextStep, nothing caps the
    // result at the last line.
    return rest >= step / 2.0f ? t - rest + step : t - rest;
}

float TrackTimeline::FloorStep(float t, float beatLength, int factor)
{
    const float step = beatLength / factor;
    return t - std::fmod(t, step);
}

float TrackTimeline::Retime(float t, float beatLength, float fromBeatLength)
{
    // Written as a negation so that a NaN beat length is turned away along with zero and negative
    // ones.
    if (t <= 0.0f || !(fromBeatLength > 0.0f)) return t;
    // In double: a step time times a beat length can pass what a float holds exactly.
    return static_cast<float>(static_cast<double>(beatLength) * t / fromBeatLength);
}

std::string TrackTimeline::TimeDisplay(float ms)
{
    const long total = static_cast<long>(ms < 0 ? 0 : ms);
    char text[48];
    // 83456 ms reads "01m:23s.456ms"; two digits are a minimum, so 100 minutes and more still
    // print in full.
    std::snprintf(text, sizeof text, "%02ldm:%02lds.%03ldms", total / 60000, total / 1000 % 60, total % 1000);
    return text;
}

std::string TrackTimeline::OffsetDisplay(float ms)
{
    const long total = static_cast<long>(ms < 0 ? 0 : ms);
    char text[32];
    std::snprintf(text, sizeof text, "%02lds.%03ldms", total / 1000, total % 1000);
    return text;
}

std::string TrackTimeline::DurationDisplay(float seconds)
{
    const long total = static_cast<long>(seconds < 0 ? 0 : seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

std::string TrackTimeline::TimeText(float time)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, time);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(time);
}

std::string TrackTimeline::NoteId(float time, Note::NoteType type, int index)
{
    return "Note_" + TimeText(time) + NoteTypeName(type) + std::to_string(index);
}

NoteMap TrackTimeline::RetimeNotes(const NoteMap& notes, float beatLength, float fromBeatLength)
{
    NoteMap retimed;
    for (const auto& [key, list] : notes) {
        const float t = Retime(key, beatLength, fromBeatLength);
        // Looking the key up creates its list, so a key with no notes is kept too.
        auto& out = retimed[t];
        for (std::size_t i = 0; i < list.size(); ++i) {
            Note note = list[i];
            note.Position[2] = Depth(t);
            note.SetId(NoteId(t, note.Type, static_cast<int>(i)));
            // A rail point keeps its place on the beat: its depth is a time
            // too, and moving only the head would bend the rail through the
            // old points.
            if (note.Segments) {
                for (auto& point : *note.Segments)
                    point[2] = Depth(Retime(DepthToMs(point[2]), beatLength, fromBeatLength));
            }
            out.push_back(std::move(note));
        }
    }
    return retimed;
}

void TrackTimeline::RetimeChart(Chart& chart, float beatLength, float fromBeatLength)
{
    if (!chart.Track) return;
    for (auto difficulty : ALL_TRACK_DIFFICULTIES) {
        if (auto* notes = chart.Track->get(difficulty)) *notes = RetimeNotes(*notes, beatLength, fromBeatLength);
    }
}

}  // namespace orvex::NaVu
