/*
 * An empty Behaviour subclass that adds no state or logic.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class AnalyticsUI : public engine::Behaviour {};

}  // namespace orvex
