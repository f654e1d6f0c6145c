/*
 * Checks how a physics step moves bodies: forces and gravity change the velocity, then the
 * velocity changes the position. Kinematic bodies keep their place whatever velocity they hold.
 * Contacts neither stop nor deflect a body here, so overlapping triggers are merely reported to
 * the journal shared with the fixture.
 */
#include "PhysicsFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {
namespace {

using namespace engine;

class BodyDynamicsTest : public PhysicsTest {
protected:
    // Builds an object with a trigger sphere and a body, and returns the body. The scene owns the
    // object, which can be reached through gameObject().
    static Rigidbody* Body(const std::string& name, Vector3 at, bool kinematic, bool gravity)
    {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->SetIsTrigger(true);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
};

TEST_F(BodyDynamicsTest, AMovingBodyTakesItsVelocityForcesAndGravityWhenAskedEachStep)
{
    const float dt = Time::fixedDeltaTime();
    struct Case {
        const char* what;
        bool kinematic, gravity;
        Vector3 velocity, force;
        Vector3 velocityAfter;
    };
    const Vector3 g = PhysicsWorld::get().gravity;
    const Case cases[] = {
        {"a body at rest without gravity stays", false, false, {}, {}, {}},
        {"a velocity carries it", false, false, {1, 0, 2}, {}, {1, 0, 2}},
        {"a force adds its change", false, false, {}, {0, 0, 3}, {0, 0, 3 * dt}},
        {"gravity when asked", false, true, {}, {}, g * dt},
        {"a kinematic body is moved by the game only", true, true, {1, 0, 0}, {0, 0, 3}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Body(c.what, {0, 1, 0}, c.kinematic, c.gravity);
        body->SetVelocity(c.velocity);
        // The force is added on top of the velocity set just before. Over dt a force of 3 adds 3 *
        // dt, and the kinematic case expects no change at all.
        body->AddForce(c.force, dt);
        Step();
        EXPECT_EQ(body->velocity(), c.velocityAfter) << c.what;
        // The new velocity, not the old one, carries the body, so under gravity it already moves
        // by g * dt * dt in its first step.
        const Vector3 moved = c.kinematic ? Vector3::zero : c.velocityAfter * dt;
        EXPECT_EQ(body->position(), Vector3(0, 1, 0) + moved) << c.what;
        // The cases share one position, so each body goes before the next is made.
        Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(BodyDynamicsTest, ABodyPassesThroughAnotherAndTellsItOnlyAsATrigger)
{
    Rigidbody* ball = Body("ball", {0, 0, -1}, false, false);
    ball->gameObject()->AddComponent<TriggerProbe>();
    ball->SetVelocity({0, 0, 1 / Time::fixedDeltaTime()});  // one unit a step
    GameObject* wall = Orb("wall", {0, 0, 0}, 0.3f);
    // The ball's z goes from -1 to 0, 1 and 2. The first step puts it inside the wall and the
    // second takes it out, so one Enter and one Exit are reported on each side.
    for (int i = 0; i < 3; ++i) Step();
    // Through the wall and out the other side, at an unchanged speed.
    EXPECT_NEAR(ball->position().z, 2, 1e-4);
    EXPECT_EQ(ball->velocity(), Vector3(0, 0, 1 / Time::fixedDeltaTime()));
    EXPECT_EQ(Journal(), (Lines{"ball:Enter(wall)", "wall:Enter(ball)", "ball:Exit(wall)", "wall:Exit(ball)"}));
    // The wall is not pushed either.
    EXPECT_EQ(wall->transform()->position(), Vector3::zero);
}

}  // namespace
}  // namespace physicstest
