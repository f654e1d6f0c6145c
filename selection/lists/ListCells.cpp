/*
 * Fills and drives the recycled cells of the song list and two kinds of pack cell. A list hands a
 * cell its row, the cell reads that row from SongsProvider or PacksProvider, and a use of the cell
 * goes back to the same provider as OnItemClicked with the row number. The touch handlers change
 * the look at once, and LateUpdate then keeps it in step with the chosen song or current pack. The
 * providers are static instances that may be null, so they are tested before use. PackListItem2
 * differs in that it loads its data from animation events.
 */
#include "selection/lists/ListCells.h"

#include "chartdata/Chart.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Files.h"
#include "engine/util/Unicode.h"
#include "engine/vr/Interactable.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/LocalisedText.h"

#include <chrono>
#include <exception>
#include <system_error>

namespace orvex::Util::View {

namespace fs = std::filesystem;

namespace {

// Accepts null and calls SetActive only on a change, so the LateUpdate methods can call it each
// frame.
void Show(engine::GameObject* object, bool shown)
{
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Turns a backslash followed by the letter n, as typed in a pack name, into a real line break: the
// four characters A\nB become three. The search resumes one past the replaced spot, which is just
// after the new break.
std::string ReplaceLineBreaks(std::string text)
{
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Without a provider the answer is false, so callers then take the branch for the other filters.
bool FilterIsPack()
{
    SongsProvider* songs = SongsProvider::s_instance;
    return songs && songs->CurrentFilter() == SongListFilter::Pack;
}

}  // namespace

// --- song cell ------------------------------------------------------------------------

std::string SongListItem::LabelText(const std::string& name, const std::string& artist, const std::string& mapper,
                                    bool hover)
{
    // The hover label stands on the highlight and uses black where the plain one uses grey; size
    // and layout are the same.
    const std::string open = hover ? "<size=66%><color=#000000>" : "<size=66%><color=#7B787E>";
    std::string mapperPart;
    // "zzzz" counts as no mapper. The colour tag closes after the caption, so the mapper's name
    // takes the text's own colour but stays at 66% size.
    if (!mapper.empty() && mapper != "zzzz")
        mapperPart = open + LocalisedText::GetString("labelMapperName") + " </color>" + mapper + "</size>";
    // Both line breaks are written even when the mapper part is empty, so a label has three lines
    // with or without a mapper.
    return name + "\n" + open + artist + "</color></size>" + "\n" + mapperPart + " ";
}

// Needs both the admin-only mark and a tag holding "experience-" anywhere in it, in upper or lower
// case. A user's chart carrying such a tag does not qualify.
bool SongListItem::IsExperience(const Chart& chart)
{
    if (!chart.IsAdminOnly || !chart.Tags) return false;
    for (const std::string& tag : *chart.Tags)
        if (engine::unicode::toLower(tag).find("experience-") != std::string::npos) return true;
    return false;
}

bool SongListItem::CoverPathInside(const std::string& imagePath, const std::string& cacheFolder)
{
    if (imagePath.empty() || cacheFolder.empty()) return false;
    std::error_code ec;
    // Both paths are resolved before they are compared, so "/cache/../other/x.png" is judged as
    // "/other/x.png". Against "/cache" that gives "../other/x.png", whose first component rejects
    // it. weakly_canonical also accepts paths whose last parts do not exist; a path that cannot be
    // resolved counts as outside.
    const fs::path file = fs::weakly_canonical(fs::path(imagePath), ec);
    if (ec) return false;
    const fs::path folder = fs::weakly_canonical(fs::path(cacheFolder), ec);
    if (ec) return false;
    // By components, so "/cache-other" is not inside "/cache".
    const fs::path relative = file.lexically_relative(folder);
    // An empty result means no relative path exists, "." is the folder itself, and an empty
    // filename is a path ending in a separator. None of these names a file in the folder.
    return !relative.empty() && *relative.begin() != ".." && relative != "." && !relative.filename().empty();
}

void SongListItem::Awake()
{
    if (!SongCoverText)
        SongCoverText = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::ASTC_6x6, false);
}

void SongListItem::ScrollCellIndex(int idx)
{
    SongsProvider* songs = SongsProvider::s_instance;
    if (!songs) return;
    try {
        // Bounds are checked before indexing; a bad row throws to the handler below, which logs it
        // and leaves the cell showing its former song.
        const auto& list = songs->FilterList();
        if (idx < 0 || idx >= static_cast<int>(list.size())) throw std::out_of_range("row outside the song list");
        std::shared_ptr<Chart> row = list[static_cast<std::size_t>(idx)];
        // A refill with the same song stops here, so the loaded cover stays and a running cover
        // wait is not started again.
        if (!resultOrvexFileName.empty() && resultOrvexFileName == row->LeaderboardHash) return;
        data = row;
        const std::optional<std::string> coverKey = OrvexsFinder::GetNameCacheKey(row->Author + "-" + row->Name);
        Init(row->Name, row->Author, row->Beatmapper, idx, row->DisplayAsSoon, IsExperience(*row));
        // Admin-only songs with a cached texture show it at once. Others show the preloader and
        // start the wait that LateUpdate counts, beginning from zero so that time spent on the
        // former song does not count.
        if (coverKey && row->IsAdminOnly) {
            Show(CoverImagePreloader, false);
            if (CoverImageRaw) CoverImageRaw->gameObject()->SetActive(true);
            CanCheckForImage = false;
            if (CoverImageRaw) CoverImageRaw->setTexture(OrvexsFinder::GetTextureFromCache(*coverKey));
        } else {
            Show(CoverImagePreloader, true);
            if (CoverImageRaw) CoverImageRaw->gameObject()->SetActive(false);
            CanCheckForImage = true;
            lastImageCheck = 0.0f;
        }
        // Set last: if a step above throws, the hash still names the former song and the next fill
        // is not skipped as already done.
        resultOrvexFileName = row->LeaderboardHash;
    } catch (const std::exception& e) {
        engine::Log::Error(std::to_string(idx) + " was not found. " + e.what());
    }
}

void SongListItem::Init(const std::string& name, const std::string& artist, const std::string& mapper, int index,
                        bool isSoon, bool isExp)
{
    resultName = name;
    searchIndex = index;
    if (resutlLabel) resutlLabel->setText(LabelText(name, artist, mapper, false));
    if (resutlLabelHover) resutlLabelHover->setText(LabelText(name, artist, mapper, true));
    // The listener captures this cell, so its token is kept for removal here and in OnDestroy. A
    // token of 0 means none is registered.
    if (interactable) {
        // One listener however often the cell is refilled.
        if (m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
        m_useToken = interactable->InteractableObjectUsed.Add(
            [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnUseAction(); });
    }
    Show(soonRibbon, isSoon);
    // The soon ribbon wins: a song that is both soon and an experience shows only that one.
    Show(expRibbon, isExp && !isSoon);
}

void SongListItem::OnUseAction()
{
    if (SongsProvider* songs = SongsProvider::s_instance) songs->OnItemClicked(searchIndex);
}

void SongListItem::OnTouch()
{
    isBeignTouched = true;
    ShowHover(true);
}

// Hides the highlight even on the chosen song; LateUpdate brings it back once the touch flag is
// clear.
void SongListItem::OnUntouch()
{
    isBeignTouched = false;
    ShowHover(false);
}

void SongListItem::ShowHover(bool shown)
{
    Show(hoverObject, shown);
    // The plain label is switched only when a highlight object exists to replace it; otherwise it
    // stays visible. Equal values mean the label is in the wrong state, so a settled cell changes
    // nothing.
    if (resutlLabel && hoverObject && resutlLabel->enabled() == shown) resutlLabel->SetEnabled(!shown);
}

void SongListItem::LateUpdate()
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    const Game_Track_Kelvo* record = menu ? menu->selectedGameTrack : nullptr;
    // Until a song is selected and this cell has been filled, nothing below runs, and that
    // includes the cover wait.
    if (!record || resultOrvexFileName.empty()) return;
    const bool chosen = resultOrvexFileName == record->LeaderboardHash;
    if (interactable) {
        // Only the chosen song's cell can be switched off, and only while using it again would
        // have no effect. Opening the practice panel, for example, makes it usable again.
        const bool usable = !(chosen && UseChangesNothing(*menu));
        if (interactable->enabled() != usable) interactable->SetEnabled(usable);
    }
    if (!isBeignTouched && hoverObject) ShowHover(chosen);
    if (!CanCheckForImage) return;
    // The test comes before the addition, so the load falls in a later frame than the one that
    // completes the wait. With frames of 0.25 s the sum is 1.0 after the fourth, and the fifth
    // loads.
    if (lastImageCheck >= LOAD_IMAGE_WAIT) {
        lastImageCheck = 0.0f;
        // Cleared before the load, so a cover that is missing or unreadable is not tried again
        // each frame; a fill with another song sets it again.
        CanCheckForImage = false;
        LoadCover();
    }
    lastImageCheck += engine::Time::smoothDeltaTime();
}

bool SongListItem::UseChangesNothing(const SongSelectionManager& menu)
{
    // Choosing the song again closes what stands over the song's own keys
    // (practice, pack information, the search keyboard, the playlist's edit
    // keys, the experience prompt, the spiral tutorial): with none of them
    // showing, the panel already shows what the use would show.
    const auto shown = [](const engine::GameObject* object) { return object && object->activeSelf(); };
    // Panels or a playlist controller that are null count as not showing.
    const PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
    return !shown(menu.practicePanel) && !shown(menu.packInfoPanel) && !shown(menu.ExperiencePrePlayPanel) &&
           !shown(menu.spiralTutorialPanel) && !menu.isSearchKeyboardOpen &&
           !(playlists && playlists->editControlsShown);
}

void SongListItem::LoadCover()
{
    Show(CoverImagePreloader, false);
    if (!CoverImageRaw) return;
    CoverImageRaw->gameObject()->SetActive(true);
    if (!SongCoverText)
        SongCoverText = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::ASTC_6x6, false);
    // The former texture is taken off first, so each early return below leaves the image without a
    // cover instead of with another song's.
    CoverImageRaw->setTexture(nullptr);
    const OrvexsFinder* finder = OrvexsFinder::s_instance;
    const std::string uri = data ? data->ImageURI : std::string();
    std::error_code ec;
    // Only the library's own covers: a chart may name any path.
    if (!finder || !CoverPathInside(uri, finder->ImagesCachePath) || !fs::is_regular_file(uri, ec)) return;
    auto bytes = engine::files::readBytes(uri);
    // Counted before the result is checked, so failed reads are included.
    ++coverReads;
    if (!bytes.ok()) return;
    binaryImageData.assign(bytes.value().begin(), bytes.value().end());
    // The cell's one texture is reused for each cover and goes on the image only if the bytes
    // decode.
    if (SongCoverText->LoadImage(binaryImageData)) CoverImageRaw->setTexture(SongCoverText);
}

void SongListItem::OnDestroy()
{
    // The image lets go of the texture before the cell drops its own reference.
    if (CoverImageRaw) CoverImageRaw->setTexture(nullptr);
    SongCoverText.reset();
    binaryImageData.clear();
    data.reset();
    if (interactable && m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
}

// --- pack cells -----------------------------------------------------------------------

std::int64_t LocalNowTicks()
{
    using namespace std::chrono;
    // Nanoseconds divided by 100 are ticks, so one second gives 10,000,000. The constant added
    // below is the tick count from year 1 to 1970, which puts the result on the same scale as the
    // cut-off.
    const auto since1970 = duration_cast<nanoseconds>(engine::Time::LocalNow().time_since_epoch()).count() / 100;
    return since1970 + 621355968000000000LL;
}

// Returns true only when the pack earned its ribbon and the row was written back; otherwise the
// provider's list is untouched. Both pack cells hide their ribbon before calling this.
bool ApplyNewPackRule(int row)
{
    PacksProvider* packs = PacksProvider::s_instance;
    if (!packs || row < 0 || row >= static_cast<int>(packs->PackList().size())) return false;
    // A copy, edited and then stored whole through SetPackAt.
    PackModel pack = packs->PackList()[static_cast<std::size_t>(row)];
    if (!pack.doNewCheck) return false;
    // A release date of 0 means none is given, and the present time stands in for it. A date equal
    // to the cut-off no longer counts as new.
    const std::int64_t date = pack.releaseDate != 0 ? pack.releaseDate : LocalNowTicks();
    if (date >= NEW_PACK_CUTOFF_TICKS) return false;
    pack.IsNewRibbonShow = true;
    pack.releaseDate = date;
    packs->SetPackAt(row, pack);
    return true;
}

std::string PackListItem::PackName(const std::string& name) { return ReplaceLineBreaks(name); }

bool PackListItem::IsCurrent() const
{
    PacksProvider* packs = PacksProvider::s_instance;
    return packs && packs->CurrentPack() == itemIndex;
}

void PackListItem::ScrollCellIndex(int idx)
{
    PacksProvider* packs = PacksProvider::s_instance;
    if (!packs || idx < 0 || idx >= static_cast<int>(packs->PackList().size())) return;
    const PackModel& pack = packs->PackList()[static_cast<std::size_t>(idx)];
    if (itemImage) itemImage->setSprite(pack.iconImage);
    if (nameField) nameField->setText(PackName(pack.name));
    itemIndex = idx;
    // A recycled cell may still show the ribbon of its former pack. The pack reference above is
    // not used after the rule runs, since the rule may replace that row.
    Show(newRibbon, false);
    if (ApplyNewPackRule(idx)) Show(newRibbon, true);
    if (interactable) {
        if (m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
        m_useToken = interactable->InteractableObjectUsed.Add(
            [this](engine::Interactable&, const engine::InteractableEventArgs&) { OnUseAction(); });
    }
}

void PackListItem::OnUseAction()
{
    if (PacksProvider* packs = PacksProvider::s_instance) packs->OnItemClicked(itemIndex);
}

void PackListItem::OnTouch()
{
    isBeignTouched = true;
    Show(hoverObject, true);
    if (labelAnimator && labelAnimator->currentStateName() == "Normal") labelAnimator->SetTrigger("Hover");
}

void PackListItem::OnUntouch()
{
    // Under the pack filter the current pack keeps its highlighted label when the pointer leaves.
    if (FilterIsPack() && PacksProvider::s_instance && !IsCurrent() && labelAnimator) labelAnimator->Play("Normal");
    isBeignTouched = false;
    Show(hoverObject, false);
}

void PackListItem::LateUpdate()
{
    // While touched, the look belongs to OnTouch. After that, only the current pack under the pack
    // filter stays highlighted; the state names are compared first so that an animation is not
    // restarted each frame.
    if (isBeignTouched) return;
    if (FilterIsPack()) {
        if (!PacksProvider::s_instance) return;
        if (IsCurrent()) {
            Show(hoverObject, true);
            if (labelAnimator && labelAnimator->currentStateName() != "Hover") labelAnimator->Play("Hover");
            return;
        }
    }
    if (labelAnimator && labelAnimator->currentStateName() != "Normal") labelAnimator->Play("Normal");
    Show(hoverObject, false);
}

void PackListItem::OnDestroy()
{
    if (interactable && m_useToken) interactable->InteractableObjectUsed.Remove(m_useToken);
}

// The same word serves as state name and trigger name, so a cell already in the state is not
// triggered again.
void PackListItem2::Trigger(const char* state)
{
    if (animator && animator->currentStateName() != state) animator->SetTrigger(state);
}

// Marks the data stale and holds LateUpdate off. The animation then calls SetItemData through its
// refresh event and clears IsScrolling through its completion event.
void PackListItem2::StartScrolling()
{
    IsScrolling = true;
    itemNeedRefresh = true;
    Trigger("Scrolling");
}

void PackListItem2::SetItemData()
{
    PacksProvider* packs = PacksProvider::s_instance;
    // An index outside the list returns before the refresh flag is cleared, so the refresh stays
    // due until a valid index arrives.
    if (!packs || itemIndex < 0 || itemIndex >= static_cast<int>(packs->PackList().size()) || !itemNeedRefresh) return;
    itemNeedRefresh = false;
    const PackModel& pack = packs->PackList()[static_cast<std::size_t>(itemIndex)];
    if (bgField) bgField->sprite = pack.iconImage;
    if (nameField) nameField->setText(PackListItem::PackName(pack.name));
    IsNewCheck();
}

void PackListItem2::IsNewCheck()
{
    // Without a provider the flag stays unset, so a later refresh can still make the check.
    if (showNewRibbonCheck || !PacksProvider::s_instance) return;
    showNewRibbonCheck = true;
    Show(newRibbon, false);
    if (ApplyNewPackRule(itemIndex)) Show(newRibbon, true);
}

void PackListItem2::OnUseAction()
{
    // A row past the list would make a pack current that the song list cannot show.
    PacksProvider* packs = PacksProvider::s_instance;
    if (packs && itemIndex >= 0 && itemIndex < static_cast<int>(packs->PackList().size()))
        packs->OnItemClicked(itemIndex);
}

void PackListItem2::OnEnabled()
{
    if (animator) animator->SetTrigger("Normal");
}

void PackListItem2::OnTouch()
{
    isBeignTouched = true;
    if (animator && animator->currentStateName() == "Normal") animator->SetTrigger("Hover");
}

void PackListItem2::OnUntouch()
{
    PacksProvider* packs = PacksProvider::s_instance;
    if (FilterIsPack() && packs && packs->CurrentPack() != itemIndex && animator) animator->SetTrigger("Normal");
    isBeignTouched = false;
}

// Under the pack filter the current pack is lit and the others are normal. Under other filters the
// current pack's cell keeps the state it has.
void PackListItem2::LateUpdate()
{
    if (isBeignTouched || IsScrolling) return;
    PacksProvider* packs = PacksProvider::s_instance;
    if (!packs) return;
    const bool current = packs->CurrentPack() == itemIndex;
    if (FilterIsPack())
        Trigger(current ? "Hover" : "Normal");
    else if (!current)
        Trigger("Normal");
}

}  // namespace orvex::Util::View

ENGINE_COMPONENT(orvex::Util::View::PackListItem);
ENGINE_COMPONENT(orvex::Util::View::PackListItem2);
ENGINE_COMPONENT(orvex::Util::View::SongListItem);
