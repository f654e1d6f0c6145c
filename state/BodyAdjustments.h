#pragma once

#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace orvex {

// The rules behind the player's body and room settings: the note-grid size
// picked from the player's height, the limits on where the hit orbs may sit on
// the controllers, seated play, and which note texture a note kind shows.
class BodyAdjustments {
public:
    // Heights (metres, with 0.1 added to the saved height) up to which each
    // grid scale applies. The last entry only sets how many scales the menu
    // offers; it is never compared.
    static constexpr std::array<float, 6> HEIGHT_TO_GRIDSCALE{1.75f, 1.85f, 1.95f, 2.0f, 2.1f, 2.2f};
    static constexpr std::array<float, 6> GRID_SCALES{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

    static constexpr float MAX_ORB_POSITION = 0.05f;
    static constexpr float MAX_ORB_ROTATION = 360.0f;
    static constexpr std::array<float, 6> DEFAULT_ORB_POSITIONS{0, 0, 0, 0, 0, 0};
    static constexpr std::array<float, 6> DEFAULT_ORB_ROTATIONS{180, 180, 90, 180, 180, 90};

    static constexpr float seatedModeHorizontalDefault = 1.76f;
    static constexpr float seatedModeVerticalDefault = 1.32f;

    // Evaluated in single precision: a saved height of 1.85 m gives scale 2,
    // where double precision would tip it over 1.95 and give 3.
    static int GridScaleForHeight(float savedHeight);
    // The factor of a grid-scale setting; the first for a value off the table.
    static float GridScaleFactor(int gridScale);

    // Elements 0..2 of a six-float orb array belong to the right hand, 3..5 to
    // the left. Reads clamp each element; an array too short (a hand-edited
    // settings file) reads the missing elements at their defaults.
    static engine::Vector3 ReadOrbPosition(const std::vector<float>& stored, bool left);
    static engine::Vector3 ReadOrbRotation(const std::vector<float>& stored, bool left);
    // Writes the hand's three elements unclamped; a short array is first
    // filled up with `defaults`.
    static void WriteOrb(std::vector<float>& stored, bool left, const engine::Vector3& value,
                         const std::array<float, 6>& defaults);

    static float SeatedModeVertical(bool seatedModeEnabled, float storedVertical);
    static float SeatedModeHorizontalScale(float horizontal) { return horizontal / seatedModeHorizontalDefault; }
    static float SeatedModeVerticalScale(float vertical) { return vertical / seatedModeVerticalDefault; }

    // The texture choice of a note kind: kinds 1..3 have their own setting,
    // every other kind takes the first.
    static int TextureIdForKind(int kind, int textureIdNote, int textureIdNote01, int textureIdNote02,
                                int textureIdNote03);
    // The entry of a `count`-long texture array to show for a choice: a choice
    // past the array (fewer textures than when it was made) falls back to the
    // first, default texture; -1 when there are no textures at all.
    static int TextureSlot(int textureId, int count);
};

}  // namespace orvex
