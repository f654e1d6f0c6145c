#pragma once

#include "state/PowerupRules.h"

#include <cstdint>
#include <string>

namespace orvex {

// A power-up's kind; a 32-bit integer on the wire. Values outside 1..9 can
// arrive from a peer and must be handled as "no power-up".
enum class PType : std::int32_t {
    None = 0,
    Multiplier = 1,
    Vanish = 2,
    ZWarp = 3,
    Shield = 4,
    Color = 5,
    Prismatic = 6,
    Zorbits = 7,
    Smol = 8,
    Enbiggen = 9,
};

// Whom a power-up acts on, by placement.
enum class PTarget {
    None = 0,
    All = 1,
    Self = 2,
    Others = 3,
    First = 4,
    Ahead = 5,
    Next = 6,
    Previous = 7,
    Behind = 8,
    Last = 9
};

// A power-up object's life: spawned, collected, fired, run out, or replaced.
enum class PState { None = 0, Available = 1, Collected = 2, Activated = 3, Deactivated = 4, Discarded = 5 };

// A fired power-up as the players tell it apart; not the wire format.
struct PowerupEventContent {
    PType type = PType::None;
    std::string sender;
    int senderPlace = 0;
    std::string target;

    PowerupEventContent(PType type, std::string sender, int senderPlace, std::string target)
        : type(type),
          sender(std::move(sender)),
          senderPlace(senderPlace),
          target(std::move(target))
    {
    }
};

// The fixed columns of every type.
namespace PowerupKinds {

bool IsKnown(PType type);
PTarget GetPTargetByPType(PType type);
// A lasting aura shows while the effect runs.
bool GetPersistentByPType(PType type);
// A boost, fired on oneself; every other known type is an attack.
bool GetPositiveByPType(PType type);
// The type's duration setting in seconds; 15 for anything else.
float GetDurationByType(PType type);
// The string-table key of the type's name; empty for anything else.
const char* NameKey(PType type);

}  // namespace PowerupKinds

}  // namespace orvex
