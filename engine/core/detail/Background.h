#pragma once

namespace engine::detail {
// Marks finished background tasks done, on the main thread (once a frame).
void PollBackgroundWork();
}  // namespace engine::detail
