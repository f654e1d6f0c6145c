/*
 * Works out which notes of a chart may host a power-up and picks the hosts. The constructor does
 * the analysis: it gathers excluded times, per note kind and for all kinds, sorts them, and keeps
 * the notes that match none. Keys stay in the chart's own unit, while every comparison is made in
 * milliseconds through KeyTime. The flat choice then snaps jittered, evenly spaced targets to the
 * nearest remaining key. The note map is held by reference, so it must outlive the calculator.
 */
#include "powerups/PowerupCalculator.h"

#include "engine/core/Log.h"
#include "notes/SpinWallHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace orvex {

namespace {

// Needs a sorted list and an exact float match; that works because list entries and tested times
// come from the same KeyTime conversion.
bool Contains(const std::vector<float>& sorted, float value)
{
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

template <class Wall>
void AddWallTimes(const std::vector<Wall>* walls, const SpinControl::SpinWallHelper& geometry,
                  const std::function<float(float)>& toMs, std::vector<float>& out)
{
    if (!walls) return;
    for (const Wall& wall : *walls) {
        // A wall outside the play square never reaches the player: it
        // keeps no note from hosting.
        if (wall.position && geometry.IsCosmetic(wall)) continue;
        // A wall without a position skips the geometry test above and is counted.
        out.push_back(toMs(wall.time));
    }
}

}  // namespace

PowerupCalculator::PowerupCalculator(float songDuration, bool usingBeatMeasure, float bpm, const NoteMap& notes,
                                     std::vector<float> sortedNotesKeys, const Walls& walls,
                                     engine::RandomGenerator random)
    : songDuration(songDuration),
      usingBeatMeasure(usingBeatMeasure),
      bpm(bpm),
      notes(notes),
      sortedNotesKeys(std::move(sortedNotesKeys)),
      random(random)
{
    // The parameter of the same name has been moved from, so this-> is needed to reach the member.
    std::sort(this->sortedNotesKeys.begin(), this->sortedNotesKeys.end());
    Analyse(walls);
}

float PowerupCalculator::GetTimeByMeasure(float beat) const
{
    // A beat counts 64 units: at 120 bpm, 64 units give 64 * 60 / 120 / 64 * 1000 = 500 ms.
    return static_cast<float>(static_cast<double>(beat) * 60.0 / bpm / 64.0 * 1000.0);
}

float PowerupCalculator::GetBeatMeasureByTime(float ms) const
{
    return static_cast<float>(static_cast<double>(ms) / 1000.0 * 64.0 * bpm / 60.0);
}

std::vector<float>* PowerupCalculator::TypeList(Note::NoteType type)
{
    switch (type) {
    case Note::NoteType::RightHanded: return &invalidRightHandTimes;
    case Note::NoteType::LeftHanded: return &invalidLeftHandTimes;
    case Note::NoteType::OneHandSpecial: return &invalidOneHandTimes;
    case Note::NoteType::BothHandsSpecial: return &invalidBothHandTimes;
    default: return nullptr;  // other kinds are never excluded by type
    }
}

const std::vector<float>& PowerupCalculator::GetInvalidNoteTimesByType(Note::NoteType type) const
{
    switch (type) {
    case Note::NoteType::RightHanded: return invalidRightHandTimes;
    case Note::NoteType::LeftHanded: return invalidLeftHandTimes;
    case Note::NoteType::OneHandSpecial: return invalidOneHandTimes;
    case Note::NoteType::BothHandsSpecial: return invalidBothHandTimes;
    // For other kinds this is the list FindValidHosts has already tested, so the check by type
    // removes nothing more.
    default: return invalidEitherHandTimes;
    }
}

void PowerupCalculator::Analyse(const Walls& walls)
{
    const SpinControl::SpinWallHelper geometry;
    const auto toMs = [this](float t) { return KeyTime(t); };
    AddWallTimes(walls.crouchs, geometry, toMs, sortedWallTimes);
    AddWallTimes(walls.slides, geometry, toMs, sortedWallTimes);
    AddWallTimes(walls.squares, geometry, toMs, sortedWallTimes);
    AddWallTimes(walls.triangles, geometry, toMs, sortedWallTimes);
    std::sort(sortedWallTimes.begin(), sortedWallTimes.end());

    // The bound is strict: a note at exactly 10000 ms may host.
    for (float key : sortedNotesKeys)
        if (KeyTime(key) < minTimeAfterSongStart) invalidEitherHandTimes.push_back(KeyTime(key));

    // A hand on a rail cannot hit a power-up note of its own kind until 1 s
    // after the rail ends; the walk stops at the first key past that.
    for (std::size_t k = 0; k < sortedNotesKeys.size(); ++k) {
        auto it = notes.find(sortedNotesKeys[k]);
        if (it == notes.end()) continue;
        for (const Note& rail : it->second) {
            if (!rail.Segments || rail.Segments->empty()) continue;
            std::vector<float>* list = TypeList(rail.Type);
            if (!list) continue;
            // The time of the rail's own start is excluded for its kind too.
            list->push_back(KeyTime(sortedNotesKeys[k]));
            // A last segment value of 40 is 2000 ms, so the bound is 3000 ms; a note of the same
            // kind at exactly 3000 ms is still excluded.
            const float bound = UnitToMS(rail.Segments->back()[2]) + minGapAfterRail;
            for (std::size_t later = k + 1; later < sortedNotesKeys.size(); ++later) {
                const float t = KeyTime(sortedNotesKeys[later]);
                if (t > bound) break;
                auto at = notes.find(sortedNotesKeys[later]);
                if (at == notes.end()) continue;
                for (const Note& note : at->second)
                    if (note.Type == rail.Type) list->push_back(t);
            }
        }
    }

    // A wall that starts at the note or up to 1 s before it; later walls
    // leave the note free.
    for (float key : sortedNotesKeys) {
        const float t = KeyTime(key);
        // For a note at 12000 ms this finds the first wall at 11000 ms or later. If that one
        // starts after 12000 ms, no wall lies in the window, so one lookup is enough.
        auto w = std::lower_bound(sortedWallTimes.begin(), sortedWallTimes.end(), t - minGapAfterWall);
        if (w != sortedWallTimes.end() && *w <= t) invalidEitherHandTimes.push_back(t);
    }

    // Must come before FindValidHosts, whose binary searches need order; overlapping rails can
    // append times out of order. Duplicates do no harm.
    for (auto* list : {&invalidEitherHandTimes, &invalidRightHandTimes, &invalidLeftHandTimes, &invalidOneHandTimes,
                       &invalidBothHandTimes})
        std::sort(list->begin(), list->end());

    FindValidHosts();
}

void PowerupCalculator::FindValidHosts()
{
    allValidPotentialHostNotes.clear();
    sortedValidNotesKeys.clear();
    for (float key : sortedNotesKeys) {
        const float t = KeyTime(key);
        if (Contains(invalidEitherHandTimes, t)) continue;
        auto it = notes.find(key);
        if (it == notes.end()) continue;
        std::vector<Note> valid;
        // Exclusion by kind works note by note: a key stays valid while at least one of its notes
        // does, and keeps just those.
        for (const Note& note : it->second)
            if (!Contains(GetInvalidNoteTimesByType(note.Type), t)) valid.push_back(note);
        if (valid.empty()) continue;
        // A repeated key is refused by the map, so the sorted key list stays free of duplicates.
        if (!allValidPotentialHostNotes.emplace(key, std::move(valid)).second)
            engine::Log::Info("validNotes already contains key: " + std::to_string(key));
        else
            sortedValidNotesKeys.push_back(key);
    }
    std::sort(sortedValidNotesKeys.begin(), sortedValidNotesKeys.end());
}

const NoteMap& PowerupCalculator::GetAllValidPotentialHostNotesPublic()
{
    if (allValidPotentialHostNotes.empty()) FindValidHosts();
    return allValidPotentialHostNotes;
}

float PowerupCalculator::ClosestValidKey(float targetMs) const
{
    // Distances fall and then rise along the sorted keys: the first key at
    // or past the target and the one before it are the candidates; a tie
    // keeps the earlier key.
    auto it = std::lower_bound(sortedValidNotesKeys.begin(), sortedValidNotesKeys.end(), targetMs,
                               [this](float key, float ms) { return KeyTime(key) < ms; });
    // back() needs at least one valid key; GetPowerupHostsFlatCount returns early when there is
    // none.
    if (it == sortedValidNotesKeys.end()) return sortedValidNotesKeys.back();
    if (it == sortedValidNotesKeys.begin()) return *it;
    const float before = *(it - 1);
    return std::abs(KeyTime(before) - targetMs) <= std::abs(KeyTime(*it) - targetMs) ? before : *it;
}

NoteMap PowerupCalculator::GetPowerupHostsFlatCount()
{
    NoteMap hosts;
    if (sortedValidNotesKeys.empty()) return hosts;
    // A 160 s song gives 160000 / 8 = 20000 ms per segment and a jitter of about 6667 ms; from 240
    // s on, the jitter is 10000 ms. As it never exceeds a third of a segment, neighbouring targets
    // keep their order.
    const float segment = songDuration * 1000.0f / static_cast<float>(numPowerups + 1);
    const float jitter = std::min(segment / 3.0f, 10000.0f);
    for (int i = 1; i <= numPowerups; ++i) {
        const float target = static_cast<float>(i) * segment + random.Range(-jitter, jitter);
        const float key = ClosestValidKey(target);
        // Two targets can snap to the same key when valid notes are sparse. The second is dropped,
        // not redrawn, so there may be fewer than seven hosts.
        if (hosts.contains(key)) {
            engine::Log::Info("powerupHostCandidates already contains key: " + std::to_string(key));
            continue;
        }
        const std::vector<Note>& candidates = allValidPotentialHostNotes.at(key);
        std::size_t index = 0;
        // The parity of the key's whole part chooses between the first two notes: 1235.7 gives
        // index 1, 1236.2 gives 0. A negative odd key wraps to a huge index, which the next line
        // turns into 0.
        if (candidates.size() > 1) index = static_cast<std::size_t>(static_cast<long long>(key) % 2);
        if (index >= candidates.size()) index = 0;
        hosts[key] = {candidates[index]};
    }
    return hosts;
}

}  // namespace orvex
