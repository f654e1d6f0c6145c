#pragma once

namespace orvex {

class GameControlManager;
class GlitchCameraShader;

// The driver's small helpers for the pause menu and the stage: the pointer
// hand, the intro setting, the main screen's glitch effect and the check that
// the head stays over the platform. The state it works on is the driver's,
// which keeps the names the stage, the menus and the tests reach; the driver
// forwards its calls here.
class HeadAndPointerChecks {
public:
    explicit HeadAndPointerChecks(GameControlManager& driver) : g(driver) {}

    GlitchCameraShader* GetGlichShader() const;
    void SwitPointerHand();
    bool OrvexIntroEnable() const;
    void SetOrvexIntroEnable(bool value);
    void CheckHeadSetSafeBoundary();

private:
    GameControlManager& g;
};

}  // namespace orvex
