/*
 * Moves a pointer over canvases and colliders and checks what it hits, which events follow and how
 * buttons react. Point, from the UiTest base, aims pointer 0 at a canvas point with the button
 * down or up and returns the event data; successive calls form a gesture, so their order matters.
 * Probe writes the events it gets to a log shared by several objects, which makes the order
 * between objects visible too. Hits are decided by sibling order, sorting order, distance, canvas
 * groups and colliders.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

using uitest::UiTest;

// Records every pointer event it gets, as "name.Event".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler,
              public IScrollHandler {
public:
    // The log belongs to the test and is not copied; it has to outlive the probe.
    explicit Probe(std::vector<std::string>* log) : m_log(log) {}
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }
    // Notes the vertical scroll as a whole number; a fraction is cut off, so 3 reads "Scroll3".
    void OnScroll(PointerEventData& e) override { Note("Scroll" + std::to_string(static_cast<int>(e.scrollDelta.y))); }

private:
    // The object's name comes first, so probes sharing a log can be told apart.
    void Note(const std::string& what) { m_log->push_back(name() + "." + what); }
    std::vector<std::string>* m_log;
};

using Lines = std::vector<std::string>;

TEST_F(UiTest, RayHitsTheFrontmostRaycastTargetInsideItsRect)
{
    GameObject* back = Widget("back", 0, 0, {2, 2});
    back->AddComponent<Image>();
    GameObject* front = Widget("front", 0.5f, 0.5f, {1, 1});  // later sibling: drawn on top
    front->AddComponent<Image>();
    // Covers the whole canvas and is the last sibling, so it would win everywhere if it took
    // raycasts.
    GameObject* ghost = Widget("ghost", 0, 0, {4, 4});
    ghost->AddComponent<Image>()->raycastTarget = false;

    struct Case {
        float x, y;
        const char* hit;
    };
    // `front` covers 0 to 1 in both directions and `back` covers -1 to 1. The third point lies on
    // the ghost alone, so it hits nothing; the last is just inside the back's corner.
    const Case cases[] = {
        {0.7f, 0.7f, "front"}, {-0.5f, -0.5f, "back"}, {1.5f, 1.5f, nullptr}, {0.99f, -0.99f, "back"}};
    for (const Case& c : cases) {
        GameObject* over = Point(c.x, c.y, false).pointerCurrentRaycast.gameObject.get();
        if (c.hit) {
            ASSERT_NE(over, nullptr) << c.x << "," << c.y;
            EXPECT_EQ(over->name(), c.hit);
        } else {
            EXPECT_EQ(over, nullptr);
        }
    }
    const RaycastResult& r = Point(0.7f, 0.7f, false).pointerCurrentRaycast;
    // The hit lies on the canvas plane at z = 2, straight behind the point aimed at.
    EXPECT_NEAR(r.worldPosition.z, 2.0f, 1e-5f);
    EXPECT_NEAR(r.worldPosition.x, 0.7f, 1e-5f);

    front->SetActive(false);
    EXPECT_EQ(Point(0.7f, 0.7f, false).pointerCurrentRaycast.gameObject.get(), back);
    canvasObject->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // facing away: not hit
    EXPECT_EQ(Point(0.0f, 0.0f, false).pointerCurrentRaycast.gameObject.get(), nullptr);
}

TEST_F(UiTest, NearerCanvasWinsAndSortingOrderBeatsDistance)
{
    Widget("far", 0, 0)->AddComponent<Image>();
    GameObject* nearCanvas = GameObject::Create("Near");
    // One unit closer than the fixture's canvas, which stands at z = 2.
    nearCanvas->transform()->SetPosition({0, 0, 1});
    auto* c2 = nearCanvas->AddComponent<Canvas>();
    RectTransform::Of(nearCanvas)->sizeDelta = {4, 4};
    nearCanvas->AddComponent<GraphicRaycaster>();
    Widget("near", 0, 0, {1, 1}, nearCanvas)->AddComponent<Image>();

    EXPECT_EQ(Point(0.1f, 0.1f, false).pointerCurrentRaycast.gameObject->name(), "near");
    // A higher sorting order wins over the shorter distance. Once both canvases have 5, distance
    // decides again.
    canvas->sortingOrder = 5;
    EXPECT_EQ(Point(0.1f, 0.1f, false).pointerCurrentRaycast.gameObject->name(), "far");
    c2->sortingOrder = 5;
    EXPECT_EQ(Point(0.1f, 0.1f, false).pointerCurrentRaycast.gameObject->name(), "near");
}

TEST_F(UiTest, PointerEventsFollowTheRayAndAClickNeedsDownAndUpOnTheSameObject)
{
    // Both probes write to the same list, so the expected lines also fix the order between a and
    // b.
    Lines log;
    for (auto [name, x] : {std::pair{"a", -1.0f}, std::pair{"b", 1.0f}}) {
        GameObject* w = Widget(name, x, 0);
        w->AddComponent<Image>();
        w->AddComponent<Probe>(&log);
    }
    Point(-1, 0, false);
    Point(-1, 0, true);
    // Down and up on the same object give a click, which comes after the Up.
    Point(-1, 0, false);
    EXPECT_EQ(log, (Lines{"a.Enter", "a.Down", "a.Up", "a.Click"}));
    log.clear();

    // Down on a, dragged over to b, released there: a drag and a drop, no click.
    Point(-1, 0, true);
    Point(1, 0, true);
    Point(1, 0, false);
    // There is no Enter for a because the pointer is still over it from before. Up goes to the
    // object that was pressed, Drop to the one under the pointer, and the drop comes before the
    // end of the drag.
    EXPECT_EQ(log, (Lines{"a.Down", "a.Exit", "b.Enter", "a.BeginDrag", "a.Drag", "a.Up", "b.Drop", "a.EndDrag"}));
    log.clear();

    // A move within the drag threshold is no drag; the laser going off ends the press without a click.
    Point(1, 0, true);
    Point(1.001f, 0, true);
    // Releasing the pointer ends the press with Up and then leaves the object, so the scroll below
    // has to enter b again.
    module->ReleasePointer(0);
    EXPECT_EQ(log, (Lines{"b.Down", "b.Up", "b.Exit"}));
    log.clear();

    module->UpdatePointer(0, At(1, 0), false, {0, 3});
    EXPECT_EQ(log, (Lines{"b.Enter", "b.Scroll3"}));
}

TEST_F(UiTest, EventsBubbleToTheFirstHandlerUpTheHierarchy)
{
    Lines log;
    GameObject* panel = Widget("panel", 0, 0, {2, 2});
    panel->AddComponent<Probe>(&log);
    // The panel has no graphic of its own, so the pointer can hit just the icon. The events climb
    // from there to the first object that handles them.
    GameObject* icon = Widget("icon", 0, 0, {1, 1}, panel);
    icon->AddComponent<Image>();  // hit, but handles nothing itself
    Point(0, 0, false);
    Point(0, 0, true);
    Point(0, 0, false);
    EXPECT_EQ(log, (Lines{"panel.Enter", "panel.Down", "panel.Up", "panel.Click"}));
}

TEST_F(UiTest, ButtonStatesAndClicksFromARay)
{
    GameObject* okObject = Widget("ok", -1, 0);
    okObject->AddComponent<Image>();
    auto* ok = okObject->AddComponent<Button>();
    GameObject* cancelObject = Widget("cancel", 1, 0);
    cancelObject->AddComponent<Image>();
    auto* cancel = cancelObject->AddComponent<Button>();
    int okClicks = 0, cancelClicks = 0;
    ok->onClick.AddListener([&] { ++okClicks; });
    cancel->onClick.AddListener([&] { ++cancelClicks; });

    EXPECT_EQ(ok->currentSelectionState(), SelectionState::Normal);
    Point(-1, 0, false);
    EXPECT_EQ(ok->currentSelectionState(), SelectionState::Highlighted);
    Point(-1, 0, true);
    EXPECT_EQ(ok->currentSelectionState(), SelectionState::Pressed);
    // The state also shows in the tint of the target graphic, not just in the button's own state.
    EXPECT_EQ(ok->targetGraphic->canvasRendererColor(), ok->colors.pressedColor);
    Point(-1, 0, false);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(ok->currentSelectionState(), SelectionState::Selected);  // a clicked button keeps the selection
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), okObject);

    // Down on ok, up on cancel: neither clicks.
    Point(-1, 0, true);
    // The pointer jumps and lets go in a single step. Cancel is hovered, so it is highlighted, but
    // it was not pressed and gets no click.
    Point(1, 0, false);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);
    EXPECT_EQ(cancel->currentSelectionState(), SelectionState::Highlighted);

    // Pressing cancel moves the selection there.
    Point(1, 0, true);
    Point(1, 0, false);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(ok->currentSelectionState(), SelectionState::Normal);

    // Disabling the selected button also clears the selection, and the press that follows must not
    // count as a click.
    cancel->setInteractable(false);
    EXPECT_EQ(cancel->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    Point(1, 0, true);
    Point(1, 0, false);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(UiTest, ButtonAnimationTransitionFiresStateTriggers)
{
    GameObject* go = Widget("key", 0, 0);
    go->AddComponent<Image>();
    auto* animator = go->AddComponent<Animator>();
    for (const char* s : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        animator->stateMachine().AddState(s);
        // The empty source lets a transition start from whichever state is current: no transition
        // here names Highlighted as its source, yet the animator goes from there to Pressed. State
        // and trigger share a name.
        animator->stateMachine().AddTransition("", s, s);
    }
    auto* button = go->AddComponent<Button>();
    button->transition = SelectableTransition::Animation;
    Point(0, 0, false);
    EXPECT_EQ(animator->currentStateName(), "Highlighted");
    Point(0, 0, true);
    EXPECT_EQ(animator->currentStateName(), "Pressed");
    // The trigger fires within this call; no frame has to pass before the state changes.
    button->setInteractable(false);
    EXPECT_EQ(animator->currentStateName(), "Disabled");
}

TEST_F(UiTest, CanvasGroupsAreInheritedUntilOneIgnoresItsParents)
{
    // Three levels: the panel with the outer group, the row with the inner group, then the key,
    // which has none of its own.
    GameObject* panel = Widget("panel", 0, 0, {4, 4});
    auto* outer = panel->AddComponent<CanvasGroup>();
    GameObject* row = Widget("row", 0, 0, {4, 2}, panel);
    auto* inner = row->AddComponent<CanvasGroup>();
    GameObject* keyObject = Widget("key", 0, 0, {1, 1}, row);
    keyObject->AddComponent<Image>();
    auto* key = keyObject->AddComponent<Button>();
    int clicks = 0;
    key->onClick.AddListener([&] { ++clicks; });

    struct Case {
        bool outerInteractable, outerBlocks, innerIgnoresParents;
        bool interactable, hit;
    };
    // Interactability and blocking are separate: the second case is hit but does not click, while
    // the third could click but is not hit. In the last, both outer flags are off and have no
    // effect.
    const Case cases[] = {
        {true, true, false, true, true},
        {false, true, false, false, true},  // not interactable, still hit (and blocks what is behind)
        {true, false, false, true, false},  // raycasts pass through
        {false, false, true, true, true},   // the inner group cuts the outer one off
    };
    for (const Case& c : cases) {
        outer->interactable = c.outerInteractable;
        outer->blocksRaycasts = c.outerBlocks;
        inner->ignoreParentGroups = c.innerIgnoresParents;
        EXPECT_EQ(key->IsInteractable(), c.interactable);
        GameObject* over = Point(0, 0, false).pointerCurrentRaycast.gameObject.get();
        EXPECT_EQ(over == keyObject, c.hit);
        // The clicks add up over the cases, so each case compares with the count before its own
        // press.
        int before = clicks;
        Point(0, 0, true);
        Point(0, 0, false);
        EXPECT_EQ(clicks - before, c.interactable && c.hit ? 1 : 0);
    }
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    inner->ignoreParentGroups = false;
    // The alphas along the chain multiply: 0.5 × 0.5 = 0.25. This needs the inner group to stop
    // ignoring its parents, which the line before sees to.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(keyObject), 0.25f);

    // Interactability that changes through a group shows on the next frame.
    outer->interactable = false;
    // The group does not redraw the key at once; the key picks up the change when the frame runs.
    Frame();
    EXPECT_EQ(key->shownState(), SelectionState::Disabled);
}

TEST_F(UiTest, DestroyedObjectUnderThePointerReadsNull)
{
    GameObject* w = Widget("w", 0, 0);
    w->AddComponent<Image>();
    // Pressed, so that the pointer data refers to the object when it is destroyed.
    Point(0, 0, true);
    Object::Destroy(w);
    // The pointer data is read after a frame, when the destruction has taken effect. Its reference
    // then reads null instead of pointing at a dead object.
    Frame();
    const PointerEventData* data = module->GetPointer(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointerPress.get(), nullptr);
    EXPECT_EQ(Point(0, 0, false).pointerCurrentRaycast.gameObject.get(), nullptr);
}

TEST_F(UiTest, PhysicsRaycasterSendsEventsToCollidersAndTheNearerHitWins)
{
    Lines log;
    GameObject* camObject = GameObject::Create("UI Camera");
    camObject->AddComponent<Camera>();
    camObject->AddComponent<PhysicsRaycaster>();
    GameObject* panel = Widget("panel", 0, 0, {2, 2});
    panel->AddComponent<Image>();
    panel->AddComponent<Probe>(&log);
    GameObject* key = GameObject::Create("key");
    key->transform()->SetPosition({0, 0, 1});  // in front of the canvas
    // The box reaches 0.25 to each side of z = 1, so the ray meets its front face at 0.75.
    key->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    key->AddComponent<Probe>(&log);

    EXPECT_EQ(Point(0, 0, false).pointerCurrentRaycast.gameObject.get(), key);
    EXPECT_NEAR(module->GetPointer(0)->pointerCurrentRaycast.worldPosition.z, 0.75f, 1e-4f);
    // 0.8 is outside the box, which ends at 0.25, but still on the panel, which reaches to 1.
    EXPECT_EQ(Point(0.8f, 0, false).pointerCurrentRaycast.gameObject.get(), panel);  // beside the key
    EXPECT_EQ(log, (Lines{"key.Enter", "key.Exit", "panel.Enter"}));

    // At z = 3 the box starts at 2.75, beyond the canvas at 2, so now the panel is the nearer hit.
    key->transform()->SetPosition({0, 0, 3});  // behind the canvas now
    EXPECT_EQ(Point(0, 0, false).pointerCurrentRaycast.gameObject.get(), panel);
}

}  // namespace
}  // namespace engine
