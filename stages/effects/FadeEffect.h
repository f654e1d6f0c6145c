#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "state/PanelFade.h"

namespace engine {
class Animator;
class Graphic;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace orvex::Effect {

// Fades every label, image and sprite under its object in or out together and
// switches the object off once it has faded out. Panels and hover handlers
// call the triggers; the fade itself runs after all updates.
class FadeEffect : public engine::Behaviour, public PanelFade {
public:
    static constexpr float FAST_SPEED = 4.0f;  // alpha per second
    static constexpr float SLOW_SPEED = 1.0f;
    static constexpr float ON_TO_OFF_HOLD = 1.0f;  // seconds shown before the fade-out

    std::vector<engine::Text*> allTmp;
    // Images and raw images alike.
    std::vector<engine::Graphic*> allImage;
    std::vector<engine::SpriteRenderer*> allSprite;
    std::vector<engine::Animator*> allAnimator;
    bool fadeOn = false;
    bool fadeOff = false;
    bool fadeOnToOff = false;
    bool init = true;
    float velocityInterpolate = 1.0f;
    bool fastOrSlow = true;
    bool dissappear = true;
    engine::Text* Text_Object = nullptr;

    void SetAllAlpha(bool target);
    // True when every element is exactly at alpha 1 (limit) or 0; an empty group too.
    bool GetAlpha(bool limit) const;
    void TriggerFadeON(bool fast) override;
    void TriggerFadeOff(bool fast) override;
    bool Showing() const override;
    bool Fading() const override { return fadeOn != fadeOff; }
    // Keeps the speed of the last trigger and leaves the object's activation alone.
    void TriggerFadeOnToOff(bool fast, const std::string& text = {});
    void SetActivehover(bool band);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetAnimators(bool on);
    void SetEach(float alpha);
    // One frame of the running fade; true once every element is at `target`.
    bool Step(float target);
    void Finish(bool fadedOut);
    engine::Routine FadeOffAfterHold();
};

}  // namespace orvex::Effect
