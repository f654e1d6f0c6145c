/*
 * Builds and drives a badge of three sprite layers and a coloured rim, all under one wrap object
 * whose active state shows or hides them together. Create assembles the objects, Awake checks the
 * references and takes the rim material, and Start chooses the first content. A single-player
 * badge fills itself from the stored record and can switch to the player's own image, while any
 * other badge shows what SetAll hands it. The rim falls back to its default colour whenever the
 * badge is disabled or destroyed.
 */
#include "multiplayer/PlayerDecal.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// The single-play badge's display mode: 0 none, 1 the composed badge, 2 the own image.
int DisplayMode() { return InfoProviderStatics::ImAlive() ? InfoProviderSettings::ShowSinglePlayerDecal() : 0; }

engine::SpriteRenderer* Layer(engine::Transform* parent, const char* name)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object->AddComponent<engine::SpriteRenderer>();
}

}  // namespace

PlayerDecal* PlayerDecal::Create(engine::Transform* parent, bool singlePlayer, engine::Color rimDefault)
{
    engine::GameObject* root = engine::GameObject::Create("Player Decal");
    if (parent) root->transform()->SetParent(parent, false);
    engine::GameObject* wrapObject = engine::GameObject::Create("Wrap");
    wrapObject->transform()->SetParent(root->transform(), false);
    engine::SpriteRenderer* bg = Layer(wrapObject->transform(), "Background");
    engine::SpriteRenderer* back = Layer(wrapObject->transform(), "Back Icon");
    engine::SpriteRenderer* front = Layer(wrapObject->transform(), "Front Icon");
    engine::GameObject* rimObject = engine::GameObject::Create("Rim");
    rimObject->transform()->SetParent(wrapObject->transform(), false);
    auto* rim = rimObject->AddComponent<engine::MeshRenderer>();
    // Each badge gets a material of its own, so colouring one rim does not recolour another. Awake
    // gives up on a badge whose rim has no material, so it is set before the drawer wakes.
    rim->setSharedMaterial(std::make_shared<engine::Material>("Decal Rim"));

    // Awake needs the references, so the drawer is added to an inactive
    // object and woken once they are in place.
    root->SetActive(false);
    auto* decal = root->AddComponent<PlayerDecal>();
    decal->wrap = wrapObject;
    decal->background = bg;
    decal->backIcon = back;
    decal->frontIcon = front;
    decal->backgroundTransform = bg->transform();
    decal->backIconTransform = back->transform();
    decal->frontIconTransform = front->transform();
    decal->backgroundObject = bg->gameObject();
    decal->backIconObject = back->gameObject();
    decal->frontIconObject = front->gameObject();
    decal->rimRenderer = rim;
    decal->isSinglePlayer = singlePlayer;
    decal->defaultRimColor = rimDefault;
    root->SetActive(true);
    return decal;
}

void PlayerDecal::Awake()
{
    // Start uses the wrap without a null check, so a badge missing any of these must not get past
    // this point.
    if (!background || !backIcon || !frontIcon || !wrap) {
        engine::Log::Info("Sprites not assigned to player decal; detroying this!");
        engine::Object::Destroy(this);
        return;
    }
    if (!rimRenderer) {
        engine::Log::Info("Rim renderer not assigned to player decal; detroying this!");
        engine::Object::Destroy(this);
        return;
    }
    rimMaterial = rimRenderer->material();
    if (!rimMaterial) {
        engine::Log::Info("Rim material not found for player decal; detroying this!");
        engine::Object::Destroy(this);
        return;
    }
    colorID = engine::Shader::PropertyToID("_Color");
    decalEnabled = false;
}

void PlayerDecal::Start()
{
    // A SetAll that came between Awake and Start has already set this flag, so its choice is kept.
    // Without one the badge starts hidden.
    if (!isSinglePlayer) {
        wrap->SetActive(decalEnabled);
        return;
    }
    const int mode = DisplayMode();
    wrap->SetActive(mode > 0);
    const PlayerDecalData badge = InfoProviderRecords::MultiPlayerDecalData();
    // Mode 2 also draws the composed badge first, so there is something to see until the own image
    // is ready. In mode 0 the call still runs, hiding the wrap and giving the rim its default
    // colour.
    SetAll(mode > 0, badge.background, badge.backIcon, badge.frontIcon, badge.rim);
    if (mode != 2) return;
    if (PlayerDecalLibrary::CustomDecalIsLoaded()) {
        EnableCustomDecal();
    } else if (PlayerDecalLibrary* library = PlayerDecalLibrary::s_instance) {
        // The image replaces the composed badge as soon as it has loaded.
        m_customLoadToken = library->OnCustomDecalLoad.Add([this] { EnableCustomDecal(); });
        // Remembers which library issued the token, so that OnDestroy removes it from that same
        // one.
        m_subscribedLibrary = library;
    }
}

// Applies a whole composed badge and ends any custom image. The flag is stored first because
// SetRim reads it. With enable false the layers keep their last content and only the rim changes,
// to its default colour.
void PlayerDecal::SetAll(bool enable, const PlayerDecalElement& bg, const PlayerDecalElement& back,
                         const PlayerDecalElement& front, const PlayerDecalElement& rim)
{
    decalEnabled = enable;
    m_showingCustom = false;
    // For a single-player badge the display mode decides visibility, not the argument: with mode 0
    // the wrap stays hidden even when enable is true.
    if (wrap) wrap->SetActive(isSinglePlayer ? DisplayMode() > 0 : enable);
    if (decalEnabled) {
        SetBackground(bg);
        SetBackIcon(back);
        SetFrontIcon(front);
    }
    SetRim(rim);
}

// Shared path of the three layers, which differ only in the library lookup passed in. A disabled
// element switches its renderer off and returns, so the old sprite and placement remain until an
// enabled element replaces them.
void PlayerDecal::SetLayer(engine::SpriteRenderer* renderer, engine::Transform* transform,
                           const PlayerDecalElement& element, std::shared_ptr<engine::Sprite> (*lookUp)(int, int))
{
    if (!renderer) return;
    renderer->SetEnabled(element.enabled);
    if (!element.enabled) return;
    renderer->sprite = lookUp(element.season, element.type);
    SetElement(*renderer, transform, element);
}

void PlayerDecal::SetBackground(const PlayerDecalElement& element)
{
    SetLayer(background.get(), backgroundTransform.get(), element, &PlayerDecalLibrary::GetBackground);
}

void PlayerDecal::SetBackIcon(const PlayerDecalElement& element)
{
    SetLayer(backIcon.get(), backIconTransform.get(), element, &PlayerDecalLibrary::GetBackIcon);
}

void PlayerDecal::SetFrontIcon(const PlayerDecalElement& element)
{
    SetLayer(frontIcon.get(), frontIconTransform.get(), element, &PlayerDecalLibrary::GetFrontIcon);
}

void PlayerDecal::SetElement(engine::SpriteRenderer& renderer, engine::Transform* transform,
                             const PlayerDecalElement& element)
{
    if (transform) {
        transform->SetLocalPosition(element.position);
        transform->SetLocalScale(element.scale);
        transform->SetLocalEulerAngles(element.rotation);
    }
    renderer.flipX = element.flipX;
    renderer.flipY = element.flipY;
    renderer.color = element.color;
}

void PlayerDecal::SetRim(const PlayerDecalElement& element)
{
    // Fetches the material here if it has not been taken yet, so a call that comes ahead of Awake
    // can still colour the rim.
    if (!rimMaterial && rimRenderer) rimMaterial = rimRenderer->material();
    if (!rimMaterial) {
        engine::Log::Info("rimMaterial is null!");
        return;
    }
    // The element's colour needs both flags: an enabled red rim on a badge that is not enabled
    // still gets the default colour.
    rimMaterial->SetColor("_Color", element.enabled && decalEnabled ? element.color : defaultRimColor);
}

void PlayerDecal::ResetRim()
{
    if (rimMaterial) rimMaterial->SetColor("_Color", defaultRimColor);
}

// Hides the badge without clearing its layers; a later SetAll can show it again.
void PlayerDecal::Disable()
{
    decalEnabled = false;
    m_showingCustom = false;
    ResetRim();
    if (wrap) wrap->SetActive(false);
}

// Runs from Start or later from the load event, so every condition is tested again: if the mode
// has gone from 2 to 1 in the meantime, the composed badge stays.
void PlayerDecal::EnableCustomDecal()
{
    std::shared_ptr<engine::Sprite> custom = PlayerDecalLibrary::GetCustomDecal();
    if (!PlayerDecalLibrary::CustomDecalIsLoaded() || !custom || DisplayMode() != 2) return;
    if (wrap) wrap->SetActive(true);
    if (background) {
        background->SetEnabled(true);
        // The composed badge may have left its own placement, flips and tint on this layer, so
        // each of them is overwritten before the image is shown.
        if (backgroundTransform) {
            backgroundTransform->SetLocalPosition(engine::Vector3(2.56f, 2.56f, 0.0f));
            backgroundTransform->SetLocalScale(engine::Vector3(1, 1, 1));
            backgroundTransform->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        }
        background->flipX = false;
        background->flipY = false;
        background->color = engine::Color::white;
        background->sprite = custom;
    }
    // The background layer alone carries the image. The next SetAll with enable true sets both
    // icons again from their elements.
    if (backIcon) backIcon->SetEnabled(false);
    if (frontIcon) frontIcon->SetEnabled(false);
    ResetRim();
    m_showingCustom = true;
}

bool PlayerDecal::shown() const { return wrap && wrap->activeSelf(); }

bool PlayerDecal::showsCustomImage() const { return shown() && m_showingCustom; }

// Without a material the result is a default-constructed colour, not the default rim colour.
engine::Color PlayerDecal::rimColor() const { return rimMaterial ? rimMaterial->GetColor("_Color") : engine::Color(); }

void PlayerDecal::OnDisable() { ResetRim(); }

void PlayerDecal::OnDestroy()
{
    ResetRim();
    // The subscribed callback captures this badge, so it must be removed before the badge goes.
    // The handle yields null if the library went first, and then there is nothing to remove.
    if (auto* library = m_subscribedLibrary.get(); library && m_customLoadToken) {
        library->OnCustomDecalLoad.Remove(m_customLoadToken);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PlayerDecal);
