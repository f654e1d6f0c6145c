#pragma once

#include <string_view>

namespace orvex {

// Whole seconds of a song duration text in one of the forms "m:ss", "mm:ss"
// or "h:mm:ss" (minutes and seconds 0-59, hours 0-23, nothing around them):
// "3:25" is 205, "1:02:03" is 3723. Any other text gives 0.
int GetDurationOnSecondsFromString(std::string_view text);

}  // namespace orvex
