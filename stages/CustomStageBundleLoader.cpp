/*
 * Swaps parts of a custom stage bundle into the running stage. Awake publishes the instance and
 * then, if asked to, calls the static entry point, which looks up the chosen bundle's path and
 * hands it to LoadBundle on that instance. LoadBundle treats each part on its own, so a bundle may
 * bring just some of them. The platform's lights go out through a callback and the timeline goes
 * to the play driver.
 */
#include "stages/CustomStageBundleLoader.h"

#include <exception>
#include <memory>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "notes/PlayDriverView.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"

namespace orvex {

namespace {

// The copy is parented to the anchor first, so zeroing its local position and rotation puts it
// exactly on the anchor. Its scale is not touched.
engine::GameObject* PlaceCopy(engine::GameObject* original, engine::Transform* anchor)
{
    engine::GameObject* copy = engine::Object::Instantiate(original, anchor);
    copy->transform()->SetLocalPosition(engine::Vector3::zero);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    return copy;
}

}  // namespace

void CustomStageBundleLoader::Awake()
{
    // Must come before the load below, which returns at once while the instance is null.
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    if (loadOnAwake) LoadCustomStageBundleAssets();
}

void CustomStageBundleLoader::LoadCustomStageBundleAssets()
{
    if (!s_instance) return;
    const std::string path = CurrentSongState::GetCustomStageBundle();
    if (path.empty()) return;
    s_instance->LoadBundle(path);
}

void CustomStageBundleLoader::LoadBundle(const std::string& path)
{
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
    if (!bundle) {
        engine::Log::Info("Failed to load AssetBundle!");
        return;
    }
    // A standard exception from one part skips the parts after it but is only logged; parts
    // already placed stay, and the bundle is still unloaded below.
    try {
        const std::pair<const char*, engine::Transform*> tiles[] = {
            {"StageTile01", Tile01Anchor}, {"StageTile02", Tile02Anchor}, {"StageTile03", Tile03Anchor}};
        for (const auto& [name, anchor] : tiles)
            if (engine::GameObject* tile = bundle->LoadAsset<engine::GameObject>(name)) PlaceCopy(tile, anchor);

        // A bundle without a sky keeps the stage's own rather than leaving it with none.
        if (auto sky = bundle->LoadAsset<engine::Material>("CustomSkybox")) engine::RenderSettings::skybox = sky;

        if (engine::GameObject* platform = bundle->LoadAsset<engine::GameObject>("Platform")) {
            // Hidden only once the replacement has loaded, so a bundle without a platform keeps
            // the default one visible.
            if (DefaultPlatformGO) DefaultPlatformGO->SetActive(false);
            engine::GameObject* copy = PlaceCopy(platform, PlatformAnchor);
            if (engine::Transform* colours = copy->transform()->Find("ColorObjects")) {
                std::vector<engine::MeshRenderer*> lights =
                    colours->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
                // An empty list is never passed on, so the receiver is not left without lights.
                // Calling an unset std::function would throw and skip the emitter and timeline.
                if (!lights.empty() && UpdatePlatformRenderers) UpdatePlatformRenderers(lights);
            }
        }

        if (engine::GameObject* emitter = bundle->LoadAsset<engine::GameObject>("SpinEmitter")) {
            if (DefaultSpinEmitterGO) DefaultSpinEmitterGO->SetActive(false);
            PlaceCopy(emitter, SpinEmitterAnchor);
        }

        if (engine::GameObject* timeline = bundle->LoadAsset<engine::GameObject>("Timeline")) {
            engine::GameObject* copy = PlaceCopy(timeline, nullptr);
            copy->SetName("CustomTimeline");
            if (auto* director = copy->GetComponent<engine::PlayableDirector>()) {
                // The director is stopped before the driver gets it, so that the driver decides
                // when it plays.
                director->playOnAwake = false;
                director->Stop();
                if (PlayDriverView* driver = PlayDriverView::Current()) driver->SetCustomStageTimeline(director);
            }
        }
    } catch (const std::exception& error) {
        ErrorLogWriter::WriteToLogFile(std::string("LoadCustomStageBundleAssets error: ") + error.what());
    }
    bundle->Unload(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::CustomStageBundleLoader);

ENGINE_MEMBER_HOOK(orvex::CustomStageBundleLoader, UpdatePlatformRenderers);
