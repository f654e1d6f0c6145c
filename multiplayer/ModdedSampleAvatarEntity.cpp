/*
 * Chooses the source of an avatar, loads it, and keeps the desaturation settings of its materials
 * up to date. For a local entity, Start leads either to the shipped files or through platform
 * initialisation, the logged-in user and the avatar check, with each stage awaited before the
 * next. Remote entities join that path at the avatar check, once they have been given a user id.
 * `_userId` links the stages, and a value of 0 there means the shipped files are used. The shader
 * setters store their values first and then write them to every material found under the entity.
 */
#include "multiplayer/ModdedSampleAvatarEntity.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "state/ErrorLogWriter.h"

#include <stdexcept>

namespace orvex {

namespace {

// The layer's slot when the scene's layer table has not named it yet.
constexpr int kPlayerAvatarSlot = 12;

void ErrorLog(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

void AvatarLog(const std::string& line) { engine::AvatarPlatform::Default().Log(line); }

}  // namespace

int ModdedSampleAvatarEntity::PlayerAvatarLayer()
{
    // A negative result means the name is not in the table. The fallback slot is then given that
    // name, so later lookups by name agree with the number returned here.
    int layer = engine::LayerMask::NameToLayer("PlayerAvatar");
    if (layer >= 0) return layer;
    engine::LayerMask::SetLayerName(kPlayerAvatarSlot, "PlayerAvatar");
    return kPlayerAvatarSlot;
}

void ModdedSampleAvatarEntity::Start() { StartCoroutine(StartRoutine()); }

engine::Routine ModdedSampleAvatarEntity::StartRoutine()
{
    // Body tracking and lip sync are hooked up only for the local entity, and before its avatar is
    // loaded. If the tagged object is missing, this is logged and loading goes on.
    if (isLocal) {
        engine::GameObject* sdk = engine::GameObject::FindWithTag("Avatar2SDK");
        if (sdk) {
            SetBodyTracking(sdk);
            if (auto* lips = sdk->GetComponent<engine::AvatarLipSync>()) {
                ErrorLog("LipsBeha name is " + sdk->name());
                SetLipSync(lips);
            }
        } else {
            ErrorLog("Error hooking up SampleInputManager for Oculus Avatar in Start. Body tracking will likely fail");
            ErrorLog("Error hooking up SampleInputManager for Oculus Avatar in Start. LipSync likely fail");
        }
    }
    UpdateMaterials();
    if (isLocal) {
        if (loadUserFromCdn)
            co_await LoadCdnAvatar();
        else
            LoadLocalAvatar();
    }
    // Only 1 to 3 force a level; the default 0 and anything else leave the stream's level alone.
    if (overrideStreamLod >= 1 && overrideStreamLod <= 3)
        ForceStreamLod(static_cast<engine::AvatarStreamLod>(overrideStreamLod));
}

engine::Routine ModdedSampleAvatarEntity::LoadCdnAvatar()
{
    auto& platform = engine::AvatarPlatform::Default();
    // Initialisation may already have been started elsewhere, so it is requested only if it was
    // not.
    if (!platform.InitialisationStarted()) platform.StartInitialisation();
    // Polls once a frame until the platform reports success or failure; there is no time limit on
    // the wait.
    for (;;) {
        const engine::PlatformInitState state = platform.InitState();
        if (state == engine::PlatformInitState::Initialised) {
            auto request = platform.RequestLoggedInUser();
            while (!request->Ready()) co_await engine::NextFrame{};
            const engine::LoggedInUserAnswer& answer = request->answer;
            if (answer.isError) {
                AvatarLog("Error loading CDN avatar: " + answer.message + ". Falling back to local avatar");
                ErrorLog("Error loading CDN avatar: " + answer.message +
                         ". Falling back to local avatar: ModdedSampleAvatar");
            } else {
                _userId = answer.userId;
            }
            // Also reached after a failed user request. `_userId` then keeps its earlier value,
            // and if that is 0 the next routine loads the shipped files.
            co_await LoadUserAvatar();
            co_return;
        }
        if (state == engine::PlatformInitState::Failed) {
            AvatarLog("Error initializing OvrPlatform. Falling back to local avatar");
            ErrorLog("Error initializing OvrPlatform. Falling back to local avatar : ModdedSampleAvatar");
            LoadLocalAvatar();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine ModdedSampleAvatarEntity::LoadUserAvatar()
{
    using engine::AvatarCheckResult;
    if (_userId == 0) {
        ErrorLog("User id is 0 within LoadUserAvatar. Falling back to local avatar.");
        LoadLocalAvatar();
        co_return;
    }
    auto request = engine::AvatarPlatform::Default().CheckUserHasAvatar(_userId);
    while (!request->Ready()) co_await engine::NextFrame{};
    const AvatarCheckResult result = request->answer;
    m_lastCheck = result;
    // `fakeNoAvatar` takes the no-avatar path even for a user who has one.
    if (result == AvatarCheckResult::HasAvatar && !fakeNoAvatar) {
        LoadUser();
        co_return;
    }
    std::string line;
    bool tagged = true;
    switch (result) {
    case AvatarCheckResult::BadParameter:
        line = "Attempted to load invalid userId. Falling back to local avatar.";
        break;
    case AvatarCheckResult::SendFailed:
        line = "Unable to send avatar status request. Falling back to local avatar.";
        break;
    case AvatarCheckResult::RequestFailed:
        line = "An error occurred while querying avatar status. Falling back to local avatar.";
        break;
    case AvatarCheckResult::NoAvatar: line = "User has no associated avatar. Falling back to local avatar."; break;
    default:
        line = "An unknown error occurred. Falling back to local avatar.";
        tagged = false;
        break;
    }
    AvatarLog(line);
    ErrorLog(tagged ? line + " ModdedSampleAvatar" : line);
    // These cases end without loading any files: the event is raised and the choice is left to its
    // listeners. A remote user without an avatar does not stop here and gets the shipped files
    // below, as do the failed checks, unless `fakeNoAvatar` is set.
    if ((result == AvatarCheckResult::NoAvatar && isLocal) || fakeNoAvatar) {
        if (!NoAvatar2ForUserEvent.empty()) NoAvatar2ForUserEvent.Raise();
        co_return;
    }
    LoadLocalAvatar();
}

void ModdedSampleAvatarEntity::LoadLocalAvatar()
{
    if (assetPaths.empty()) {
        AvatarLog("No local avatar asset configured");
        ErrorLog("No local avatar asset configured");
        return;
    }
    LoadFromPaths(assetPaths, assetSource);
}

void ModdedSampleAvatarEntity::LoadFromPaths(const std::vector<std::string>& paths, int source)
{
    // Copies: the configured paths keep their form, so a second load asks for
    // the same files rather than for ".../QuestAll.glb/QuestAll.glb".
    std::vector<std::string> suffixed;
    suffixed.reserve(paths.size());
    for (const std::string& p : paths) suffixed.push_back(p + assetPostfixAndroid);
    LoadAssets(suffixed, source);
}

void ModdedSampleAvatarEntity::LoadRemoteUserCdnAvatar(std::uint64_t userId)
{
    // Must be stored before the routine starts, because LoadUserAvatar takes the id from this
    // member.
    _userId = userId;
    StartCoroutine(LoadUserAvatar());
}

void ModdedSampleAvatarEntity::ReloadAvatarManually(const std::string& path, int source)
{
    ReloadAvatarManually(std::vector<std::string>{path}, source);
}

void ModdedSampleAvatarEntity::ReloadAvatarManually(const std::vector<std::string>& paths, int source)
{
    // Checked before the teardown, so a bad source throws while the present avatar is still
    // intact.
    if (source != static_cast<int>(AssetSource::Zip) && source != static_cast<int>(AssetSource::StreamingAssets))
        throw std::out_of_range("avatar asset source " + std::to_string(source));
    // The old entity is torn down and a new one created before loading. The paths are given
    // without the postfix, which LoadFromPaths appends.
    Teardown();
    CreateEntity();
    LoadFromPaths(paths, source);
}

void ModdedSampleAvatarEntity::AssignAvatarLightLayers()
{
    const int layer = PlayerAvatarLayer();
    // A single pass over the objects present now; call it again after adding objects that need the
    // layer.
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        t->gameObject()->SetLayer(layer);
}

void ModdedSampleAvatarEntity::SetShaderDesatBlend(float value)
{
    // A nearly equal value is dropped without being stored, which saves a walk over all the
    // renderers.
    if (engine::Mathf::Approximately(value, shaderDesatBlend)) return;
    shaderDesatBlend = value;
    UpdateMaterials();
}

void ModdedSampleAvatarEntity::SetShaderGrayToSolidColorBlend(float value)
{
    if (engine::Mathf::Approximately(value, shaderGrayToSolidColorBlend)) return;
    shaderGrayToSolidColorBlend = value;
    UpdateMaterials();
}

void ModdedSampleAvatarEntity::SetShaderSolidColor(const engine::Color& value)
{
    if (value == shaderSolidColor) return;
    shaderSolidColor = value;
    UpdateMaterials();
}

void ModdedSampleAvatarEntity::SetShaderDesat(float desatBlend, std::optional<float> grayToSolidBlend,
                                              std::optional<engine::Color> solidColor)
{
    // All values are stored before a single material pass, where the separate setters could need
    // three. An omitted argument keeps its stored value: SetShaderDesat(1.0f) on a fresh entity
    // leaves the gray blend at 0.7. Nothing is compared, so the materials are rewritten even when
    // no value changed.
    if (solidColor) shaderSolidColor = *solidColor;
    if (grayToSolidBlend) shaderGrayToSolidColorBlend = *grayToSolidBlend;
    shaderDesatBlend = desatBlend;
    UpdateMaterials();
}

void ModdedSampleAvatarEntity::UpdateMaterials()
{
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // These are shared materials, so a change also shows on other renderers using the same
        // one. Empty slots are skipped.
        for (const auto& m : r->sharedMaterials()) {
            if (!m) continue;
            // The keyword is on only for a blend above 0, while the three values below are written
            // either way.
            if (shaderDesatBlend > 0.0f)
                m->EnableKeyword("DESAT");
            else
                m->DisableKeyword("DESAT");
            m->SetFloat("_DesatAmount", shaderDesatBlend);
            m->SetColor("_DesatTint", shaderSolidColor);
            m->SetFloat("_DesatLerp", shaderGrayToSolidColorBlend);
        }
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ModdedSampleAvatarEntity);
