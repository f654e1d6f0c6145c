// The effect viewer and the prototype scenes' scripts: arrows and their "Go",
// missiles, thrown spheres, moving platforms, the endless floor and the mean position.
#include "editor/devtools/GameManager.h"
#include "editor/devtools/GoReceiver.h"
#include "editor/devtools/MissileMove.h"
#include "editor/devtools/MissillesInsta.h"
#include "editor/devtools/MoveBlock.h"
#include "editor/devtools/MoveSphere.h"
#include "editor/devtools/PrototypeArrow.h"
#include "editor/devtools/TileManager.h"
#include "editor/devtools/meanPos.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "stages/utilities/ControlSpeedParticle.h"

namespace orvex {

using engine::Input;
using engine::Vector3;

void SendGo(engine::GameObject* target)
{
    if (!target) return;
    // GoReceiver is not a component type, so each component is cast across to it at run time;
    // several receivers on one object all get the call.
    for (engine::Component* c : target->GetAllComponents())
        if (auto* r = dynamic_cast<GoReceiver*>(c)) r->Go();
}

// -------------------------------------------------------------- GameManager

std::string GameManager::EffectLabel() const
{
    // index_fx is a public field, so it is checked here as well as wrapped in Step; out of range
    // gives an empty label.
    if (index_fx < 0 || index_fx >= static_cast<int>(effects.size())) return {};
    engine::GameObject* fx = effects[static_cast<std::size_t>(index_fx)].get();
    // The label counts from 1: index 0 with a template named "Foo" reads "[1] Foo". An empty
    // handle still shows its number.
    return "[" + std::to_string(index_fx + 1) + "] " + (fx ? fx->name() : std::string());
}

void GameManager::ShowName()
{
    if (engine::Text* label = text_fx_name.get()) label->setText(EffectLabel());
}

void GameManager::Start() { ShowName(); }

void GameManager::Step(int by)
{
    const int n = static_cast<int>(effects.size());
    // Without this return the remainder below would divide by zero.
    if (n == 0) return;
    // A C++ remainder keeps the sign of the dividend, hence the added n. With 5 effects, index 0
    // and by = -1, -1 % 5 is -1, plus 5 is 4: the last effect.
    index_fx = ((index_fx + by) % n + n) % n;
    ShowName();
}

engine::GameObject* GameManager::MakeEffect(const Vector3& at)
{
    if (index_fx < 0 || index_fx >= static_cast<int>(effects.size())) return nullptr;
    engine::GameObject* fx = effects[static_cast<std::size_t>(index_fx)].get();
    if (!fx) return nullptr;
    return engine::Object::Instantiate(fx, at, engine::Quaternion::identity);
}

void GameManager::Update()
{
    if (Input::GetMouseButtonDown(0)) {
        engine::Camera* cam = viewCamera.get() ? viewCamera.get() : engine::Camera::main();
        if (cam) {
            const engine::Ray ray = cam->ScreenPointToRay(Input::mousePosition());
            // Only the x and y of the ray's origin are used for the 2D lookup; its direction plays
            // no part.
            if (engine::Collider2D* hit = engine::Physics2D::OverlapPoint({ray.origin.x, ray.origin.y})) {
                engine::GameObject* go = hit->gameObject();
                const std::string& name = go->name();
                if (name == "BG") {
                    // A click on the background makes the effect under the pointer, on the plane z
                    // = 0.
                    MakeEffect({ray.origin.x, ray.origin.y, 0.0f});
                } else if (name == "UI-arrow-right") {
                    SendGo(go);
                    Step(1);
                } else if (name == "UI-arrow-left") {
                    SendGo(go);
                    Step(-1);
                } else if (name == "Instructions") {
                    engine::Object::Destroy(go);
                }
            }
        }
    }
    // Either key counts, but both going down in one frame make a single step. The step is taken
    // even if no arrow object is found, since SendGo ignores null.
    if (Input::GetKeyDown(engine::KeyCode::Z) || Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
        SendGo(engine::GameObject::Find("UI-arrow-left"));
        Step(-1);
    }
    if (Input::GetKeyDown(engine::KeyCode::X) || Input::GetKeyDown(engine::KeyCode::RightArrow)) {
        SendGo(engine::GameObject::Find("UI-arrow-right"));
        Step(1);
    }
    if (Input::GetKeyDown(engine::KeyCode::Space)) MakeEffect(Vector3::zero);
}

// ------------------------------------------------------------ MissillesInsta

engine::Routine MissillesInsta::Wait()
{
    // enableFire doubles as the cooldown: it is closed for timeBetweenFire seconds and opened
    // again, which spaces the shots made in Update.
    enableFire = false;
    co_await engine::WaitForSeconds{timeBetweenFire};
    enableFire = true;
}

void MissillesInsta::Start() { StartCoroutine(Wait()); }

void MissillesInsta::Update()
{
    engine::GameObject* original = missile.get();
    if (!enableFire || !original) return;
    const Vector3 here = transform()->position();
    // x stays fixed while y and z get separate offsets. With a spacing of 1 and a height of 2, the
    // missile's y lies between 1 and 3.
    const Vector3 at{here.x, here.y + engine::Random::Range(-spaceBetweenMisille, spaceBetweenMisille),
                     here.z + engine::Random::Range(-spaceBetweenMisille, spaceBetweenMisille)};
    engine::GameObject* made = engine::Object::Instantiate(original, at, original->transform()->rotation());
    made->transform()->SetParent(transform(), true);
    // The shooter's values replace those on the new copy only, so the template keeps its own. A
    // template without MissileMove is still fired.
    if (auto* move = made->GetComponent<MissileMove>()) {
        move->force = force;
        move->limit = limit;
    }
    StartCoroutine(Wait());
}

// --------------------------------------------------------------- MissileMove

float MissileMove::SparkYaw(float yaw)
{
    // Yaws from 90 to 225 become 225, and those below 90 or from 315 to 360 become 315. So 180
    // gives 225 and 45 gives 315, while 270 falls between the bands and is kept.
    if (yaw >= 90.0f && yaw <= 225.0f) return 225.0f;
    if ((yaw >= 315.0f && yaw <= 360.0f) || yaw < 90.0f) return 315.0f;
    return yaw;
}

float MissileMove::SparkStartSpeed(const std::string& name, float current)
{
    const MoveSphere* spheres = MoveSphere::MOVE_SPHERE;
    // With no MoveSphere awake there is no hand speed to read, so the spark keeps its own.
    if (!spheres) return current;
    // The smoothed magnitude is held between 5 and 25: 1 gives 5, 12 stays 12 and 40 gives 25.
    if (name == "Left") return engine::Mathf::Clamp(spheres->magnitudeLeft, 5.0f, 25.0f);
    if (name == "Right") return engine::Mathf::Clamp(spheres->magnitudeRight, 5.0f, 25.0f);
    return current;
}

void MissileMove::FixedUpdate()
{
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body) return;
    const float dt = engine::Time::fixedDeltaTime();
    body->AddForce(Vector3(-1.0f, 0.0f, 0.0f) * (dt * force), dt);
    const Vector3 v = body->velocity();
    // The cap rescales the whole velocity and keeps its direction: (-6, 8, 0) has length 10, so a
    // limit of 5 makes it (-3, 4, 0).
    if (v.magnitude() > limit) body->SetVelocity(v.normalized() * limit);
}

engine::GameObject* MissileMove::MakeSpark(const Vector3& euler)
{
    engine::GameObject* original = spark.get();
    // A missile without a spark template still collides and is removed; callers must accept null.
    if (!original) return nullptr;
    engine::GameObject* made =
        engine::Object::Instantiate(original, transform()->position(), engine::Quaternion::Euler(euler));
    engine::Object::Destroy(made, 2.0f);
    return made;
}

void MissileMove::OnCollisionEnter(const engine::Collision& collision)
{
    // Only the first touch makes a spark; later contacts before the missile is removed end here.
    if (collided) return;
    m_touchFrame = engine::Time::frameCount();
    collided = true;
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Player")) {
        // The turn towards the player must come before the angles are read, because the spark's
        // yaw and roll are taken from the new facing.
        transform()->LookAt(*other->transform());
        const Vector3 e = transform()->eulerAngles();
        if (engine::GameObject* made = MakeSpark({0.0f, SparkYaw(e.y), e.z}))
            if (auto* speed = made->GetComponentInChildren<ControlSpeedParticle>())
                speed->startSpeed = SparkStartSpeed(collision.collider->gameObject()->name(), speed->startSpeed);
    } else {
        MakeSpark(transform()->eulerAngles());
    }
}

void MissileMove::Update()
{
    // Removed in the frame after the touch, so everything else touched in
    // the same frame still finds the missile there.
    if (collided && m_touchFrame >= 0 && engine::Time::frameCount() > m_touchFrame) {
        // Clearing the frame makes the condition above false from now on, so Destroy is requested
        // once.
        m_touchFrame = -1;
        engine::Object::Destroy(gameObject());
    }
}

// ---------------------------------------------------------------- MoveSphere

void MoveSphere::Start()
{
    // The place each sphere holds at the start is the home it returns to in FixedUpdate.
    if (engine::Transform* l = leftObject.get()) startLeft = l->position();
    if (engine::Transform* r = rightObject.get()) startRight = r->position();
}

void MoveSphere::Update()
{
    if (Input::GetKeyDown(engine::KeyCode::W)) velocity += amount;
    if (Input::GetKeyDown(engine::KeyCode::S)) velocity -= amount;
    if (Input::GetMouseButton(0)) {
        // The flag outlives the button: only arrival in FixedUpdate clears it, so a short click
        // still carries the sphere all the way. ReadyLeft, by contrast, follows the button every
        // frame.
        left = true;
        ReadyLeft = false;
    } else {
        ReadyLeft = true;
    }
    if (Input::GetMouseButton(1)) {
        right = true;
        ReadyRight = false;
    } else {
        ReadyRight = true;
    }
}

void MoveSphere::FixedUpdate()
{
    const float dt = engine::Time::fixedDeltaTime();
    // The magnitudes trail the velocities instead of jumping. At interpolateSpeed 10 and a step of
    // 0.02 s they change by at most 0.2 per step, so reaching 5 from 0 takes 25 steps.
    magnitudeLeft = engine::Mathf::MoveTowards(magnitudeLeft, velocityLeft, interpolateSpeed * dt);
    magnitudeRight = engine::Mathf::MoveTowards(magnitudeRight, velocityRight, interpolateSpeed * dt);
    engine::Transform* goal = target.get();
    // One body serves both hands; the flag and velocity come in by reference so that changes land
    // in the fields.
    auto side = [&](engine::Transform* object, bool& throwing, bool ready, float& sideVelocity, const Vector3& home) {
        if (!object) return;
        // A throw in progress wins over the return. Without a target the sphere goes home once its
        // button is up, even if the throw flag is still set.
        if (throwing && goal) {
            object->SetPosition(Vector3::MoveTowards(object->position(), goal->position(), velocity * dt));
            sideVelocity = velocity;
            // The exact comparison relies on MoveTowards ending on the goal itself once a step
            // covers the remaining distance.
            if (object->position() == goal->position()) {
                sideVelocity = 0;
                throwing = false;
            }
        } else if (ready) {
            object->SetPosition(Vector3::MoveTowards(object->position(), home, velocity * dt));
            // The way back never raises sideVelocity; this zero matters when the target was lost
            // in mid-throw.
            if (object->position() == home) sideVelocity = 0;
        }
    };
    side(leftObject.get(), left, ReadyLeft, velocityLeft, startLeft);
    side(rightObject.get(), right, ReadyRight, velocityRight, startRight);
}

// ----------------------------------------------------------------- MoveBlock

void MoveBlock::Start()
{
    const float y = transform()->position().y;
    const float span = std::fabs(moveYAmount);
    // A negative amount means the start height is the top of the range.
    m_atTop = moveYAmount < 0;
    // From a height of 5, an amount of 20 gives the range 5 to 25, and -20 gives -15 to 5.
    m_low = m_atTop ? y - span : y;
    m_high = m_atTop ? y : y + span;
    m_waiting = true;
    m_waited = 0;
}

void MoveBlock::Update()
{
    const float dt = engine::Time::deltaTime();
    // Turning comes before the wait check, so the platform also turns while it stands still.
    transform()->Rotate(Vector3::up, rotateSpeed * dt, engine::Space::World);
    if (m_waiting) {
        m_waited += dt;
        if (m_waited < waitTime) return;
        m_waiting = false;
        m_waited = 0;
        // The frame that ends the wait does not move the platform; travel begins with the next
        // one.
        return;
    }
    Vector3 p = transform()->position();
    const float goal = m_atTop ? m_low : m_high;
    p.y = engine::Mathf::MoveTowards(p.y, goal, moveSpeed * dt);
    transform()->SetPosition(p);
    // m_atTop names the end last left until the goal is reached; flipping it here sends the next
    // trip the other way.
    if (p.y == goal) {
        m_atTop = !m_atTop;
        m_waiting = true;
    }
}

// --------------------------------------------------------------- TileManager

void TileManager::SpawnTile()
{
    // Only the first prefab is ever laid; if its handle is empty, spawnZ and the count stay as
    // they are.
    if (tilePrefabs.empty() || !tilePrefabs.front().get()) return;
    engine::GameObject* tile = engine::Object::Instantiate(tilePrefabs.front().get(), transform());
    tile->transform()->SetPosition({0.0f, 0.0f, spawnZ});
    // spawnZ is always the place of the next tile. From 0, seven tiles of 5.32 sit at 0 to 31.92
    // and leave it at 37.24.
    spawnZ += tileLength;
    ++tilesLaid;
}

void TileManager::Start()
{
    for (int i = 0; i < amnTilesOnScreen; ++i) SpawnTile();
}

void TileManager::Update()
{
    engine::Transform* p = player.get();
    if (!p || tilePrefabs.empty()) return;
    // With the defaults, the first extra tile comes when the player's z passes 37.24 - 37.24 = 0,
    // and the next after 5.32. At most one is added per frame.
    if (p->position().z > spawnZ - tileLength * static_cast<float>(amnTilesOnScreen)) SpawnTile();
}

// ------------------------------------------------------------------- meanPos

void meanPos::Update()
{
    posSum = Vector3::zero;
    int count = 0;
    for (const auto& handle : objects) {
        // Empty handles are neither summed nor counted, so they do not pull the mean towards the
        // origin.
        if (engine::Transform* t = handle.get()) {
            posSum += t->position();
            ++count;
        }
    }
    // With nothing to average the object stays where it is, and a division by zero is avoided.
    if (count > 0) transform()->SetPosition(posSum / static_cast<float>(count));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GameManager);
ENGINE_COMPONENT(orvex::MissileMove);
ENGINE_COMPONENT(orvex::MissillesInsta);
ENGINE_COMPONENT(orvex::MoveBlock);
ENGINE_COMPONENT(orvex::MoveSphere);
ENGINE_COMPONENT(orvex::PrototypeArrow);
ENGINE_COMPONENT(orvex::TileManager);
ENGINE_COMPONENT(orvex::meanPos);
