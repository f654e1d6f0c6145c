#pragma once

namespace orvex {

// The badge sprites and the user's own badge image. Only whether that image
// is loaded is kept so far; the sprite sets come with the badge editor.
class PlayerDecalLibrary {
public:
    // The user's image from "CustomDecal" is loaded and may stand for the badge.
    static bool CustomDecalIsLoaded() { return s_customDecalIsLoaded; }
    static void SetCustomDecalIsLoaded(bool loaded);

private:
    static inline bool s_customDecalIsLoaded = false;
};

}  // namespace orvex
