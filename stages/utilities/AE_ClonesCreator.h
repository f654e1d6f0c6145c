/*
 * Adds nothing to the base behaviour except a distinct type.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Character {

class AE_ClonesCreator : public engine::Behaviour {};

}  // namespace orvex::Character
