#pragma once

#include "state/PlatformStatus.h"

namespace orvex {

// The chosen VR platform and its services. Its statics live in PlatformStatus,
// so the layers below the online services read them without this class.
class Util_PlatformManager : public PlatformStatus {};

}  // namespace orvex
