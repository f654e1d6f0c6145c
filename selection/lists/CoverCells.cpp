/*
 * Fills list cells with covers and keeps their highlight in step with the panel they belong to.
 * Each concrete cell's ScrollCellIndex finds its panel through a static instance, checks the index
 * and hands the row's look to the shared Fill, which also subscribes to the use event. A use comes
 * back through OnUseAction, which passes the stored itemIndex to the panel. LateUpdate reads the
 * panel's selection and sets the highlight and usability from it, leaving the highlight alone
 * while the cell is marked as touched.
 */
#include "selection/lists/CoverCells.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "selection/CoverEditor.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "state/OrvexExtensions.h"

namespace orvex::Util::View {

namespace {

// Accepts null and calls SetActive only on a real change, so it can run each frame at little cost.
void Show(engine::GameObject* object, bool shown)
{
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// For components: tests the pointer before asking for its object. A GameObject pointer takes the
// overload above, since a plain function wins over an equally good template.
template <class Part>
void Show(Part* part, bool shown)
{
    if (part) Show(part->gameObject(), shown);
}

std::string ReplaceLineBreaks(std::string text)
{
    // Looks for a backslash followed by the letter n, two characters in the stored name, and puts
    // one real line break in their place. The search resumes just after the inserted break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Works for any record with these cover fields, so playlists and profiles share it. The name is
// passed separately because a profile's may be absent.
template <class Record>
CoverLook LookOf(const Record& record, std::string name)
{
    CoverLook look;
    look.GradientColor1 = record.GradientColor1;
    look.GradientColor2 = record.GradientColor2;
    look.TextureColor = record.TextureColor;
    look.TextColor = record.TextColor;
    look.SelectedTexture = record.SelectedTexture;
    look.SelectedIconIndex = record.SelectedIconIndex;
    look.Name = std::move(name);
    return look;
}

}  // namespace

// Cells are reused for other rows, so both the icon and the initial have their visibility set on
// every fill; otherwise the previous row's would remain.
void CoverListCell::Fill(const CoverLook& look, int idx, const Sprites& textures, const Sprites& icons)
{
    if (nameField) nameField->setText(ReplaceLineBreaks(look.Name));
    itemIndex = idx;
    // One material per cell, made on the first fill; later fills only change its colours.
    if (!textureItemMaterial) textureItemMaterial = std::make_shared<engine::Material>("Unlit/LinearGradient");
    textureItemMaterial->SetColor("_TopColor", look.GradientColor1);
    textureItemMaterial->SetColor("_BottomColor", look.GradientColor2);
    if (ColorImage) {
        ColorImage->material = textureItemMaterial;
        ColorImage->SetMaterialDirty();
    }
    if (TextureImage) {
        TextureImage->setSprite(CoverEditorParts::At(textures, look.SelectedTexture));
        TextureImage->setColor(look.TextureColor);
    }
    // Index 0 means no icon: the name's first letter is shown instead.
    const bool icon = look.SelectedIconIndex != 0;
    if (iconNameField) {
        if (!icon) iconNameField->setText(Extensions::OrvexExtensions::FirstLetter(look.Name));
        iconNameField->setColor(look.TextColor);
    }
    Show(iconNameField, !icon);
    Show(itemImage, icon);
    if (itemImage) {
        itemImage->setSprite(CoverEditorParts::At(icons, look.SelectedIconIndex));
        itemImage->setColor(look.TextColor);
    }
    if (interactable) {
        // A refilled cell already has a handler, and a second one would make a single use act
        // twice. The handler reads itemIndex when used, so it follows the row of the latest fill.
        if (m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
        m_useToken = interactable->InteractableObjectUsed.Add(
            [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnUseAction(); });
    }
}

void CoverListCell::OnTouch()
{
    // While this is set, LateUpdate leaves the highlight alone; otherwise it would hide it again
    // on an unselected row.
    isBeignTouched = true;
    Show(hoverObject, true);
}

void CoverListCell::OnUntouch()
{
    isBeignTouched = false;
    // If this is the selected row, the next LateUpdate shows the highlight again.
    Show(hoverObject, false);
}

void CoverListCell::ShowHoverObject()
{
    if (hoverObject && !hoverObject->activeSelf()) {
        isBeignTouched = true;
        Show(hoverObject, true);
    }
    // A wait still running from HideHoverObject would otherwise play the out animation or hide the
    // highlight under a returning pointer.
    if (OutCoroutine) StopCoroutine(OutCoroutine);
    if (HideCoroutine) StopCoroutine(HideCoroutine);
    OutCoroutine = {};
    HideCoroutine = {};
    onOut = false;
}

void CoverListCell::HideHoverObject()
{
    // A repeated call restarts the wait instead of running two side by side.
    if (OutCoroutine) StopCoroutine(OutCoroutine);
    // The cell is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, while captures live in the lambda object, which is gone once this statement ends.
    // With outWait 0.5 and hideWait 0.25, the trigger fires after about 0.5 seconds and the
    // highlight goes after about 0.75.
    OutCoroutine = StartCoroutine([](CoverListCell* self) -> engine::Routine {
        co_await engine::WaitForSeconds{self->outWait};
        if (self->animator) self->animator->SetTrigger("Out");
        if (self->HideCoroutine) self->StopCoroutine(self->HideCoroutine);
        self->HideCoroutine = self->StartCoroutine([](CoverListCell* cell) -> engine::Routine {
            co_await engine::WaitForSeconds{cell->hideWait};
            // Hands control of the highlight back to LateUpdate.
            cell->isBeignTouched = false;
            // The selected row keeps its highlight.
            if (!cell->HasPanel() || !cell->IsSelectedRow()) Show(cell->hoverObject, false);
        }(self));
        self->onOut = true;
    }(this));
}

void CoverListCell::HideHoverObjectQuick()
{
    // Both waits are stopped first, so no delayed animation or hide follows the immediate one.
    if (OutCoroutine) StopCoroutine(OutCoroutine);
    if (HideCoroutine) StopCoroutine(HideCoroutine);
    OutCoroutine = {};
    HideCoroutine = {};
    Show(hoverObject, false);
}

void CoverListCell::LateUpdate()
{
    if (!HasPanel()) return;
    if (interactable) {
        // The open row stops taking uses, and becomes usable again as soon as a use would change
        // something.
        const bool usable = !UseChangesNothing();
        if (interactable->enabled() != usable) interactable->SetEnabled(usable);
    }
    if (isBeignTouched) return;
    Show(hoverObject, IsSelectedRow());
}

namespace {

// Looks at the object's own active flag, not at its parents', and counts null as not shown.
bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

}  // namespace

void CoverListCell::OnDestroy()
{
    // The handler captures this cell, so it must be gone before the cell is.
    if (interactable && m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
    m_useToken = 0;
}

bool PlaylistScrollItem::HasPanel() const { return PlaylistManagementController::s_instance != nullptr; }

bool PlaylistScrollItem::IsSelectedRow() const
{
    const PlaylistManagementController* panel = PlaylistManagementController::s_instance;
    // The index alone is not enough: it may still match while the panel's selection is of another
    // type.
    return panel && panel->currentSongSelectionType == static_cast<int>(SongSelectionType::PLAYLIST) &&
           panel->currentPlaylistIndex == itemIndex;
}

bool PlaylistScrollItem::UseChangesNothing() const
{
    // The use opens the playlist as the room shows it once open: no cover
    // editor or prompt, and its edit keys unless it is one of the fixed ones.
    const PlaylistManagementController* panel = PlaylistManagementController::s_instance;
    return panel && IsSelectedRow() && !Shown(panel->coverEditor) && !Shown(panel->deletePrompt) &&
           (panel->editControlsShown || panel->currentSelectedPlaylist.FixedPlaylist);
}

void PlaylistScrollItem::ScrollCellIndex(int idx)
{
    PlaylistManagementController* panel = PlaylistManagementController::s_instance;
    if (!panel) return;
    const auto& list = panel->userPlaylistList.playlists;
    // For a list of 5, indices 0 to 4 pass; with any other the cell keeps its previous contents.
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    const PlaylistItem& p = list[static_cast<std::size_t>(idx)];
    Fill(LookOf(p, p.Name), idx, panel->Pf_CustomProfileTextureOptionsList, panel->Cp_CustomProfileIconsOptionsList);
}

void PlaylistScrollItem::OnUseAction()
{
    if (PlaylistManagementController* panel = PlaylistManagementController::s_instance)
        panel->Interface__OnPlaylistScrollItemClick(itemIndex);
}

void ProfileListItem::Start()
{
    // Default items never go through Fill, so their choice of icon over initial is made here.
    if (!IsDefaultProfileItem) return;
    Show(iconNameField, false);
    Show(itemImage, true);
}

bool ProfileListItem::HasPanel() const { return ProfilesManagementController::s_instance != nullptr; }

bool ProfileListItem::IsSelectedRow() const
{
    const ProfilesManagementController* panel = ProfilesManagementController::s_instance;
    if (!panel) return false;
    const OwnershipLevel kind = IsDefaultProfileItem ? OwnershipLevel::DEFAULT : OwnershipLevel::CUSTOM;
    // Default and custom profiles are numbered separately, so custom row 2 must not light up when
    // default row 2 is selected.
    if (panel->CurrentSelectedModifiersProfile().OwnershipLevel != kind) return false;
    return (IsDefaultProfileItem ? panel->currentDefaultModifierIndex : panel->currentCustomModifierIndex) == itemIndex;
}

bool ProfileListItem::UseChangesNothing() const
{
    // The use opens the profile's home as stored, which shows while it is not being edited.
    const ProfilesManagementController* panel = ProfilesManagementController::s_instance;
    // Default items give false, so LateUpdate keeps them usable even when selected.
    return panel && !IsDefaultProfileItem && IsSelectedRow() && Shown(panel->customProfileHome);
}

void ProfileListItem::ScrollCellIndex(int idx)
{
    ProfilesManagementController* panel = ProfilesManagementController::s_instance;
    if (!panel || IsDefaultProfileItem) return;
    const auto& list = panel->usercustomProfilesList.profiles;
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    const ModifiersProfile& p = list[static_cast<std::size_t>(idx)];
    // A profile without a name is drawn with an empty one.
    Fill(LookOf(p, p.Name.value_or("")), idx, panel->cp_CustomProfileTextureOptionsList,
         panel->cp_CustomProfileIconsOptionsList);
}

void ProfileListItem::OnUseAction()
{
    // itemIndex of a default item counts in the default list and would open the wrong custom
    // profile here.
    if (IsDefaultProfileItem) return;
    if (ProfilesManagementController* panel = ProfilesManagementController::s_instance)
        panel->Interface__OnCustomProfileClick(itemIndex);
}

}  // namespace orvex::Util::View

ENGINE_COMPONENT(orvex::Util::View::PlaylistScrollItem);
ENGINE_COMPONENT(orvex::Util::View::ProfileListItem);
ENGINE_COMPONENT(orvex::Util::View::StageListItem);
