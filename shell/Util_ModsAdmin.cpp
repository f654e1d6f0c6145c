/*
 * Builds the rows of the mods menu from the host's records and turns a press on a row into loading
 * or unloading that mod. A press reaches the panel through the callback each row stores, carrying
 * the row's index. The panel looks the record up afresh, changes its copy and gives it back with
 * UpdateItemRef. Rows are rebuilt on each scroll, so a row is found again by its object name
 * rather than kept by pointer. The page start, LookupIndex, is a static of the host, not a field
 * of the panel.
 */
#include "shell/Util_ModsAdmin.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"

namespace orvex {

namespace {

// Gives the first text whose object has this exact name, or null; the row code tests each field
// before using it.
engine::Text* childText(engine::GameObject* root, const char* name)
{
    for (auto* t : root->GetComponentsInChildren<engine::Text>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

}  // namespace

// --- row ---

void Util_ModItemInfo::Awake()
{
    m_nameField = childText(gameObject(), "Name");
    m_descField = childText(gameObject(), "Description");
    m_ButtonLabel = childText(gameObject(), "ButtonLabel");
    m_Interactable = gameObject()->GetComponentInChildren<engine::Interactable>(true);
}

void Util_ModItemInfo::SetItemInfo(const std::string& modName, const std::string& modAuthor, const std::string& modDesc,
                                   int modIndex, std::function<void(int, int)> callback)
{
    if (m_nameField) m_nameField->setText(modName + " <size=60%>by " + modAuthor + "</size>");
    if (m_descField) m_descField->setText("<color=white>" + modDesc + "</color>");
    m_itemIndex = modIndex;
    buttonCallback = std::move(callback);
    // Subscribes once per row: a later call replaces the texts, index and callback but adds no
    // second listener, which would toggle the mod twice per press.
    if (m_Interactable && !m_usedSource) {
        m_usedSource = m_Interactable;
        m_usedToken =
            m_Interactable->InteractableObjectUsed.Add([this](engine::Interactable&, const auto&) { OnModAction(); });
    }
}

// The labels stand in the order of the State enum. For CantBeLoaded the description is overwritten
// with the stored error, so SetMountedError must be called first.
void Util_ModItemInfo::SetModState(int state)
{
    m_modState = state;
    static const char* labels[] = {"Activate", "Deactivate", "Loading...", "Can't be loaded"};
    if (m_ButtonLabel && state >= 0 && state <= 3) m_ButtonLabel->setText(labels[state]);
    if (state == CantBeLoaded && m_descField) m_descField->setText("<color=red>" + m_mountedError + "</color>");
}

void Util_ModItemInfo::OnModAction()
{
    if (m_modState == Loading || m_modState == CantBeLoaded) return;
    if (buttonCallback) buttonCallback(m_itemIndex, m_modState);
}

// The listener captures this row, so it has to go with it. The handle gives null if the
// interactable is already gone.
void Util_ModItemInfo::OnDestroy()
{
    if (auto* i = m_usedSource.get()) i->InteractableObjectUsed.Remove(m_usedToken);
}

// --- panel ---

void Util_ModsAdmin::Start()
{
    if (!itemsLoaded) {
        itemsLoaded = true;
        auto* mods = Util_ModFinder::InstalledMods();
        if (!mods || mods->empty()) {
            if (m_NoFoundLayer) m_NoFoundLayer->SetActive(true);
        } else {
            RefreshModList();
        }
    }
    if (m_PreloaderLayer) m_PreloaderLayer->SetActive(false);
}

void Util_ModsAdmin::ClearList()
{
    if (!m_ModWrapper) return;
    auto* t = m_ModWrapper->transform();
    // Runs from the last child down, because unparenting a child shortens the list being walked.
    for (std::size_t i = t->childCount(); i-- > 0;) {
        auto* child = t->GetChild(i)->gameObject();
        // Out of the wrapper now, so rows made in the same frame are the only ones found.
        child->transform()->SetParent(nullptr, false);
        Destroy(child);
    }
}

void Util_ModsAdmin::RefreshModList()
{
    ClearList();
    auto* mods = Util_ModFinder::InstalledMods();
    const int count = mods ? static_cast<int>(mods->size()) : 0;
    // The last page may be short: with 6 mods, 4 rows a page and LookupIndex 4, only rows 4 and 5
    // are made.
    for (int i = Util_ModFinder::LookupIndex; i < Util_ModFinder::LookupIndex + m_maxModToShow && i < count; ++i)
        InstantiateModItem(i);
}

void Util_ModsAdmin::LateUpdate()
{
    auto* mods = Util_ModFinder::InstalledMods();
    const int count = mods ? static_cast<int>(mods->size()) : 0;
    // With 5 mods and 4 rows a page, the down button shows at index 0 (5 > 4) and hides at index 4
    // (1 > 4 fails).
    if (m_DownButton) m_DownButton->SetActive(count - Util_ModFinder::LookupIndex > m_maxModToShow);
    if (m_UpButton) m_UpButton->SetActive(Util_ModFinder::LookupIndex > 0);
}

void Util_ModsAdmin::ScrollDown()
{
    auto* mods = Util_ModFinder::InstalledMods();
    const int count = mods ? static_cast<int>(mods->size()) : 0;
    // The inner min keeps the start on an existing mod; the outer max turns the -1 of an empty
    // list into 0.
    Util_ModFinder::LookupIndex = std::max(0, std::min(count - 1, Util_ModFinder::LookupIndex + m_maxModToShow));
    RefreshModList();
}

void Util_ModsAdmin::ScrollUp()
{
    Util_ModFinder::LookupIndex = std::max(0, Util_ModFinder::LookupIndex - m_maxModToShow);
    RefreshModList();
}

// Adds five rows numbered just past the installed mods, so 3 mods give indices 3 to 7. Rows
// already shown stay.
void Util_ModsAdmin::ModsDemoFill()
{
    auto* mods = Util_ModFinder::InstalledMods();
    const int past = mods ? static_cast<int>(mods->size()) : 0;
    for (int i = 0; i < 5; ++i) InstantiateModItem(past + i);
}

void Util_ModsAdmin::InstantiateModItem(int i)
{
    if (!m_ModItem || !m_ModWrapper) return;
    ModItemHelper record = Util_ModFinder::GetModByIndex(i);
    auto* row = engine::Object::Instantiate(m_ModItem, m_ModWrapper->transform());
    row->transform()->SetLocalRotation(engine::Quaternion::identity);
    row->transform()->SetLocalScale(engine::Vector3::one);
    // The place within the page: index 6 with 4 rows a page gives slot 2, which is 4 units down at
    // the default spacing of 2.
    const int slot = m_maxModToShow > 0 ? i % m_maxModToShow : 0;
    row->transform()->SetLocalPosition(engine::Vector3::down * m_itemsSpace * static_cast<float>(slot));
    // This name is the key by which GetItemInfoByModName finds the row later.
    row->SetName(record.modObjectName);
    auto* info = row->GetComponent<Util_ModItemInfo>();
    if (!info) return;
    if (record.modInfo) {
        info->SetItemInfo(record.modInfo->name, record.modInfo->author, record.modInfo->description, i,
                          [this](int index, int state) { ToggleMod(index, state); });
        // No host means not loaded, so the row offers to load it; a host that isn't loaded is a
        // failed load, and its message becomes the row's text.
        if (!record.loadedHost) {
            info->SetModState(Util_ModItemInfo::Activate);
        } else if (record.loadedHost->IsLoaded()) {
            info->SetModState(Util_ModItemInfo::Deactivate);
        } else {
            info->SetMountedError(record.loadedHost->LoadMessage());
            info->SetModState(Util_ModItemInfo::CantBeLoaded);
        }
    } else {
        info->SetMountedError("Can't be loaded");
        info->SetModState(Util_ModItemInfo::CantBeLoaded);
    }
}

// Expects the object name, as in "[name]", not the plain mod name. Rows already marked for
// destruction are skipped, and the info is null if the row lacks that component.
std::pair<engine::GameObject*, Util_ModItemInfo*> Util_ModsAdmin::GetItemInfoByModName(const std::string& modName) const
{
    if (!m_ModWrapper) return {nullptr, nullptr};
    auto* t = m_ModWrapper->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject();
        if (child->name() == modName && !child->destroyRequested())
            return {child, child->GetComponent<Util_ModItemInfo>()};
    }
    return {nullptr, nullptr};
}

// The state passed by the row is ignored; the host's record decides which way to switch.
void Util_ModsAdmin::ToggleMod(int ModIndex, int /*ModState*/)
{
    ModItemHelper record = Util_ModFinder::GetModByIndex(ModIndex);
    if (!record.modInfo) return;
    if (record.loadedHost && record.loadedHost->IsLoaded()) {
        if (record.loadedHost->IsLoading()) {
            engine::Log::Info("mod is loading");
            return;
        }
        // Instances and their pending hand-over go first: their code lives
        // in the library that closes after them. The record keeps no host, so
        // a refreshed row offers "Activate" again rather than "Can't be loaded".
        auto host = record.loadedHost;
        host->Deactivate();
        record.loadedHost = nullptr;
        Util_ModFinder::UpdateItemRef(record);
        host->Unload();
        if (auto [row, info] = GetItemInfoByModName(record.modObjectName); info)
            info->SetModState(Util_ModItemInfo::Activate);
        if (auto* list = Util_ModFinder::AutoloadModsList()) list->Remove(record.modInfo->name);
        return;
    }
    StartModLoadOperation(record);
}

void Util_ModsAdmin::StartModLoadOperation(const ModItemHelper& modItem) { StartCoroutine(LoadMod(modItem)); }

// Takes the record by value so that the coroutine owns its copy while it is suspended.
engine::Routine Util_ModsAdmin::LoadMod(ModItemHelper record)
{
    if (!record.modInfo) co_return;
    auto op = mods::ModLoadOperation::Start(record.modInfo->folder);
    if (auto [row, info] = GetItemInfoByModName(record.modObjectName); info)
        info->SetModState(Util_ModItemInfo::Loading);
    co_await op;
    // Looked up again because scrolling during the wait may have replaced the row. With the row
    // off the page, a successful load is still recorded and only the label change is skipped.
    auto [row, info] = GetItemInfoByModName(record.modObjectName);
    if (op->success()) {
        record.loadedHost = op->result();
        Util_ModFinder::UpdateItemRef(record);
        if (info) info->SetModState(Util_ModItemInfo::Deactivate);
        if (auto* list = Util_ModFinder::AutoloadModsList()) list->Add(record.modInfo->name);
    } else if (info) {
        info->SetMountedError(op->statusText());
        info->SetModState(Util_ModItemInfo::CantBeLoaded);
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_ModItemInfo);
ENGINE_COMPONENT(orvex::Util_ModsAdmin);
// This component's code is entirely in the header, so it is registered here beside the other two.
ENGINE_COMPONENT(orvex::Util_NoodlesMenu);
