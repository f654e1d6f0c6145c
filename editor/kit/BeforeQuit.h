#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"

namespace orvex {

// Keeps the editor open until the user confirms: a quit request while
// `canQuit` is false is refused and the confirmation dialog shows (again).
class BeforeQuit : public engine::Behaviour {
public:
    bool canQuit = false;
    engine::GameObject* m_DialogObject = nullptr;
    engine::Animator* m_DialogAnimator = nullptr;
    std::string m_DialogAnimationName = "Panel In";

    void ShowDialog();
    // The dialog's confirm button: lets the next quit request through and makes it.
    void DoQuitAction();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAtEndOfFrame();
    int m_guard = 0;
};

}  // namespace orvex
