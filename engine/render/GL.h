#pragma once

namespace engine {

// The immediate drawing state a camera draws with. With `wireframe` on, a
// camera draws only the edges of each triangle; image effects are unaffected.
struct GL {
    static inline bool wireframe = false;
};

}  // namespace engine
