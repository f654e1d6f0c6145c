/*
 * Gives the physics tests a common fixture, ready-made scene objects and a text record of trigger
 * messages. Probes append a line to one shared journal whenever a message reaches them; a test
 * moves objects, calls Step and compares what TakeJournal returns with the expected lines. Engine
 * and journal are process-wide state, so SetUp clears both before a test builds its scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

using Lines = std::vector<std::string>;

// An inline function's local static is one object for the whole program, so probes and tests in
// different source files share the same list.
inline Lines& Journal()
{
    static Lines lines;
    return lines;
}

// Writes "object:Enter(other object)" for every trigger message it receives.
class TriggerProbe : public engine::Behaviour {
public:
    std::function<void(engine::Collider&)> onEnter;

protected:
    void OnTriggerEnter(engine::Collider& other) override
    {
        Note("Enter", other);
        // The line is written first because the callback may destroy the other object, whose name
        // Note reads. An empty onEnter is skipped.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* what, engine::Collider& other)
    {
        Journal().push_back(gameObject()->name() + ":" + what + "(" + other.gameObject()->name() + ")");
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        Journal().clear();
    }
    void TearDown() override { engine::ResetEngine(); }

    // Runs one physics step directly, with no frame around it, so a test decides exactly when
    // contacts are evaluated.
    static void Step() { engine::Physics::Simulate(); }

    // A controller orb: a trigger sphere on a kinematic body.
    static engine::GameObject* Orb(const std::string& name, engine::Vector3 at, float radius = 0.1f)
    {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(true);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<TriggerProbe>();
        return go;
    }

    // A note: a solid box on a kinematic body.
    static engine::GameObject* Note(const std::string& name, engine::Vector3 at,
                                    engine::Vector3 size = {0.3f, 0.3f, 0.3f})
    {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<TriggerProbe>();
        return go;
    }

    static Lines TakeJournal()
    {
        // Copying before clearing means a test sees just the messages since the last take; a call
        // whose result is dropped serves to discard setup messages.
        Lines out = Journal();
        Journal().clear();
        return out;
    }
};

}  // namespace physicstest
