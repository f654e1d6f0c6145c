#include "engine/core/detail/FrameServices.h"

namespace engine::detail {

void FrameServices::BeforeUpdate() {}
void FrameServices::ResumeRoutines() {}
void FrameServices::ResumeEndOfFrame() {}
void FrameServices::AfterDestroys() {}
void FrameServices::Shutdown() {}
void FrameServices::Reset() {}

}  // namespace engine::detail
