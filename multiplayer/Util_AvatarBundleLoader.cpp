/*
 * Loads an avatar from a bundle once at start, hangs its head and hand anchors on the rig's
 * followers, then reports platform motion to the avatar's solver. Enabling records the platform's
 * pose, and each late update that has both a solver and a platform measures against that pose and
 * replaces it. If loading fails, start leaves the solver handle as it was and places nothing.
 */
#include "multiplayer/Util_AvatarBundleLoader.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/AssetBundle.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace orvex {

void AvatarBodySolver::RegisterBundleReader()
{
    // The reader ignores the JSON it is handed: naming the component in a bundle just adds a
    // default one.
    engine::AssetBundle::RegisterComponentReader(
        "AvatarBodySolver", [](engine::GameObject& go, const nlohmann::json&, engine::AssetBundle::ReadContext&) {
            go.AddComponent<AvatarBodySolver>();
        });
}

void Util_AvatarBundleLoader::SetLayerRecursively(engine::GameObject* obj, int layer)
{
    if (!obj) return;
    obj->SetLayer(layer);
    engine::Transform* t = obj->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

void Util_AvatarBundleLoader::OnEnable()
{
    // Baseline for the next late update; without it the first delta would include whatever the
    // platform moved while this component was disabled.
    if (engine::Transform* platform = m_PlatformTransform.get()) {
        lastPosition = platform->position();
        lastRotation = platform->rotation();
    }
}

void Util_AvatarBundleLoader::Start()
{
    // Must precede the load, so that the reader is known when the bundle's objects are built.
    AvatarBodySolver::RegisterBundleReader();
    const std::string path = engine::Application::dataPath() + BUNDLE_PATH;
    // No bundle ships with this build: the game's own line says so, once a
    // load; the engine's warning would put this install's folder in every
    // run's output.
    std::error_code missing;
    // With the error_code overload a failed lookup returns false instead of throwing, and ends
    // like an absent file.
    auto bundle = std::filesystem::is_regular_file(path, missing) ? engine::AssetBundle::LoadFromFile(path) : nullptr;
    if (!bundle) {
        engine::Log::Info("Failed to load Avatar Asset Bundle!");
        return;
    }
    engine::GameObject* wrap = bundle->LoadAsset<engine::GameObject>("[AvatarWrap]");
    bundle->Unload(false);
    if (!wrap) {
        engine::Log::Info("Failed to load Object from the bundle");
        return;
    }
    engine::GameObject* instance = engine::Object::Instantiate(wrap, transform());
    instance->transform()->SetLocalPosition(engine::Vector3());
    instance->transform()->SetLocalRotation(engine::Quaternion::identity);
    instance->SetActive(true);
    avatarInstance = instance;
    ik = instance->GetComponentInChildren<AvatarBodySolver>(true);

    struct Hang {
        const char* name;
        engine::Handle<engine::Transform>* anchor;
        engine::Vector3* saved;
        engine::Transform* follower;
    };
    const Hang hangs[] = {{"[HeadAnchor]", &headAnchor, &_headSavePos, m_HeadSetFollower.get()},
                          {"[LeftHandAnchor]", &leftHandAnchor, &_leftHandSavePos, m_LeftHandFollower.get()},
                          {"[RightHandAnchor]", &rightHandAnchor, &_rightHandSavePos, m_RightHandFollower.get()}};
    for (const Hang& h : hangs) {
        engine::Transform* anchor = nullptr;
        // Inactive objects are searched too, and the last match wins if a name occurs twice.
        for (engine::Transform* t : instance->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == h.name) anchor = t;
        if (!anchor) continue;
        *h.anchor = anchor;
        *h.saved = anchor->localPosition();
        // The local position had to be saved before this changes the parent. Keeping the world
        // pose preserves the anchor's rotation; zeroing the local position then puts it on the
        // follower.
        anchor->SetParent(h.follower, true);
        anchor->SetLocalPosition(engine::Vector3());
    }
}

// The saved offsets now apply under the followers: a saved (0, 0.1, 0) puts the anchor 0.1 local
// units up the follower's y axis.
engine::Routine Util_AvatarBundleLoader::ResetAnchorPos()
{
    co_await engine::NextFrame{};
    if (headAnchor) headAnchor->SetLocalPosition(_headSavePos);
    if (leftHandAnchor) leftHandAnchor->SetLocalPosition(_leftHandSavePos);
    if (rightHandAnchor) rightHandAnchor->SetLocalPosition(_rightHandSavePos);
}

void Util_AvatarBundleLoader::LateUpdate()
{
    AvatarBodySolver* solver = ik.get();
    engine::Transform* platform = m_PlatformTransform.get();
    // Returning before the pose is stored keeps motion pending: 2 units moved before the solver
    // exists arrive as one delta of 2.
    if (!solver || !platform) return;
    const engine::Vector3 position = platform->position();
    const engine::Quaternion rotation = platform->rotation();
    // The rotation delta is the turn that takes the old rotation to the new one: yaw 30 to yaw 50
    // gives yaw 20.
    solver->OnPlatformMove(position - lastPosition, rotation * engine::Quaternion::Inverse(lastRotation), position);
    lastPosition = position;
    lastRotation = rotation;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::AvatarBodySolver, "an avatar bundle brings it");
ENGINE_COMPONENT(orvex::Util_AvatarBundleLoader);
