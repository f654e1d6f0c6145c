#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "state/PlayerDecalData.h"

#include <memory>

namespace orvex {

// A badge shown in the world: on each lobby platform, beside the player
// outside a room, and as the badge page's preview. It turns a badge record
// into three sprites and a rim colour through the badge library.
class PlayerDecal : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Handle<engine::GameObject> wrap;
    engine::Handle<engine::SpriteRenderer> background;
    engine::Handle<engine::SpriteRenderer> backIcon;
    engine::Handle<engine::SpriteRenderer> frontIcon;
    engine::Handle<engine::Transform> backgroundTransform;
    engine::Handle<engine::Transform> backIconTransform;
    engine::Handle<engine::Transform> frontIconTransform;
    engine::Handle<engine::GameObject> backgroundObject;
    engine::Handle<engine::GameObject> backIconObject;
    engine::Handle<engine::GameObject> frontIconObject;
    engine::Handle<engine::Renderer> rimRenderer;
    engine::Color defaultRimColor = engine::Color::white;
    // Shows the local player's badge outside rooms, as the display mode says.
    bool isSinglePlayer = false;

    // --- live values ---
    std::shared_ptr<engine::Material> rimMaterial;
    int colorID = 0;
    // The last badge given was enabled.
    bool decalEnabled = false;

    // Builds a whole drawer under `parent`: the wrap, three sprite layers and
    // a rim with its own material. Its Awake has run when this returns.
    static PlayerDecal* Create(engine::Transform* parent, bool isSinglePlayer = false,
                               engine::Color defaultRimColor = engine::Color::white);

    // Callers pass the record's Enabled and its four layers.
    void SetAll(bool enable, const PlayerDecalElement& bg, const PlayerDecalElement& back,
                const PlayerDecalElement& front, const PlayerDecalElement& rim);
    void SetBackground(const PlayerDecalElement& element);
    void SetBackIcon(const PlayerDecalElement& element);
    void SetFrontIcon(const PlayerDecalElement& element);
    void SetRim(const PlayerDecalElement& element);
    void Disable();
    // The user's own image as the whole badge, only while it is loaded and the
    // single-play badge is set to it.
    void EnableCustomDecal();

    // What shows: the wrap is active, and whether the own image stands in for the layers.
    bool shown() const;
    bool showsCustomImage() const;
    engine::Color rimColor() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void SetElement(engine::SpriteRenderer& renderer, engine::Transform* transform,
                           const PlayerDecalElement& element);
    void SetLayer(engine::SpriteRenderer* renderer, engine::Transform* transform, const PlayerDecalElement& element,
                  std::shared_ptr<engine::Sprite> (*lookUp)(int, int));
    void ResetRim();

    engine::Event<>::Token m_customLoadToken = 0;
    engine::Handle<PlayerDecalLibrary> m_subscribedLibrary;
    bool m_showingCustom = false;
};

}  // namespace orvex
