/*
 * Edits the player's badge one layer at a time and writes it back on Apply. Stored data is loaded
 * into panelDecalData, the layer being edited is copied to panelDecalElement, and edits change
 * that copy. UpdatePanelDecal merges the two into previewData and redraws the preview badge. The
 * copy goes back into panelDecalData when another layer is selected or on Apply, which also saves
 * and informs the room. Sprite bounds and names come from a DecalCatalogue, by default the scene's
 * badge library.
 */
#include "ui/colours/PlayerDecalPanel.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "selection/colour/ColorPicker.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "state/Game_InfoProvider.h"
#include "state/UserManager.h"
#include "ui/colours/DecalCatalogue.h"
#include "ui/colours/PlayerDecalPositionPicker.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {

const DecalCatalogue*& CurrentCatalogue()
{
    static const DecalCatalogue* current = nullptr;
    static std::once_flag resettable;
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { CurrentCatalogue() = nullptr; }); });
    return current;
}

void Write(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

void Shown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

std::string Localised(const std::string& id)
{
    return Game_InfoProvider::ImAlive() ? Game_InfoProvider::GetString(id) : id;
}

// The scene's badge library answers whenever no other catalogue was set.
class LibraryDecalCatalogue : public DecalCatalogue {
public:
    int GetSeasonMax() const override { return PlayerDecalLibrary::GetSeasonMax(); }
    int GetBackgroundMax(int season) const override { return PlayerDecalLibrary::GetBackgroundMax(season); }
    int GetBackMax(int season) const override { return PlayerDecalLibrary::GetBackMax(season); }
    int GetFrontMax(int season) const override { return PlayerDecalLibrary::GetFrontMax(season); }
    std::string GetBackgroundName(int season, int index) const override
    {
        return PlayerDecalLibrary::GetBackgroundName(season, index);
    }
    std::string GetIconName(int season, int index) const override
    {
        return PlayerDecalLibrary::GetIconName(season, index);
    }
    std::string GetSeasonName(int season) const override { return PlayerDecalLibrary::GetSeasonName(season); }
};

}  // namespace

// A catalogue that was set wins over the scene's library. The result is null when neither exists,
// so callers have to check it on each use.
const DecalCatalogue* DecalCatalogue::Current()
{
    static const LibraryDecalCatalogue library;
    if (const DecalCatalogue* set = CurrentCatalogue()) return set;
    return PlayerDecalLibrary::s_instance ? &library : nullptr;
}
// The pointer is kept but not owned: the catalogue must stay alive until it is replaced or
// cleared.
void DecalCatalogue::SetCurrent(const DecalCatalogue* catalogue) { CurrentCatalogue() = catalogue; }

// Returns a reference into data, so the same call can read a layer or overwrite it. A number
// outside the three named cases gives the front icon.
PlayerDecalElement& PlayerDecalPanel::Layer(PlayerDecalData& data, int type)
{
    switch (type) {
    case Background: return data.background;
    case BackIcon: return data.backIcon;
    case Rim: return data.rim;
    default: return data.frontIcon;
    }
}

void PlayerDecalPanel::Awake()
{
    if (colorPicker) colourToken = colorPicker->ColorSelected.Add(this, &PlayerDecalPanel::OnColorSelected);
    if (positionPicker)
        positionToken = positionPicker->PositionSelected.Add(this, &PlayerDecalPanel::OnPositionSelected);
    // OnDestroy unsubscribes through these, so it reaches the pickers that were subscribed to even
    // if the public fields have changed since.
    colourSource = colorPicker;
    positionSource = positionPicker;
}

void PlayerDecalPanel::OnDestroy()
{
    // Both checks matter: the picker may be gone before the panel, and a zero token means nothing
    // was subscribed.
    if (Utils::ColorPicker* picker = colourSource.get(); picker && colourToken)
        picker->ColorSelected.Remove(colourToken);
    if (Utils::PlayerDecalPositionPicker* picker = positionSource.get(); picker && positionToken)
        picker->PositionSelected.Remove(positionToken);
    colourToken = positionToken = 0;
}

void PlayerDecalPanel::Start()
{
    started = true;
    if (!Game_InfoProvider::ImAlive()) {
        engine::Object::Destroy(this);
        return;
    }
    LoadStored();
    const DecalCatalogue* catalogue = DecalCatalogue::Current();
    // The catalogue gives a count and this is the last index: 5 seasons give 4. Without a
    // catalogue it is -1, which ChangeSeason allows for.
    seasonMax = (catalogue ? catalogue->GetSeasonMax() : 0) - 1;
    UpdatePanelDecal();
}

void PlayerDecalPanel::OnEnable()
{
    // Reloading here drops edits that were not applied the last time the page was open.
    if (Game_InfoProvider::ImAlive()) LoadStored();
    ShowAll();
    UpdateButtons();
}

void PlayerDecalPanel::LoadStored()
{
    if (Game_InfoProvider::ImAlive()) UpdateValues(Game_InfoProvider::MultiPlayerDecalData());
}

// Takes data as the new base and reads the current layer from it. Edits still in panelDecalElement
// are lost, so a caller that wants them must store them first, as SetCurrentElement does.
void PlayerDecalPanel::UpdateValues(const PlayerDecalData& data)
{
    panelDecalData = data;
    panelDecalElement = Layer(panelDecalData, currentElementType);
    // The page sets its own toggles: their handlers must not write back.
    bypassToggleActions = true;
    if (showToggle) showToggle->setIsOn(panelDecalElement.enabled);
    if (flipXToggle) flipXToggle->setIsOn(panelDecalElement.flipX);
    if (flipYToggle) flipYToggle->setIsOn(panelDecalElement.flipY);
    bypassToggleActions = false;
    // Decided on loading, not by edits: if the badge is switched on for neither single player
    // (value 1) nor multiplayer, the preview stays hidden while its layers change.
    previewShown = Game_InfoProvider::ImAlive() &&
                   (Game_InfoProvider::ShowSinglePlayerDecal() == 1 || Game_InfoProvider::ShowMultiPlayerDecal());
    previewData = panelDecalData;
    if (panelDecal)
        panelDecal->SetAll(previewShown, panelDecalData.background, panelDecalData.backIcon, panelDecalData.frontIcon,
                           panelDecalData.rim);
    if (colorPicker) colorPicker->UpdateSelectedColorAndPos(panelDecalElement.color, panelDecalElement.colorPosition);
    ShowDecalName();
    ShowSeasonName();
    ShowRotation();
    ShowScale();
}

void PlayerDecalPanel::UpdatePanelDecal()
{
    // The preview shows the stored layers with the working copy in its place.
    previewData = panelDecalData;
    Layer(previewData, currentElementType) = panelDecalElement;
    ShowCancel();
    if (panelDecal)
        panelDecal->SetAll(previewShown, previewData.background, previewData.backIcon, previewData.frontIcon,
                           previewData.rim);
}

void PlayerDecalPanel::ShowCancel()
{
    if (!cancelKey || !Game_InfoProvider::ImAlive()) return;
    // Comparing the serialised text covers the layers in one go. Undoing an edit by hand makes the
    // texts equal again, and the key goes back to inactive.
    const bool edited = previewData.SerializeToJSON() != Game_InfoProvider::MultiPlayerDecalData().SerializeToJSON();
    // Only a change of state: each switch plays the key's animation.
    if (cancelKey->isInactive == edited) {
        if (edited)
            cancelKey->SetActive();
        else
            cancelKey->SetInactive();
    }
}

void PlayerDecalPanel::ShowAll() { UpdatePanelDecal(); }

void PlayerDecalPanel::UpdateButtons()
{
    for (KeyFocus* key : layerButtons)
        if (key) key->Unfocus();
    if (currentElementType >= 0 && currentElementType < 4)
        if (KeyFocus* key = layerButtons[static_cast<std::size_t>(currentElementType)]) key->Focus();
}

void PlayerDecalPanel::SetCurrentElement(int elementType)
{
    if (elementType < Background || elementType > Rim) return;
    // Before the number changes: afterwards Layer would pick the new layer and overwrite it with
    // the old one's edits.
    Layer(panelDecalData, currentElementType) = panelDecalElement;
    currentElementType = elementType;
    if (positionPicker) positionPicker->currentElementType = elementType;
    UpdateValues(panelDecalData);
    UpdateDecalMax();
    UpdatePanelDecal();
    UpdateButtons();
    const bool seasonal = elementType != Background;
    if (seasonalToggle) seasonalToggle->gameObject()->SetActive(seasonal);
    if (seasonNameText) seasonNameText->gameObject()->SetActive(seasonal);
    Shown(seasonalLeftButton, seasonal);
    Shown(seasonalRightButton, seasonal);
    for (engine::GameObject* object : hideForRim) Shown(object, elementType != Rim);
    UpdateSubtitleText();
}

// Finds the last sprite index for the current layer and season, then brings the selected sprite
// back into range. The rim has no bound of its own and uses the front icons'. With decalMax 4, a
// sprite 6 carried over from a larger season becomes decalMin.
void PlayerDecalPanel::UpdateDecalMax()
{
    const DecalCatalogue* catalogue = DecalCatalogue::Current();
    const int season = panelDecalElement.season;
    if (!catalogue)
        decalMax = 0;
    else if (currentElementType == Background)
        decalMax = catalogue->GetBackgroundMax(season);
    else if (currentElementType == BackIcon)
        decalMax = catalogue->GetBackMax(season);
    else
        decalMax = catalogue->GetFrontMax(season);
    if (panelDecalElement.type < decalMin)
        panelDecalElement.type = decalMax;
    else if (panelDecalElement.type > decalMax)
        panelDecalElement.type = decalMin;
    ShowDecalName();
    UpdatePanelDecal();
}

void PlayerDecalPanel::ChangeDecal(bool increment)
{
    // Refreshed before the step, so wrapping uses the current season's last index: at decalMax 4
    // with a step of 1, going up gives 5 and wraps to decalMin.
    UpdateDecalMax();
    panelDecalElement.type += increment ? decalIncrement : -decalIncrement;
    if (panelDecalElement.type < decalMin)
        panelDecalElement.type = decalMax;
    else if (panelDecalElement.type > decalMax)
        panelDecalElement.type = decalMin;
    ShowDecalName();
    UpdatePanelDecal();
}

void PlayerDecalPanel::ChangeSeason(bool increment)
{
    panelDecalElement.season += increment ? 1 : -1;
    // Seasons wrap at both ends. When there are no seasons seasonMax is -1, and the std::max on
    // the way down keeps that from being stored as the season.
    if (panelDecalElement.season > seasonMax)
        panelDecalElement.season = seasonMin;
    else if (panelDecalElement.season < seasonMin)
        panelDecalElement.season = std::max(seasonMin, seasonMax);
    ShowSeasonName();
    // The new season may hold fewer sprites, so the sprite is brought into range; this call also
    // redraws the preview.
    UpdateDecalMax();
}

void PlayerDecalPanel::ChangeRotation(bool increment)
{
    // The ends wrap when reached, not when passed: stepping up onto rotationMax gives rotationMin,
    // and stepping down onto rotationMin gives rotationMax.
    float r = panelDecalElement.rotation.z + (increment ? rotationIncrement : -rotationIncrement);
    if (increment && r >= rotationMax)
        r = rotationMin;
    else if (!increment && r <= rotationMin)
        r = rotationMax;
    panelDecalElement.rotation = {0, 0, r};
    ShowRotation();
    UpdatePanelDecal();
}

void PlayerDecalPanel::ChangeScale(bool increment)
{
    // Scale stops at its limits instead of wrapping. The new value comes from x alone and is
    // written to y too, so a step makes an uneven stored scale uniform.
    const float s =
        std::clamp(panelDecalElement.scale.x + (increment ? scaleIncrement : -scaleIncrement), scaleMin, scaleMax);
    panelDecalElement.scale = {s, s, 1};
    ShowScale();
    UpdatePanelDecal();
}

void PlayerDecalPanel::ShowToggleAction()
{
    if (bypassToggleActions || !showToggle) return;
    panelDecalElement.enabled = showToggle->isOn();
    UpdatePanelDecal();
}

void PlayerDecalPanel::FlipXToggleAction()
{
    if (bypassToggleActions || !flipXToggle) return;
    panelDecalElement.flipX = flipXToggle->isOn();
    UpdatePanelDecal();
}

void PlayerDecalPanel::FlipYToggleAction()
{
    if (bypassToggleActions || !flipYToggle) return;
    panelDecalElement.flipY = flipYToggle->isOn();
    UpdatePanelDecal();
}

void PlayerDecalPanel::OnColorSelected(const engine::Color& color, const engine::Vector3& position)
{
    panelDecalElement.color = color;
    // Kept with the colour so UpdateValues can hand the picker the same spot when this layer is
    // selected again.
    panelDecalElement.colorPosition = position;
    UpdatePanelDecal();
}

void PlayerDecalPanel::OnPositionSelected(const engine::Vector3& position)
{
    panelDecalElement.position = position;
    UpdatePanelDecal();
}

void PlayerDecalPanel::Apply()
{
    if (!Game_InfoProvider::ImAlive()) return;
    // The current layer's edits are only in the working copy until here; without this line they
    // would not be saved.
    Layer(panelDecalData, currentElementType) = panelDecalElement;
    Game_InfoProvider::SetMultiPlayerDecalData(panelDecalData);
    Game_InfoProvider::s_instance->Save();
    // The stored badge now matches the preview, so this turns the cancel key off.
    ShowCancel();
    // With a session player present, its badge is updated first and then the room gets the same
    // data as JSON.
    if (SessionPlayerBadge* player = Game_InfoProvider::s_instance->CurrentSessionPlayer.get()) {
        player->SetMultiplayerDecalData(panelDecalData);
        Game_InfoProvider::s_instance->SendDecalChangeRoomEvent(
            UserManager::GetUserID(), nlohmann::json::parse(panelDecalData.SerializeToJSON()));
    }
    if (singlePlayerDecal) {
        if (Game_InfoProvider::ShowSinglePlayerDecal() == 2)
            ShowCustomPlayerDecal();
        else
            ShowStandardPlayerDecal();
    }
}

// Goes back to the stored badge; UpdatePanelDecal then finds no difference and turns the cancel
// key off.
void PlayerDecalPanel::Reset()
{
    LoadStored();
    UpdatePanelDecal();
}

void PlayerDecalPanel::Show()
{
    LoadStored();
    ShowAll();
    UpdateButtons();
    gameObject()->SetActive(true);
}

void PlayerDecalPanel::Hide() { gameObject()->SetActive(false); }

void PlayerDecalPanel::UpdateSubtitleText()
{
    static constexpr const char* NAMES[] = {"btnBackground", "btnBackDecal", "btnFrontDecal", "btnRim"};
    if (currentElementType >= 0 && currentElementType < 4) Write(subtitleText, Localised(NAMES[currentElementType]));
}

void PlayerDecalPanel::ShowDecalName()
{
    const DecalCatalogue* catalogue = DecalCatalogue::Current();
    if (!catalogue || !decalText) return;
    // The background has its own names; the rim is looked up among the icons, like the front and
    // back layers.
    const std::string id = currentElementType == Background
                               ? catalogue->GetBackgroundName(panelDecalElement.season, panelDecalElement.type)
                               : catalogue->GetIconName(panelDecalElement.season, panelDecalElement.type);
    Write(decalText, Localised(id));
}

void PlayerDecalPanel::ShowSeasonName()
{
    const DecalCatalogue* catalogue = DecalCatalogue::Current();
    if (catalogue) Write(seasonNameText, Localised(catalogue->GetSeasonName(panelDecalElement.season)));
}

void PlayerDecalPanel::ShowRotation() { Write(rotationText, fmt::format("{:.2f}", panelDecalElement.rotation.z)); }

void PlayerDecalPanel::ShowScale() { Write(scaleText, fmt::format("{:.2f}", panelDecalElement.scale.x)); }

void PlayerDecalPanel::ShowStandardPlayerDecal()
{
    if (!singlePlayerDecal || !Game_InfoProvider::ImAlive()) return;
    // Reads the stored badge, not the one being edited, which is why Apply stores before it gets
    // here.
    const PlayerDecalData badge = Game_InfoProvider::MultiPlayerDecalData();
    singlePlayerDecal->SetAll(Game_InfoProvider::ShowSinglePlayerDecal() == 1, badge.background, badge.backIcon,
                              badge.frontIcon, badge.rim);
}

void PlayerDecalPanel::ShowCustomPlayerDecal()
{
    if (!singlePlayerDecal || !Game_InfoProvider::ImAlive()) return;
    if (Game_InfoProvider::ShowSinglePlayerDecal() == 2) singlePlayerDecal->EnableCustomDecal();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PlayerDecalPanel);
