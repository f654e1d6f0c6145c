/*
 * Carries a player's song statistics over the room stream, with one method serving both
 * directions. The writing side sends its own fields and returns; the reading side gathers a local
 * record and commits it only after the last value has arrived. Values are matched by position
 * alone, so both halves must keep the same order.
 */
#include "multiplayer/OrvexSessionStats.h"

#include "engine/core/CensusEntry.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace orvex {

namespace {

// Takes the value as 64 bits and clamps it, so 3000000000 becomes 2147483647 instead of wrapping
// to a negative number. A failed receive comes back as nullopt, which ends the caller's read.
std::optional<std::int32_t> ReadInt(engine::RoomStream& stream)
{
    auto v = stream.ReceiveNext<std::int64_t>();
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void OrvexSessionStats::OnSerializeView(engine::RoomStream& stream)
{
    // Position here is stream order and must match the table in the reading half entry for entry.
    // The first five go out before the average, the other seven after it.
    std::array<std::int32_t*, 12> ints{
        &score,          &totalNotes,    &perfectHits,      &goodHits,      &poorHits,   &maxMultiplier,
        &longestStreaak, &totalSpecials, &specialsComplete, &perfectPoints, &goodPoints, &poorPoints};
    if (stream.IsWriting()) {
        for (int i = 0; i < 5; ++i) stream.SendNext(*ints[i]);
        stream.SendNext(puchForceAverage);
        for (int i = 5; i < 12; ++i) stream.SendNext(*ints[i]);
        stream.SendNext(wasGameOver);
        return;
    }
    // Read into a copy: a short or mistyped record changes nothing.
    SessionStatsRecord read;
    std::array<std::int32_t*, 12> into{&read.score,          &read.totalNotes,    &read.perfectHits,
                                       &read.goodHits,       &read.poorHits,      &read.maxMultiplier,
                                       &read.longestStreaak, &read.totalSpecials, &read.specialsComplete,
                                       &read.perfectPoints,  &read.goodPoints,    &read.poorPoints};
    for (int i = 0; i < 5; ++i) {
        auto v = ReadInt(stream);
        if (!v) return;
        *into[i] = *v;
    }
    auto average = stream.ReceiveNext<float>();
    if (!average) return;
    read.puchForceAverage = *average;
    for (int i = 5; i < 12; ++i) {
        auto v = ReadInt(stream);
        if (!v) return;
        *into[i] = *v;
    }
    auto gameOver = stream.ReceiveNext<bool>();
    if (!gameOver) return;
    read.wasGameOver = *gameOver;
    // Assigning through the base type replaces the statistics alone and leaves the component and
    // observer parts of this object as they are.
    static_cast<SessionStatsRecord&>(*this) = read;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OrvexSessionStats);
