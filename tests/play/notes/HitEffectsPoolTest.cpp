/*
 * Exercises the pool of note hit effects: how it is filled, which effect a request gets, how
 * effects are coloured, and what happens when the pool is destroyed. Each test builds a pool from
 * small templates through Pool(), which assigns the templates and then calls the static
 * FillStacks. Requests also go through a static method, so the pool component and its static
 * instance pointer have to exist for an effect to be handed out. An effect's active flag is the
 * only record of whether it is in use.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/GameControlManager.h"

#include <gtest/gtest.h>

namespace {

using orvex::Util_NoteHitEffectsStack;

class HitEffectsPoolTest : public ::testing::Test {
protected:
    // The engine is reset on both sides of a test, so no object or static pool carries over into
    // the next one.
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }

    // Both children start green, a colour the test's driver does not use. A child that is still
    // green after filling was therefore left untouched.
    static engine::GameObject* Template(const char* name)
    {
        auto* t = engine::GameObject::CreateTemplate(name);
        for (const char* child : {"spark", "glow"}) {
            auto* c = engine::GameObject::Create(child);
            c->transform()->SetParent(t->transform());
            c->AddComponent<engine::ParticleSystem>()->main.startColor = engine::MinMaxGradient(engine::Color::green);
        }
        return t;
    }
    Util_NoteHitEffectsStack* Pool(orvex::GameControlManager* driver = nullptr)
    {
        auto* pool = engine::GameObject::Create("Effects")->AddComponent<Util_NoteHitEffectsStack>();
        // The driver and all templates must be in place before FillStacks, which makes the copies
        // from them.
        pool->m_gameManager = driver;
        pool->m_channelEffectLeftController = {Template("left")};
        pool->m_channelEffectRightController = {Template("right")};
        pool->m_channelEffectOneHandSpecial = {Template("spc1")};
        pool->m_channelEffectBothHandSpecial = {Template("spc2")};
        pool->m_failEffect = {Template("fail")};
        Util_NoteHitEffectsStack::FillStacks();
        return pool;
    }
};

TEST_F(HitEffectsPoolTest, TenPerKindTheFirstInactiveIsTakenAndAnEleventhGetsNone)
{
    Util_NoteHitEffectsStack* pool = Pool();
    // All five stacks must be filled with inactive objects, since an active one would count as
    // already taken.
    for (auto* stack : {&pool->NormalEffectsLeft, &pool->NormalEffectsRight, &pool->Spc1Effects, &pool->Spc2Effects,
                        &pool->FailEffects})
        for (const auto& slot : *stack) {
            engine::GameObject* e = slot.get();
            ASSERT_NE(e, nullptr);
            EXPECT_FALSE(e->activeSelf());
        }
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* e = Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, false, true);
        ASSERT_EQ(e, pool->NormalEffectsLeft[static_cast<std::size_t>(i)].get());  // first inactive, in order
        // Activating the effect is what marks it as taken, so the next request moves on to the
        // following slot.
        e->SetActive(true);
        taken.push_back(e);
    }
    // With all ten active the request returns null. The pool does not grow or reuse a running
    // effect, so callers must handle null.
    EXPECT_EQ(Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, false, true), nullptr);
    taken[3]->SetActive(false);  // an effect that has played is free again
    EXPECT_EQ(Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, false, true), taken[3]);

    // The flags have an order of precedence. A failed hit wins over everything, then a special
    // note picks its stack by type2, and only a normal note looks at left. Slot 0 is expected each
    // time because only the left stack has been used so far.
    struct Case {
        bool special, type2, failed, left;
        const Util_NoteHitEffectsStack::Stack* stack;
    } cases[] = {{false, false, false, false, &pool->NormalEffectsRight},
                 {true, false, false, true, &pool->Spc1Effects},
                 {true, true, false, false, &pool->Spc2Effects},
                 {true, true, true, true, &pool->FailEffects}};
    for (const Case& c : cases)
        EXPECT_EQ(Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(c.special, c.type2, c.failed, c.left),
                  (*c.stack)[0].get());
}

TEST_F(HitEffectsPoolTest, KindsTakeTheDriversColoursExceptGlowAndTheFailEffect)
{
    // The driver only lends its colours: its object stays inactive.
    auto* driverObject = engine::GameObject::Create("Driver");
    driverObject->SetActive(false);
    auto* driver = driverObject->AddComponent<orvex::GameControlManager>();
    driver->m_defaultIndicatorColorLeft = engine::Color::red;
    driver->m_defaultIndicatorColorRight = engine::Color::blue;
    driver->m_OneHandSpecialIndicatorColor = engine::Color::yellow;
    driver->m_TwoHandSpecialIndicatorColor = engine::Color::cyan;
    Util_NoteHitEffectsStack* pool = Pool(driver);
    // Reads the colour from one named child, since spark and glow of the same effect are treated
    // differently.
    auto colourOf = [](engine::GameObject* effect, const char* child) {
        return effect->transform()
            ->Find(child)
            ->gameObject()
            ->GetComponent<engine::ParticleSystem>()
            ->main.startColor.color();
    };
    EXPECT_EQ(colourOf(pool->NormalEffectsLeft[0].get(), "spark"), engine::Color::red);
    // Slot 9 is the last one, which shows the colour reaches the end of the stack and not just its
    // first effect.
    EXPECT_EQ(colourOf(pool->NormalEffectsRight[9].get(), "spark"), engine::Color::blue);
    EXPECT_EQ(colourOf(pool->Spc1Effects[0].get(), "spark"), engine::Color::yellow);
    EXPECT_EQ(colourOf(pool->Spc2Effects[0].get(), "spark"), engine::Color::cyan);
    EXPECT_EQ(colourOf(pool->NormalEffectsLeft[0].get(), "glow"), engine::Color::green);
    EXPECT_EQ(colourOf(pool->FailEffects[0].get(), "spark"), engine::Color::green);
}

TEST_F(HitEffectsPoolTest, ASecondFillKeepsTheEffectsAndDestroyingThePoolTakesThemWithIt)
{
    Util_NoteHitEffectsStack* pool = Pool();
    engine::GameObject* first = pool->FailEffects[0].get();
    // The count includes inactive objects, as pooled effects are inactive and a second set would
    // otherwise go unnoticed.
    const std::size_t objects = engine::Object::FindObjectsOfType<engine::GameObject>(true).size();
    Util_NoteHitEffectsStack::FillStacks();  // the driver enabled again
    EXPECT_EQ(pool->FailEffects[0].get(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::GameObject>(true).size(), objects) << "nothing made twice";

    // The handle turns null when its object is gone, whereas the raw pointer must not be followed
    // after the destroy.
    engine::Handle<engine::GameObject> effect(first);
    engine::Object::Destroy(pool->gameObject());
    // One frame is stepped before looking, to let the destroy take effect.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(effect.get(), nullptr);
    EXPECT_EQ(Util_NoteHitEffectsStack::s_instance, nullptr);
    // Without a pool the static request answers null instead of following a dead instance.
    EXPECT_EQ(Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(false, false, true, false), nullptr);
}

}  // namespace
