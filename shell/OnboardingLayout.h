#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

// Where the onboarding pages and the notices put their parts, as a player
// reads a page: the title across the top, the text under it, a choice's
// value between its previous and next keys, a switch's caption on its left,
// and the key that moves on at the bottom right (back at the bottom left).
// Runs after the menu room's own layout, whose rows it replaces there.
void LayOutOnboardingPages(engine::GameObject* onboardingWrap);
void LayOutNoticeLayers(engine::GameObject* noticesRoot);

}  // namespace orvex
