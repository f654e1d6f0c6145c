/*
 * Paints the sample notes, wall, rim and score prompts in the player's current colours and steps
 * through the note textures. LateUpdate keeps the reset key's state right and regularly calls
 * UpdatePreviewItems, which copies the running colours into this object's members and then into
 * the shared materials. A texture key goes through ChangeIdTexture, which stores the new index,
 * saves it and repaints that one sample without waiting for the next refresh. The enable, refresh
 * and texture-change paths do nothing while InfoProviderStatics is not alive.
 */
#include "ui/colours/TexturesPreviewController.h"

#include <algorithm>
#include <string>

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/PauseMenuView.h"
#include "ui/colours/ColourCopies.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace Util::View {

using orvex::DisplayAndAudioOptions;
using orvex::InfoProviderSession;
using orvex::InfoProviderSettings;
using orvex::InfoProviderStatics;

// A kind outside 0 to 2 is taken as kind 3, here and in StoreIndex, so callers check the range
// first.
int TexturesPreviewController::StoredIndex(int kind)
{
    switch (kind) {
    case 0: return InfoProviderSettings::TextureIdNote();
    case 1: return InfoProviderSettings::TextureIdNote01();
    case 2: return InfoProviderSettings::TextureIdNote02();
    default: return InfoProviderSettings::TextureIdNote03();
    }
}

void TexturesPreviewController::StoreIndex(int kind, int index)
{
    switch (kind) {
    case 0: InfoProviderSettings::SetTextureIdNote(index); break;
    case 1: InfoProviderSettings::SetTextureIdNote01(index); break;
    case 2: InfoProviderSettings::SetTextureIdNote02(index); break;
    default: InfoProviderSettings::SetTextureIdNote03(index); break;
    }
}

void TexturesPreviewController::OnEnable()
{
    if (InfoProviderStatics::ImAlive()) UpdatePreviewItems();
}

void TexturesPreviewController::LateUpdate()
{
    if (!InfoProviderStatics::ImAlive()) return;
    // The key is out of step when both flags are equal: greyed while some kind has another
    // texture, or active while all four are at index 0.
    if (resetKey) {
        bool chosen = false;
        for (int kind = 0; kind < 4; ++kind) chosen = chosen || StoredIndex(kind) != 0;
        // Only a change of state: each switch plays the key's animation.
        if (resetKey->isInactive == chosen) {
            if (chosen)
                resetKey->SetActive();
            else
                resetKey->SetInactive();
        }
    }
    // The timer is tested before this frame's time is added. With frames of 0.25 s, four calls
    // bring it to 1.0 and the fifth refreshes, then starts again from 0.25.
    if (lastChangeCheck >= PREVIEW_CHANGE_INTERVAL) {
        lastChangeCheck = 0;
        UpdatePreviewItems();
    }
    lastChangeCheck += engine::Time::smoothDeltaTime();
}

void TexturesPreviewController::UpdatePreviewItems()
{
    if (!InfoProviderStatics::ImAlive()) return;
    obstacleOpacity = InfoProviderSettings::ObstaclesOpacity();
    // The driver's copy, then the menu controller's over it.
    const orvex::ColourCopies copies = orvex::ColourCopies::Running();
    // The order must follow the slot numbers of ColourCopy, since one index serves both in the
    // loop below.
    engine::Color* working[orvex::SlotCount] = {&controllColorLeft,
                                                &controllColorRight,
                                                &controllColorSpecialOne,
                                                &controllColorSpecialTwo,
                                                &obstacleColor,
                                                &perfectColor,
                                                &goodColor,
                                                &badColor,
                                                &obstacleRimColor};
    // A slot that neither copy fills keeps the colour already held here, at first the header's
    // white or black.
    for (const orvex::ColourCopy* copy : {&copies.driver, &copies.menu})
        for (int slot = 0; slot < orvex::SlotCount; ++slot)
            if (engine::Color* c = (*copy)[static_cast<std::size_t>(slot)]) *working[slot] = *c;

    const engine::Color kinds[] = {controllColorLeft, controllColorRight, controllColorSpecialOne,
                                   controllColorSpecialTwo};
    for (int kind = 0; kind < 4; ++kind) {
        if (engine::Renderer* sample = NotesRenders[static_cast<std::size_t>(kind)])
            if (const auto material = sample->sharedMaterial()) {
                material->SetColor("_Color", kinds[kind]);
                material->SetColor("_EmissionColor", kinds[kind]);
            }
        ChangeMaterialsTexture(kind);
    }
    // The wall and rim materials are fetched on the first refresh only and then kept, so a
    // renderer assigned later is not picked up.
    if (!looked) {
        looked = true;
        if (WallRenders) wallMats = WallRenders->sharedMaterials();
        if (WallBorderRenderer) borderMat = WallBorderRenderer->sharedMaterial();
    }
    // Only the alpha used for painting is limited: a stored opacity of 0.8 shows as 0.5, while 0.3
    // stays 0.3.
    const engine::Color wall(obstacleColor.r, obstacleColor.g, obstacleColor.b,
                             std::clamp(obstacleOpacity, 0.0f, MAX_WALL_ALPHA));
    for (const auto& material : wallMats) {
        if (!material) continue;
        material->SetColor("_Color", wall);
        material->SetColor("_TintColor", wall);
    }
    const std::pair<engine::Text*, engine::Color> prompts[] = {
        {PerfectPrompt, perfectColor}, {GoodPrompt, goodColor}, {BadPrompt, badColor}};
    for (const auto& [label, color] : prompts)
        if (label) label->setColor(color);
    if (borderMat) {
        borderMat->SetColor("_Color", obstacleRimColor);
        borderMat->SetColor("_TintColor", obstacleRimColor);
    }
}

void TexturesPreviewController::ChangeMaterialsTexture(int index)
{
    if (index < 0 || index > 3 || !InfoProviderStatics::ImAlive()) return;
    if (engine::Renderer* sample = NotesRenders[static_cast<std::size_t>(index)])
        if (const auto material = sample->sharedMaterial()) {
            const auto texture = DisplayAndAudioOptions::Current()->GetSelectedNoteTexture(index);
            material->SetTexture("_MainTex", texture);
            material->SetTexture("_EmissionTex", texture);
        }
    // The label counts from one, so stored index 0 reads "1".
    if (engine::Text* label = NoteTexLabels[static_cast<std::size_t>(index)])
        label->setText(std::to_string(StoredIndex(index) + 1));
}

// Moves one kind's choice by direction and wraps at both ends: with 5 textures, index 4 plus 1
// gives 0, and index 0 minus 1 gives 4.
void TexturesPreviewController::ChangeIdTexture(int index, int direction)
{
    if (index < 0 || index > 3 || !InfoProviderStatics::ImAlive()) return;
    const int count = static_cast<int>(InfoProviderSession::Current()->NotesTexture.size());
    int id = StoredIndex(index) + direction;
    // An empty texture list ends at index 0 in either direction, so a negative index is never
    // stored.
    if (id >= count)
        id = 0;
    else if (id < 0)
        id = std::max(0, count - 1);
    // Stored before the repaint, because ChangeMaterialsTexture reads the index back from the
    // settings for the label.
    StoreIndex(index, id);
    orvex::SaveColourCopies(false, true);
    ChangeMaterialsTexture(index);
    // Makes the pause menu restart a song in progress instead of resuming it.
    orvex::PauseMenuView::ReestartRequired = true;
}

// Each kind goes through the same store, save and repaint as a key press, and so also asks for a
// restart.
void TexturesPreviewController::Interface__ResetNotesTexture()
{
    // A step past the end of any list of textures comes back to the first.
    for (int kind = 0; kind < 4; ++kind) ChangeIdTexture(kind, 100);
}

}  // namespace Util::View

ENGINE_COMPONENT(Util::View::TexturesPreviewController);
