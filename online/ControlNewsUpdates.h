#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "online/news/NewsMenuLinks.h"
#include "online/news/Notice.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RawImage;
class Text;
class Texture2D;
class WebRequest;
}  // namespace engine

namespace orvex {

class PanelGlitch;

// The news panel of the menu room's home panel: downloads the website's
// news once per start, shows one item at a time with its picture and the
// action's button, and walks an item's in-game link through the menu. The
// panel, picture, loading sign and retry key fade in and out where they
// carry a fade group. Its scene-wide instance is cleared by every scene
// change, so a scene never sees the one of the scene before it.
class ControlNewsUpdates : public engine::Behaviour {
public:
    using Notice = NewsUpdates::Notice;

    static inline ControlNewsUpdates* s_instance = nullptr;
    // The menu the links walk; set by the shell for the menu room.
    static inline NewsUpdates::NewsMenuLinks* menuLinks = nullptr;

    struct Settings {
        // The website's base address ("ORVEX_WEBSITE"); https only.
        std::string websiteBase;
        // Trusts this CA file besides the system's (tests' servers).
        std::string caFile;
        static Settings FromEnvironment();
    };
    // Read from the environment once; an engine reset restores it.
    static Settings& settings();

    // --- scene values ---
    engine::Text* noticeText = nullptr;
    engine::Text* versionText = nullptr;
    engine::Text* counterText = nullptr;
    engine::RawImage* noticeImage = nullptr;
    engine::GameObject* loadingSign = nullptr;
    engine::GameObject* retryButton = nullptr;
    engine::GameObject* playButton = nullptr;
    engine::GameObject* tryButton = nullptr;
    engine::GameObject* visitButton = nullptr;
    engine::GameObject* addProfileButton = nullptr;
    engine::GameObject* addPlaylistButton = nullptr;
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* panel = nullptr;  // expanded while OnNews
    // Glitches over the picture as each item shows.
    PanelGlitch* noticeGlitch = nullptr;
    engine::Vector3 frontPosition, restPosition, frontScale{1, 1, 1}, restScale{1, 1, 1};
    engine::Quaternion frontRotation, restRotation;
    std::string m_actualVersion = "0.1v";
    float m_indicatorWaitTime = 1.0f;

    struct ObjectsIndication {
        engine::Transform* panel = nullptr;
        std::string name;
    };
    std::vector<ObjectsIndication> m_indicatorObjects;
    engine::GameObject* indicator = nullptr;

    // --- state ---
    std::optional<std::vector<Notice>> notices;
    int m_actualNotice = 0;
    int m_lastNotice = -1;
    bool changePending = false;
    bool listLoaded = false;
    bool OnNews = false;
    static inline bool ForceNewsOpen = false;
    std::vector<std::string> m_splitUrl;
    int m_countSplit = 0;
    std::string m_indicatorTarget;

    // --- button handlers ---
    void ChangeActualNotice(int step);
    void CheckUrl();
    void StartInstallCustomProfileFromURL();
    void StartInstallPlaylistFromURL();
    void Interface__DoTweenToRest();
    void Interface__SetToRestPosition();
    void Interface__Retry() { RequestNews(); }

    // What the links may name: the steps and our packs' and default profiles' names.
    std::vector<std::string> LinkWhitelist() const;
    const Notice* ShownNotice() const;
    std::size_t CachedPictures() const { return m_pictures.size(); }

    // Tests: the statics as the class first had them.
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    // Follows the home panel: expands when it shows, collapses when it hides.
    void LateUpdate() override;
    void OnDisable() override { StopAllCoroutines(); }
    void OnDestroy() override;

private:
    void RequestNews();
    void OnNewsReply(engine::WebRequest& request);
    void FailRequest(const std::string& cause);
    void ChangeNotice();
    void ShowPicture(const Notice& notice);
    void ShowButtons(const Notice& notice);
    void Expand(bool open);
    void InstallFromURL(bool profile);
    engine::Routine PollList();
    engine::Routine ChangeAfterFrame();
    engine::Routine Walk();
    engine::Routine Install(bool profile, std::string text);
    engine::Routine PointAt(std::string target);
    void SetPose(bool front);

    std::map<std::string, std::shared_ptr<engine::Texture2D>> m_pictures;
    std::shared_ptr<engine::WebRequest> m_pictureRequest;
    std::shared_ptr<engine::WebRequest> m_newsRequest;
    std::shared_ptr<engine::WebRequest> m_fileRequest;
    engine::RoutineHandle m_walk;
    bool m_homeShown = false;
    bool m_forcedExpanded = false;
};

}  // namespace orvex
