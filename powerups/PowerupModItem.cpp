/*
 * Keeps a tile's look in step with two stored flags, one for the modified border and one for the
 * disabled state. The setters touch the border and the animator only while the tile is active in
 * the hierarchy. Since the flags outlive that, OnEnable replays them when the tile returns, and
 * LateUpdate corrects the look afterwards.
 */
#include "powerups/PowerupModItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/InfoProviderSettings.h"

namespace orvex {

bool PowerupModItem::Visible() const { return gameObject()->activeInHierarchy(); }

void PowerupModItem::ShowOverlay(bool shown)
{
    if (borderOverlay && Visible()) borderOverlay->SetActive(shown);
}

void PowerupModItem::SetModified()
{
    modified = true;
    ShowOverlay(true);
}

void PowerupModItem::SetUnmodified()
{
    modified = false;
    ShowOverlay(false);
}

void PowerupModItem::SetDisabled()
{
    ShowOverlay(false);
    onDisableState = true;
    if (animator && Visible()) animator->SetTrigger(DISABLED);
}

void PowerupModItem::SetEnabled()
{
    // With the mode off the disabled flag stays set, so the mode must be switched on before a tile
    // is enabled.
    if (InfoProviderSettings::PowerupModeEnabled() == PowerupMode::None) return;
    onDisableState = false;
    if (animator && Visible()) animator->SetTrigger(NORMAL);
}

void PowerupModItem::LabelText(const std::string& text)
{
    labelText = text;
    if (label) label->setText(text);
}

void PowerupModItem::TooltipText(const std::string& text)
{
    if (tooltip) tooltip->setText(text);
}

void PowerupModItem::Icon(std::shared_ptr<engine::Sprite> sprite)
{
    if (icon) icon->setSprite(std::move(sprite));
}

void PowerupModItem::AddLookStates(engine::Animator* animator)
{
    if (!animator) return;
    engine::AnimatorStateMachine& machine = animator->stateMachine();
    for (const char* state : {NORMAL, DISABLED}) {
        machine.AddState(state);
        machine.AddTransition("", state, state);
    }
    machine.SetDefaultState(NORMAL);
}

void PowerupModItem::OnEnable()
{
    // Disabled is tested first, so a tile that is also modified comes back without its border.
    if (onDisableState)
        SetDisabled();
    else if (modified)
        SetModified();
    else
        SetUnmodified();
}

void PowerupModItem::LateUpdate()
{
    if (onDisableState) {
        // The animator drops a state it was told of while its object was
        // away; keep asking until it shows the disabled look.
        if (animator && animator->currentStateName() != DISABLED) animator->SetTrigger(DISABLED);
        // Leaving here keeps the border code below from marking a disabled tile.
        return;
    }
    if (!Visible()) return;
    // Once this has disabled the tile, only SetEnabled clears the flag; turning the mode on is not
    // enough.
    if (InfoProviderSettings::PowerupModeEnabled() == PowerupMode::None)
        SetDisabled();
    else if (borderOverlay && borderOverlay->activeSelf() != modified)
        borderOverlay->SetActive(modified);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupModItem);
