/*
 * Covers a set of small interface components, one or two to a test: descriptions, a clock, system
 * messages, a typewriter label, linked enablers, a loading sphere, a quit panel, a flying text
 * effect and a fitness key. Each test builds its objects in code, assigns the fields a scene would
 * fill, and then advances engine time in fixed steps to see what has changed. Several components
 * read static state such as the language or the connection flag, so a test sets that before the
 * call that reads it.
 */
#include "ui/widgets/CurrentTimeHelper.h"
#include "ui/widgets/DescriptionController.h"
#include "ui/widgets/ExitGameConfirmationPanel.h"
#include "ui/widgets/InverseEnabler.h"
#include "ui/widgets/LoadingOverlay.h"
#include "ui/widgets/OpenYURUI.h"
#include "ui/widgets/TypeSentence.h"
#include "ui/widgets/Util_ForwardEffect.h"
#include "ui/widgets/Util_SystemMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "state/Game_InfoProvider.h"
#include "state/Strings.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>

namespace {

using orvex::Game_InfoProvider;

class SmallComponentsTest : public orvex::testing::GameTest {
protected:
    void TearDown() override
    {
        // The culture is shared static state; without this, a language chosen in one test would
        // carry over into the next.
        orvex::Strings::ResetCulture();
        GameTest::TearDown();
    }
    static engine::Text* Label(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    static void Run(double seconds, double step = 0.02)
    {
        // The 1e-9 absorbs rounding in the running sum: fifty additions of 0.02 may end just under
        // 1.0, and without the slack an extra frame would run.
        for (double t = 0.0; t < seconds - 1e-9; t += step) engine::Runtime::Step(step);
    }
};

TEST_F(SmallComponentsTest, DescriptionsShowTheirTextTheIdOrEmptyAndHoverOnlyOnce)
{
    Game_InfoProvider* info = Game_InfoProvider::Create();
    // The table holds a single key, so the other ids used below have no text of their own.
    info->orvexStrings->Languages["en"] = {{"descSpeed", "Notes come faster"}};
    Game_InfoProvider::SetCurrentLangString("en");
    auto* panel = engine::GameObject::Create("[Description]");
    panel->SetActive(false);
    auto* description =
        engine::GameObject::Create("[Descriptions]")->AddComponent<orvex::Utils::DescriptionController>();
    description->panel = panel;
    description->descriptionField = Label("Field");
    description->animator = panel->AddComponent<engine::Animator>();

    struct Case {
        const char* id;
        const char* shown;
    };
    // Three routes to a text: the id is in the table, the id is missing and is shown itself, or
    // the id is empty and a fixed word stands in.
    for (const Case& c :
         {Case{"descSpeed", "Notes come faster"}, Case{"descNoText", "descNoText"}, Case{"", "Empty"}}) {
        description->ShowDescription(c.id);
        EXPECT_EQ(description->descriptionField->text(), c.shown) << c.id;
    }
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(description->animator->GetTrigger("Hover"));
    // No frame has run to consume the trigger, so it is cleared by hand; otherwise the check after
    // the second call would still see the first one.
    description->animator->ResetTrigger("Hover");
    description->ShowDescription("descSpeed");
    EXPECT_FALSE(description->animator->GetTrigger("Hover")) << "the panel is already in";

    description->DoOutAnimation();
    // Leaving has two stages: after 0.6 s the flag is up but the panel is still active, and by 2.7
    // s in total it is hidden.
    Run(0.6);
    EXPECT_TRUE(description->onOut);
    EXPECT_TRUE(panel->activeSelf());
    Run(2.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SmallComponentsTest, TheClockUsesTwentyFourHoursUnlessTheDeviceCultureHasADayPeriod)
{
    std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*utc, status);
    // An evening hour tells the two formats apart: 19 on a 24-hour clock, 07 with a day period.
    calendar.set(2026, UCAL_DECEMBER, 31, 19, 5, 0);
    const UDate evening = calendar.getTime(status);
    ASSERT_TRUE(U_SUCCESS(status));

    struct Case {
        const char* device;
        const char* pattern;
        const char* text;
    };
    // Only the device locale differs between the cases; the root locale is passed alongside it
    // both times, so the change of pattern comes from the device.
    for (const Case& c : {Case{"de_DE", "HH:mm", "19:05"}, Case{"en_US", "hh:mm tt", "07:05 PM"}}) {
        std::string pattern;
        EXPECT_EQ(orvex::Utils::CurrentTimeHelper::FormatClock(evening, icu::Locale(c.device), icu::Locale::getRoot(),
                                                               *utc, &pattern),
                  c.text)
            << c.device;
        EXPECT_EQ(pattern, c.pattern) << c.device;
    }
}

TEST_F(SmallComponentsTest, BackFromPlayTimeTheClockRefreshesEachSecondFiveTimesThenEachMinute)
{
    auto* clock = engine::GameObject::Create("[Clock]")->AddComponent<orvex::Utils::CurrentTimeHelper>();
    clock->timeField = Label("Time");
    std::vector<double> refreshes;
    // Stands in for the wall clock and notes the engine time of each read, so the number of
    // entries counts refreshes and their differences give the interval. It holds a reference to
    // the local vector, so the clock must not outlive the vector.
    clock->now = [&refreshes] {
        refreshes.push_back(engine::Time::time());
        return 0.0;
    };
    clock->Enable();
    Run(1.0, 0.25);
    ASSERT_EQ(refreshes.size(), 1u) << "the first frame fills the clock";

    clock->TogleTimeDisplay();  // to play time
    Run(0.5, 0.25);
    EXPECT_EQ(refreshes.size(), 1u) << "play time does not read the wall clock";
    clock->TogleTimeDisplay();  // back to the clock
    // Drops the refresh from before the toggles, so that index 0 is the first one after the return
    // to the clock.
    refreshes.clear();
    Run(70.0, 0.25);
    // Five refreshes a second apart take about four seconds and the sixth follows a minute later,
    // near 64 s; the next would be due near 124 s, well past the 70 s run.
    ASSERT_EQ(refreshes.size(), 6u);
    // A refresh can only fall on a frame, so the tolerance is one 0.25 s step and a little more.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(refreshes[i] - refreshes[i - 1], 1.0, 0.26) << i;
    EXPECT_NEAR(refreshes[5] - refreshes[4], 60.0, 0.26);
    EXPECT_FLOAT_EQ(clock->UPDATE_INTERLVAL, 60.0f);

    // The display type is static and outlives the component, so it is read again once the clock is
    // gone. Destroying the clock here also ends its use of the local vector.
    engine::Object::DestroyImmediate(clock->gameObject());
    EXPECT_EQ(Game_InfoProvider::CurrentTimeDisplayType, 0);
}

TEST_F(SmallComponentsTest, ASystemMessageHidesFiveSecondsAfterTheFirstOfTwo)
{
    auto* messages = engine::GameObject::Create("[Messages]")->AddComponent<orvex::Util_SystemMessages>();
    messages->m_mainWrapper = engine::GameObject::Create("[Wrapper]");
    messages->m_title = Label("Title");
    messages->m_message = Label("Message");
    messages->ShowMessage("Connection", "the room closed");
    EXPECT_EQ(messages->m_title->text(), "CONNECTION");
    EXPECT_EQ(messages->m_message->text(), "THE ROOM CLOSED");
    Run(2.0);
    // Comes 2.0 s in and does not restart the countdown: 2.0 + 3.1 = 5.1 s is past the first
    // message's five seconds. A restarted countdown would still have 1.9 s to go.
    messages->ShowMessage("Again", "second");
    Run(3.1);
    EXPECT_FALSE(messages->m_mainWrapper->activeSelf());
    EXPECT_EQ(messages->m_message->text(), "");
}

TEST_F(SmallComponentsTest, TheTypewriterBringsASpaceWithTheNextCharacter)
{
    auto* label = Label("Typed");
    auto* typer = label->gameObject()->AddComponent<orvex::Utils::TypeSentence>();
    typer->tmpText = label;
    typer->sentence = "ab c";
    engine::Runtime::Step(0.02);
    typer->toggleSentence = true;
    std::vector<std::string> seen;
    // Collects each new text once, without its cursor, and stops on the very frame that shows the
    // third; the label can therefore be checked below with the cursor of that step still in place.
    for (int i = 0; i < 200 && seen.size() < 3; ++i) {
        engine::Runtime::Step(0.02);
        std::string text = label->text();
        if (text.empty()) continue;
        // Relies on the cursor being exactly one byte at the end of the text.
        text.pop_back();  // the cursor
        if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
    }
    // No entry "ab " appears, because the space arrives in the same step as the c.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab c"}));
    EXPECT_EQ(label->text(), "ab c0") << "the cursor shows on the third step";
}

TEST_F(SmallComponentsTest, AnInverseEnablerKeepsItsTargetHiddenWhileALinkedOneIsActive)
{
    auto* target = engine::GameObject::Create("[Target]");
    auto* other = engine::GameObject::Create("[Other Enabler]");
    auto* object = engine::GameObject::Create("[Enabler]");
    object->SetActive(false);
    auto* enabler = object->AddComponent<orvex::Utils::InverseEnabler>();
    enabler->target = target;
    enabler->linkedEnablers = {other};
    object->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    // Switching off would normally bring the target back, but the linked object is still active.
    // The enabler is then switched on once more, so that it can be switched off again with the
    // linked object inactive.
    object->SetActive(false);
    EXPECT_FALSE(target->activeSelf()) << "the other enabler still wants it hidden";
    other->SetActive(false);
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(SmallComponentsTest, TheLoadingSphereFadesOnceAndOnlyTowardsANewColour)
{
    auto* sphere = engine::GameObject::Create("[LoadingOverlay]");
    sphere->SetActive(false);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->triangles = {0, 1, 2};
    sphere->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = sphere->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::make_shared<engine::Material>("Standard"));
    auto* overlay = sphere->AddComponent<orvex::LoadingOverlay>();
    sphere->SetActive(true);
    engine::Runtime::Step(0.02);
    auto inside = sphere->GetComponent<engine::MeshFilter>()->mesh();
    // Swapping the first two corners reverses the winding, 0 1 2 to 1 0 2, and the normals flip
    // with it, so the faces are seen from within.
    EXPECT_EQ(inside->triangles, (std::vector<int>{1, 0, 2})) << "turned inside out";
    EXPECT_EQ(inside->normals[0], (engine::Vector3{0, 0, -1}));

    overlay->FadeIn();  // the material is already opaque
    EXPECT_FALSE(overlay->fading);
    overlay->FadeOut();
    EXPECT_TRUE(overlay->fading);
    Run(1.1);
    EXPECT_FALSE(overlay->fading);
    EXPECT_NEAR(overlay->material->color().a, 0.0f, 1e-4f);
}

TEST_F(SmallComponentsTest, TheQuitPanelActsOnlyWhileShownAndTheForwardEffectCleansUp)
{
    auto* panel = engine::GameObject::Create("[Quit]")->AddComponent<orvex::ExitGameConfirmationPanel>();
    panel->ConfirmAction();  // hidden: nothing, and no menu controller to quit through
    panel->Toggle();
    EXPECT_TRUE(panel->Active());
    panel->CancelAction();
    EXPECT_FALSE(panel->Active());

    engine::GameObject::Create("[ForwardEffect]")->AddComponent<orvex::Util_ForwardEffect>();
    // The static call below is not given this component, so it has to exist and have had a frame
    // before the effect is asked for.
    engine::Runtime::Step(0.02);
    auto* parent = engine::GameObject::Create("[Combo]");
    auto* element = engine::GameObject::CreateChild(parent, "Label");
    element->AddComponent<engine::Text>()->setText("x2");
    // The copy is placed beside the original under the same parent, so the child count goes from 1
    // to 2 and back to 1 when the copy is removed.
    orvex::Util_ForwardEffect::DoForwardEffect(element);
    EXPECT_EQ(parent->transform()->childCount(), 2u);
    Run(2.5);
    EXPECT_EQ(parent->transform()->childCount(), 1u) << "the copy goes after its flight";
}

TEST_F(SmallComponentsTest, TheFitnessKeySaysThereIsNoConnectionOnlyWithoutOne)
{
    Game_InfoProvider::Create();
    auto* key = engine::GameObject::Create("[YUR]");
    // Sits on the same object as the fitness key; nothing else links the two, yet touches started
    // here reach the key.
    auto* interactable = key->AddComponent<engine::Interactable>();
    auto* yur = key->AddComponent<orvex::Utils::YUR::OpenYURUI>();
    yur->NoInternetMessage = engine::GameObject::Create("[NoInternet]");
    yur->NoInternetMessage->SetActive(false);
    engine::Runtime::Step(0.02);
    auto* hand = engine::GameObject::Create("RightController");
    for (bool online : {true, false}) {
        // Set before the touch, because the touch decides whether the message shows. The end of
        // the touch must leave it hidden in both cases.
        Game_InfoProvider::HasInternetConection = online;
        interactable->StartTouching(hand);
        EXPECT_EQ(yur->NoInternetMessage->activeSelf(), !online) << online;
        interactable->StopTouching(hand);
        EXPECT_FALSE(yur->NoInternetMessage->activeSelf());
    }
}

}  // namespace
