/*
 * Maps a power-up type to its fixed facts: whom it targets, whether it is a boost, how long it
 * lasts and which string key names it. The durations are read from PowerupRules, the rest is
 * decided here. A value outside 1..9 ends in a harmless answer, such as PTarget::None or an empty
 * key, so a type read from a peer can be passed in unchecked.
 */
#include "powerups/PowerupTypes.h"

namespace orvex::PowerupKinds {

bool IsKnown(PType type)
{
    // The enum can hold any 32-bit value, so the range is tested on the number: 9 passes, 0, 10
    // and -1 do not. A new type past 9 needs this bound raised.
    const auto v = static_cast<std::int32_t>(type);
    return v >= 1 && v <= 9;
}

PTarget GetPTargetByPType(PType type)
{
    switch (type) {
    case PType::Multiplier:
    case PType::Shield: return PTarget::Self;
    case PType::Color: return PTarget::First;
    case PType::Enbiggen: return PTarget::Ahead;
    case PType::Vanish:
    case PType::ZWarp:
    case PType::Prismatic:
    case PType::Zorbits:
    case PType::Smol: return PTarget::Next;
    default: return PTarget::None;
    }
}

bool GetPersistentByPType(PType type) { return IsKnown(type); }

// False covers unknown types as well as attacks; pair it with IsKnown to tell them apart.
bool GetPositiveByPType(PType type) { return type == PType::Multiplier || type == PType::Shield; }

float GetDurationByType(PType type)
{
    using R = PowerupRules;
    switch (type) {
    case PType::Multiplier: return R::scoreMultiplierBonusDuration;
    case PType::Vanish: return R::vanishBonusDuration;
    case PType::ZWarp: return R::zWarpBonusDuration;
    case PType::Shield: return R::shieldBonusDuration;
    case PType::Color: return R::colorBonusDuration;
    case PType::Prismatic: return R::prismaticBonusDuration;
    case PType::Zorbits: return R::zorbitsBonusDuration;
    case PType::Smol: return R::smolBonusDuration;
    case PType::Enbiggen: return R::enbiggenBonusDuration;
    default: return 15.0f;
    }
}

const char* NameKey(PType type)
{
    switch (type) {
    case PType::Multiplier: return "powerupMultiplier";
    case PType::Vanish: return "powerupVanish";
    case PType::ZWarp: return "powerupZWarp";
    case PType::Shield: return "powerupShield";
    case PType::Color: return "powerupColor";
    case PType::Prismatic: return "powerupPrismatic";
    case PType::Zorbits: return "powerupZorbits";
    case PType::Smol: return "powerupSmol";
    case PType::Enbiggen: return "powerupEnbiggen";
    default: return "";
    }
}

}  // namespace orvex::PowerupKinds
