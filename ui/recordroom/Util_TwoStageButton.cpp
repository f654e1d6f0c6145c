/*
 * Shows or hides one window and the pair of keys that open and close it, tolerating unset
 * pointers.
 */
#include "ui/recordroom/Util_TwoStageButton.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

bool Util_TwoStageButton::WindowShown() const { return targetWindow && targetWindow->activeSelf(); }

void Util_TwoStageButton::ShowWindow(bool show)
{
    if (targetWindow) targetWindow->SetActive(show);
}

void Util_TwoStageButton::MatchKeysToWindow()
{
    // An unset window counts as closed, so the on-key shows and the off-key hides.
    const bool shown = WindowShown();
    ShowKeys(!shown, shown);
}

void Util_TwoStageButton::ShowKeys(bool onKey, bool offKey)
{
    if (onButton) onButton->SetActive(onKey);
    if (offButton) offButton->SetActive(offKey);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_TwoStageButton);
