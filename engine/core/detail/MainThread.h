#pragma once

namespace engine::detail {
// The calling thread becomes the main thread (the frame loop's).
void MarkMainThread();
}  // namespace engine::detail
