#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace orvex {

class Game_ControllIndicator;
class PlayDriverView;
class Util_NoteHitEffectsStack;

// The built-in hit and miss effects and orb looks of our stages.
//
// A hit effect is a template with a FlyingScoreBox, its two labels
// ("Score", "ScoreEndLine"), a "Particles" container with electricity, two
// spark systems and a glow, the "Perfect", "Intense" and "Direction"
// containers, and a HitEffectLifetime that puts it back in the pool after
// `lifetime` seconds. A miss effect is the lifetime and a burst of sparks.
engine::GameObject* MakeHitEffectTemplate(const std::string& name, float lifetime = 1.0f);
engine::GameObject* MakeMissEffectTemplate(const std::string& name, float lifetime = 1.0f);

// The stage's effect pool on a new object "[HitEffects]", one template per
// kind; the driver fills it when it is enabled.
Util_NoteHitEffectsStack* MakeStageHitEffects(PlayDriverView* driver);

// Gives an orb its body, rings, particle set and rail consumer, and the
// file pattern of its custom texture ("LeftIndicatorTex.*" or
// "RightIndicatorTex.*").
void DressOrb(Game_ControllIndicator& orb);

}  // namespace orvex
