// The navigation helpers: the tab bar's kept focus, the short paged list, the
// recycling list's refresher, the desktop Tab key and the how-to-play panel.
#include "ui/widgets/HowToPlayController.h"
#include "ui/widgets/LoopScrollRefresher.h"
#include "ui/widgets/NavBarHelper.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/UITabNavigator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/Input.h"
#include "engine/vr/Interactable.h"
#include "ui/widgets/NavBarButtonHelper.h"

namespace orvex {

namespace {

// Gives null both for a null animator and for a key without the helper, so callers need one test.
NavBarButtonHelper* HelperOf(const engine::Animator* animator)
{
    return animator ? animator->gameObject()->GetComponent<NavBarButtonHelper>() : nullptr;
}

}  // namespace

// --- NavBarHelper ---

void NavBarHelper::Awake() { SetButtonListeners(); }

void NavBarHelper::CollectKeys()
{
    // Set before the wrapper is checked, so a bar without one counts as collected and SetFocus
    // does not search again.
    m_collected = true;
    buttonAnimators.clear();
    if (!multiButtonWrapperGameObject) return;
    for (engine::Animator* animator : multiButtonWrapperGameObject->GetComponentsInChildren<engine::Animator>(true))
        if (animator->gameObject() != multiButtonWrapperGameObject) buttonAnimators.emplace_back(animator);
}

void NavBarHelper::SetButtonListeners()
{
    CollectKeys();
    for (const auto& handle : buttonAnimators) {
        // The handles were filled just above, so this loop does without the null test that the
        // later ones make.
        engine::Animator* animator = handle.get();
        // A key is used through its interactable, as the laser uses every key of the menus.
        auto* key = animator->gameObject()->GetComponent<engine::Interactable>();
        if (!key) continue;
        // The callback holds handles and tests both, so a use that comes after the bar or the
        // key's animator is gone does nothing.
        engine::Handle<NavBarHelper> self(this);
        engine::Handle<engine::Animator> target(animator);
        auto token = key->InteractableObjectUsed.Add(
            [self, target](engine::Interactable&, const engine::InteractableEventArgs&) {
                if (self && target) self->SetFocus(target.get());
            });
        // The token is kept beside its key because OnDestroy has no other way to name this lambda
        // when it unsubscribes.
        m_listeners.push_back({engine::Handle<engine::Interactable>(key), token});
    }
}

void NavBarHelper::SetFocus(engine::Animator* animator)
{
    // Lets the bar be given a focus before its Awake has collected the keys.
    if (!m_collected) CollectKeys();
    // Focus is released before it is given. With A focussed and B chosen out of A, B and C, A is
    // unfocussed, C is left alone as it holds no focus, and B is focussed last.
    for (const auto& handle : buttonAnimators) {
        engine::Animator* other = handle.get();
        if (!other || other == animator) continue;
        if (NavBarButtonHelper* helper = HelperOf(other); helper && helper->Focussed()) helper->Unfocus();
    }
    // A null animator matches no key, so the loop has asked each focussed key to let go and
    // nothing is focussed here.
    if (NavBarButtonHelper* helper = HelperOf(animator); helper && helper->maintainFocus) helper->Focus();
}

void NavBarHelper::OnDisable()
{
    for (const auto& handle : buttonAnimators)
        if (engine::Animator* animator = handle.get()) animator->SetTrigger(NavBarButtonHelper::NORMAL);
}

void NavBarHelper::OnDestroy()
{
    // A key may be gone before the bar; its handle is then null and there is nothing to remove.
    for (const Listener& listener : m_listeners)
        if (engine::Interactable* key = listener.key.get()) key->InteractableObjectUsed.Remove(listener.token);
    m_listeners.clear();
}

// --- ScrollList ---

void ScrollList::Awake()
{
    itemsPositions.clear();
    for (engine::GameObject* item : Items) {
        // A null item gets an entry too, so that itemsPositions[i] keeps belonging to Items[i].
        itemsPositions.push_back(item ? item->transform()->localPosition() : engine::Vector3());
        if (item) item->SetActive(false);
    }
}

void ScrollList::OnEnable() { RefreshList(); }

void ScrollList::RefreshList()
{
    if (Items.empty()) return;
    ClearList();
    // currentIndex is the first item of the page, and the last page may be short: with 5 items, 2
    // visible and currentIndex 4, only item 4 is shown.
    for (int i = currentIndex; i < currentIndex + NumVisible && i < Count(); ++i) DisplayItem(i);
}

void ScrollList::ClearList()
{
    for (engine::GameObject* item : Items)
        if (item) item->SetActive(false);
}

void ScrollList::DisplayItem(int index)
{
    if (index < 0 || index >= Count() || !Items[index]) return;
    // Items added after the list woke have no recorded place: they keep their own.
    const engine::Vector3 recorded = index < static_cast<int>(itemsPositions.size())
                                         ? itemsPositions[index]
                                         : Items[index]->transform()->localPosition();
    // The row within the page: with 2 visible and a YOffset of -1.2, item 2 gets slot 0 and y 0,
    // item 3 gets slot 1 and y -1.2. Recorded x and z are kept. The test on NumVisible avoids a
    // remainder by zero.
    const int slot = NumVisible > 0 ? index % NumVisible : 0;
    Items[index]->transform()->SetLocalPosition(
        engine::Vector3(recorded.x, YOffset * static_cast<float>(slot), recorded.z));
    Items[index]->SetActive(true);
}

void ScrollList::ScrollDown()
{
    // Stops once the page shown reaches the end: with 5 items and 2 visible the index goes 0, 2,
    // 4, and then 2 >= 5 - 4 returns.
    if (NumVisible >= Count() - currentIndex) return;
    currentIndex = std::min(Count() - 1, currentIndex + NumVisible);
    RefreshList();
}

void ScrollList::ScrollUp()
{
    if (currentIndex <= 0) return;
    // Stops at the first item when less than a page lies above: from index 1 with 2 visible it
    // goes to 0, not -1.
    currentIndex = std::max(0, currentIndex - NumVisible);
    RefreshList();
}

void ScrollList::LateUpdate()
{
    if (Items.empty()) return;
    // The opposite of the test that ends ScrollDown, so the key shows just when a press would move
    // the list.
    const bool more = NumVisible < Count() - currentIndex;
    if (DownButton && DownButton->activeSelf() != more) DownButton->SetActive(more);
    const bool earlier = currentIndex > 0;
    if (UpButton && UpButton->activeSelf() != earlier) UpButton->SetActive(earlier);
}

// --- LoopScrollRefresher ---

void LoopScrollRefresher::OnEnable()
{
    if (!RefreshListOnEnabled) return;
    // Cleared before the refresh, and also without a target, so later enablings do nothing until
    // it is set again.
    RefreshListOnEnabled = false;
    if (targetScrollListObject) targetScrollListObject->RefreshCells();
}

// --- UITabNavigator ---

void UITabNavigator::Start()
{
    _orderedSelectables.clear();
    for (engine::Selectable* selectable : GetComponentsInChildren<engine::Selectable>(true)) {
        // Judged once, here: an element that becomes interactable later is not added by this
        // class.
        if (!selectable->IsInteractable()) continue;
        const engine::Vector3 at = selectable->transform()->position();
        // Before the first element that reads later: lower down, or level and further right.
        auto place = _orderedSelectables.begin();
        for (; place != _orderedSelectables.end(); ++place) {
            const engine::Vector3 other = (*place)->transform()->position();
            // With A at (0, 2) and B at (0, 1) listed, a new element at (1, 2) passes A, which is
            // level but further left, and stops at B, giving A, new, B. Elements are level only
            // when their y is exactly equal.
            if (other.y < at.y || (other.y == at.y && other.x > at.x)) break;
        }
        _orderedSelectables.insert(place, engine::Handle<engine::Selectable>(selectable));
    }
}

int UITabNavigator::IndexOf(const engine::GameObject* selected) const
{
    // An element that is gone leaves a null handle, which is skipped but still holds its index.
    for (std::size_t i = 0; i < _orderedSelectables.size(); ++i)
        if (_orderedSelectables[i] && _orderedSelectables[i]->gameObject() == selected) return static_cast<int>(i);
    return -1;
}

void UITabNavigator::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || _orderedSelectables.size() < 2) return;
    auto select = [events](engine::Selectable* selectable) {
        if (selectable) events->SetSelectedGameObject(selectable->gameObject());
    };
    engine::GameObject* selected = events->currentSelectedGameObject();
    // With nothing usable selected, Tab starts at the first element, whether Shift is held or not.
    if (!selected || !selected->activeInHierarchy() || !selected->GetComponent<engine::Selectable>()) {
        select(_orderedSelectables.front().get());
        return;
    }
    const bool back =
        engine::Input::GetKey(engine::KeyCode::LeftShift) || engine::Input::GetKey(engine::KeyCode::RightShift);
    const int index = IndexOf(selected);
    // A selection outside the list goes to the first element either way.
    if (index < 0) {
        select(_orderedSelectables.front().get());
        return;
    }
    const int next = back ? index - 1 : index + 1;
    // With 3 elements, Tab on index 2 gives 3 and Shift+Tab on index 0 gives -1; both leave the
    // selection where it is.
    if (next < 0 || next >= static_cast<int>(_orderedSelectables.size())) return;
    select(_orderedSelectables[next].get());
}

// --- HowToPlayController ---

namespace Utils {

void HowToPlayController::LateUpdate()
{
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        auto* use = tabButtons[i] ? tabButtons[i]->gameObject()->GetComponent<engine::Interactable>() : nullptr;
        // Before the first SetTab currentTab is -1, which matches no key, so all of them can be
        // pressed.
        const bool pressable = static_cast<int>(i) != currentTab;
        if (use && use->enabled() != pressable) use->SetEnabled(pressable);
    }
}

void HowToPlayController::SetTab(int index)
{
    if (index == currentTab) return;
    // Checked before anything is changed, so currentTab and the bar's mark also survive the throw.
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[index])
        throw std::out_of_range("the how-to-play panel has no page " + std::to_string(index));
    currentTab = index;
    // The bar marks the key of the page shown.
    if (navBarHelper && index < static_cast<int>(tabButtons.size())) navBarHelper->SetFocus(tabButtons[index]);
    // Sets every page, not just the old and new ones, so the result does not depend on which pages
    // were active before.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->SetActive(static_cast<int>(i) == currentTab);
}

}  // namespace Utils

}  // namespace orvex

ENGINE_COMPONENT(orvex::NavBarHelper);
ENGINE_COMPONENT(orvex::ScrollList);
ENGINE_COMPONENT(orvex::LoopScrollRefresher);
ENGINE_COMPONENT(orvex::UITabNavigator);
ENGINE_COMPONENT(orvex::Utils::HowToPlayController);
