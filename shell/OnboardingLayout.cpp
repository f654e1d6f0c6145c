/*
 * Positions the parts of the onboarding pages and notice layers, finding them by name among a
 * page's children. The two public functions look up a page under the given root and pass its part
 * names to Place, directly or through Title, Chooser and Switch, which are fixed arrangements
 * built on it. A page or part that is not found is skipped without a message, so a renamed key
 * simply keeps the position it had.
 */
#include "shell/OnboardingLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace orvex {

namespace {

using engine::GameObject;

// Looks at direct children and returns the first match; a null parent gives null, so the result of
// one lookup can be passed on unchecked.
GameObject* ChildNamed(GameObject* parent, const std::string& name)
{
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

// Moves a part to (x, y) of its page; with a size, its rect takes it (a key keeps its own).
void Place(GameObject* page, const std::string& name, float x, float y, float w = 0.0f, float h = 0.0f,
           engine::TextAlignment alignment = engine::TextAlignment::Center)
{
    GameObject* part = ChildNamed(page, name);
    if (!part) return;
    part->transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
    // The width decides: with w at 0 the rect is left alone and h is ignored, which is how keys
    // are placed.
    if (w > 0.0f) engine::RectTransform::Of(part)->sizeDelta = {w, h};
    // Reaches a text on the part itself; a text on a child object is not touched.
    if (auto* text = part->GetComponent<engine::Text>()) text->alignment = alignment;
}

// Rebuilds the name of a key whose action carries an argument: "Interface__OnTrySetHeight" with
// "false" gives "Interface__OnTrySetHeight(false)". The lookup is exact, so there must be no
// spaces.
std::string Op(const char* op, const char* value) { return std::string(op) + "(" + value + ")"; }

constexpr float TITLE_Y = 0.45f, TEXT_Y = 0.27f, ROW_Y = 0.05f, BOTTOM_Y = -0.45f;
constexpr float WIDE = 1.8f, LINE = 0.12f;
constexpr float MOVE_ON_X = 0.75f, BACK_X = -0.75f;

void Title(GameObject* page) { Place(page, "Title", 0.0f, TITLE_Y, WIDE, 0.14f); }

// A value between the keys that step it: [previous] value [next].
void Chooser(GameObject* page, const std::string& value, const std::string& previous, const std::string& next, float y)
{
    // The value's rect spans -0.35 to 0.35, so a key centred at 0.55 can be up to 0.4 wide before
    // it touches the value.
    Place(page, previous, -0.55f, y);
    Place(page, value, 0.0f, y, 0.7f, 0.1f);
    Place(page, next, 0.55f, y);
}

// A switch: its caption on the left, the key showing its state on the right.
void Switch(GameObject* page, const std::string& caption, const std::string& key, float y)
{
    // The caption's rect spans -0.65 to 0.25 and its text is aligned right, so captions of
    // different lengths end at the same place beside the key.
    Place(page, caption, -0.2f, y, 0.9f, 0.1f, engine::TextAlignment::Right);
    Place(page, key, 0.45f, y);
}

}  // namespace

void LayOutOnboardingPages(GameObject* wrap)
{
    if (!wrap) return;
    if (GameObject* page = ChildNamed(wrap, "LanguagePanel")) {
        Title(page);
        Place(page, "Caption", 0.0f, TEXT_Y, WIDE, 0.1f);
        Chooser(page, "Language", Op("Interface__OnTrySetLanguage", "false"), Op("Interface__OnTrySetLanguage", "true"),
                ROW_Y);
        Place(page, Op("Interface__ChangeSelectedOnboardingPanel", "0"), MOVE_ON_X, BOTTOM_Y);
    }
    if (GameObject* page = ChildNamed(wrap, "SafetyPanel")) {
        Place(page, "Text", 0.0f, 0.2f, WIDE, 0.5f);
        Place(page, Op("Interface__ChangeSelectedOnboardingPanel", "5"), BACK_X, BOTTOM_Y);
        Place(page, "Interface__OnSafetyAgree", MOVE_ON_X, BOTTOM_Y);
    }
    if (GameObject* page = ChildNamed(wrap, "HeightPanel")) {
        Title(page);
        // [down] 1.75 metres [up], the measuring and units keys under them.
        Place(page, Op("Interface__OnTrySetHeight", "false"), -0.6f, 0.2f);
        // Number and unit read as one phrase: this rect ends at 0.06 with its text against the
        // right edge, and the units rect starts at 0.08 with its text against the left.
        Place(page, "Height", -0.14f, 0.2f, 0.4f, 0.1f, engine::TextAlignment::Right);
        Place(page, "Units", 0.2f, 0.2f, 0.24f, 0.1f, engine::TextAlignment::Left);
        Place(page, Op("Interface__OnTrySetHeight", "true"), 0.6f, 0.2f);
        Place(page, "Interface__OnDetectHeight", -0.2f, -0.05f);
        Place(page, "Interface__OnTryToggleHeightUnits", 0.2f, -0.05f);
        Place(page, Op("Interface__ChangeSelectedOnboardingPanel", "2"), MOVE_ON_X, BOTTOM_Y);
    }
    if (GameObject* page = ChildNamed(wrap, "PlayAreaPanel")) {
        Title(page);
        Chooser(page, "Scale", Op("Interface__OnTrySetPlayAreaScale", "false"),
                Op("Interface__OnTrySetPlayAreaScale", "true"), 0.2f);
        Place(page, Op("Interface__ChangeSelectedOnboardingPanel", "3"), MOVE_ON_X, BOTTOM_Y);
    }
    if (GameObject* page = ChildNamed(wrap, "ColorsPanel")) {
        Title(page);
        Place(page, "LeftNote", -0.2f, 0.17f, 0.25f, 0.25f);
        Place(page, "RightNote", 0.2f, 0.17f, 0.25f, 0.25f);
        Place(page, "Interface__OnTrySwapControlCollors", 0.0f, -0.1f);
        Place(page, Op("Interface__ChangeSelectedOnboardingPanel", "4"), MOVE_ON_X, BOTTOM_Y);
    }
    if (GameObject* page = ChildNamed(wrap, "LightsMovementPanel")) {
        Title(page);
        Switch(page, "FlashCaption", "Interface__OnTryToggleFlash", 0.25f);
        Switch(page, "ParticlesCaption", "Interface__OnTryToggleParticles", 0.1f);
        Switch(page, "MovingStagesCaption", "Interface__OnTryToggleMovingStages", -0.05f);
        Place(page, Op("Interface__OnboardingFinish", "1"), MOVE_ON_X, BOTTOM_Y);
    }
}

void LayOutNoticeLayers(GameObject* root)
{
    for (const char* name : {"Welcome", "Health", "WaterBreak"}) {
        GameObject* layer = ChildNamed(root, name);
        if (!layer) continue;
        Place(layer, "Text", 0.0f, 0.25f, WIDE, 0.4f);
        Place(layer, "ToggleLayersOffWrap", MOVE_ON_X, BOTTOM_Y);
    }
    // Second visit to this layer: the loop above placed its text, which reaches down to 0.05, and
    // the switches go below that at -0.05 and -0.2.
    if (GameObject* health = ChildNamed(root, "Health")) {
        Switch(health, "StaticBackgroundCaption", "SetStaticBackground", -0.05f);
        Switch(health, "FlashCaption", "SetFlashLights", -0.2f);
    }
}

}  // namespace orvex
