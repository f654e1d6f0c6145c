/*
 * Loads a news feed from the configured website, shows one item at a time and carries out the
 * item's action. Start sends the request and starts PollList, which waits for OnNewsReply to set
 * listLoaded and then opens the panel through Expand. LateUpdate opens and closes it with the home
 * panel, unless ForceNewsOpen holds it open. ChangeNotice draws the item at m_actualNotice and
 * records it in m_lastNotice, which the link and install actions read. Links are walked token by
 * token through menuLinks, while files are downloaded and handed to it after a short wait.
 */
#include "online/ControlNewsUpdates.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/DateTime.h"
#include "engine/web/WebRequest.h"
#include "online/news/NewsText.h"
#include "online/views/LeaderboardManagementController.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSession.h"
#include "state/PanelFade.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace orvex {

namespace {

using NewsUpdates::NewsText;
using NewsUpdates::NoticeButton;
using NewsUpdates::NoticeFeed;

constexpr const char* REQUEST_ERROR = "Error data request from page, news and update";
// All five values are seconds: the first four are given to WaitForSeconds, the last is compared
// with summed frame times.
constexpr float POINTER_START_WAIT = 1.25f;
constexpr float LIST_POLL_WAIT = 0.1f;
constexpr float SONG_LIST_POLL_WAIT = 0.5f;
constexpr float FILE_INSTALL_WAIT = 0.7f;
constexpr float REST_TWEEN_SECONDS = 0.8f;

// A part with a fade group fades in and out (fast); one without switches on
// and off at once. Asking again for where a part already heads changes
// nothing, so the polls may ask every time.
void Show(engine::GameObject* go, bool on)
{
    if (!go) return;
    PanelFade* fade = go->GetComponent<PanelFade>();
    if (!fade) {
        go->SetActive(on);
        return;
    }
    if (on) {
        if (!fade->Showing()) fade->TriggerFadeON(true);
    } else if (fade->Showing()) {
        fade->TriggerFadeOff(true);
    } else if (!fade->Fading()) {
        // Neither showing nor fading, so there is no fade to run and the object is switched off
        // directly. During a fade-out this branch is skipped, which lets the fade finish.
        go->SetActive(false);
    }
}

// Shown, or on its way there.
bool Shown(const engine::GameObject* go)
{
    if (!go) return false;
    if (const PanelFade* fade = go->GetComponent<PanelFade>()) return fade->Showing();
    return go->activeSelf();
}

// Hidden and no longer fading: what follows may draw.
bool Gone(const engine::GameObject* go)
{
    if (!go) return true;
    if (const PanelFade* fade = go->GetComponent<PanelFade>()) return !fade->Showing() && !fade->Fading();
    return !go->activeSelf();
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // The size test comes first because std::equal reads as many characters from b as a has. The
    // unsigned char parameters matter too: std::tolower is undefined for negative values other
    // than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Applied to each request before it is sent. An empty caFile leaves the request's own certificate
// setting alone; maxBytes caps the reply.
void Prepare(engine::WebRequest& request, std::uint64_t maxBytes)
{
    if (!ControlNewsUpdates::settings().caFile.empty()) request.SetCaFile(ControlNewsUpdates::settings().caFile);
    request.SetMaxReplyBytes(maxBytes);
}

}  // namespace

ControlNewsUpdates::Settings ControlNewsUpdates::Settings::FromEnvironment()
{
    // A variable that is not set leaves the member at its default.
    Settings s;
    if (const char* base = std::getenv("ORVEX_WEBSITE")) s.websiteBase = base;
    if (const char* ca = std::getenv("ORVEX_CA_FILE")) s.caFile = ca;
    return s;
}

ControlNewsUpdates::Settings& ControlNewsUpdates::settings()
{
    // The initialiser runs once, on the first call, so the reset handler is registered once
    // however often settings are read.
    static Settings s = [] {
        engine::Runtime::AddResetHandler([] { ControlNewsUpdates::ResetStatics(); });
        return Settings::FromEnvironment();
    }();
    return s;
}

void ControlNewsUpdates::ResetStatics()
{
    // Reads the environment again, so changed variables take effect after a reset.
    settings() = Settings::FromEnvironment();
    ForceNewsOpen = false;
    menuLinks = nullptr;
}

void ControlNewsUpdates::Awake()
{
    engine::SceneSingletons::Register(&s_instance);
    s_instance = this;
    Show(continueButton, false);
    // The panel starts in the front pose only when a session exists, is not yet initialised and
    // the news prompt is due. Otherwise its pose is left as the scene has it.
    if (const InfoProviderSession* info = InfoProviderSession::Current();
        info && !info->HasBeenInitialized && DisplayAndAudioOptions::ShowNewsPrompt())
        SetPose(true);
}

void ControlNewsUpdates::Start()
{
    notices.reset();
    listLoaded = false;
    m_actualNotice = 0;
    // -1 means nothing drawn yet. It differs from m_actualNotice, so the first Expand(true) with a
    // loaded list draws item 0.
    m_lastNotice = -1;
    Show(panel, false);
    Show(noticeImage ? noticeImage->gameObject() : nullptr, false);
    // Records the present state, so that LateUpdate reacts only to later changes.
    m_homeShown = menuLinks && menuLinks->HomePanelShown();
    RequestNews();
    StartCoroutine(PollList());
    OnNews = true;
}

void ControlNewsUpdates::LateUpdate()
{
    if (ForceNewsOpen) {
        // Without waiting for the list: a feed that fails must still show
        // Continue, or the player is left with neither news nor home panel.
        if (!m_forcedExpanded) {
            m_forcedExpanded = true;
            Expand(true);
        }
        // m_homeShown is not updated while the panel is forced open. A home panel that opened in
        // the meantime therefore counts as a change on the first frame after the force ends, and
        // Expand runs then.
        return;
    }
    const bool home = menuLinks && menuLinks->HomePanelShown();
    if (home == m_homeShown) return;
    m_homeShown = home;
    Expand(home);
}

void ControlNewsUpdates::OnDestroy()
{
    // Stops the transfers still running; the completion callbacks also go through a handle and do
    // nothing once this component is gone.
    if (m_pictureRequest) m_pictureRequest->Abort();
    if (m_newsRequest) m_newsRequest->Abort();
    if (m_fileRequest) m_fileRequest->Abort();
    m_pictures.clear();
    notices.reset();
    m_indicatorObjects.clear();
    if (s_instance == this) s_instance = nullptr;
}

// --- the list -------------------------------------------------------------------------------

void ControlNewsUpdates::RequestNews()
{
    // One request at a time, and none after a successful load, so Expand can call this on every
    // opening.
    if (listLoaded || m_newsRequest) return;
    Show(retryButton, false);
    Show(loadingSign, true);
    const std::string& base = settings().websiteBase;
    // A build without a website has no news: it goes to the retry button
    // without a request and without a line on the console.
    if (base.empty()) {
        FailRequest("");
        return;
    }
    if (!NoticeFeed::IsHttpsAddress(base)) {
        FailRequest("the website address is not https: " + base);
        return;
    }
    m_newsRequest = engine::WebRequest::Get(base + NoticeFeed::NEWS_PATH);
    Prepare(*m_newsRequest, NoticeFeed::MAX_FEED_BYTES);
    // A handle in place of this: a reply that arrives after the component is destroyed finds null
    // and is dropped. The picture and file requests do the same.
    engine::Handle<ControlNewsUpdates> self(this);
    m_newsRequest->OnCompleted([self](engine::WebRequest& request) {
        if (ControlNewsUpdates* news = self.get()) news->OnNewsReply(request);
    });
    m_newsRequest->SendWebRequest();
}

// Taking the request out of m_newsRequest also lifts the guard in RequestNews, so a failed load
// can be tried again. A reply that does not parse is treated like a failed transfer: listLoaded
// stays false.
void ControlNewsUpdates::OnNewsReply(engine::WebRequest& request)
{
    // The request stays alive while its reply is read: it may be the last owner.
    const std::shared_ptr<engine::WebRequest> keep = std::move(m_newsRequest);
    if (request.result() != engine::WebResult::Success) {
        FailRequest(request.error());
        return;
    }
    std::string cause;
    auto parsed = NoticeFeed::Parse(request.downloadHandler().text(), cause);
    if (!parsed) {
        FailRequest(cause);
        return;
    }
    notices = NoticeFeed::Filter(std::move(*parsed));
    // Set only on success and after notices is filled, because PollList and Expand take it as
    // leave to draw.
    listLoaded = true;
}

void ControlNewsUpdates::FailRequest(const std::string& cause)
{
    if (!cause.empty()) engine::Log::Info(std::string(REQUEST_ERROR) + " " + cause);
    // With neither the home panel nor forced news showing, the signs stay as they are; the next
    // Expand(true) sends a new request anyway.
    const bool visible = ForceNewsOpen || (menuLinks && menuLinks->HomePanelShown());
    if (visible) {
        Show(loadingSign, false);
        Show(retryButton, true);
    }
}

// Keeps polling through failures, with no limit, so a later successful retry is picked up by the
// same routine.
engine::Routine ControlNewsUpdates::PollList()
{
    while (!listLoaded) {
        // Loading sign and retry button exclude each other: the sign returns as soon as the button
        // is hidden.
        if (ForceNewsOpen || (menuLinks && menuLinks->HomePanelShown())) Show(loadingSign, !Shown(retryButton));
        co_await engine::WaitForSeconds{LIST_POLL_WAIT};
    }
    Show(loadingSign, false);
    // If the home panel is closed when the list arrives, nothing is drawn here; LateUpdate calls
    // Expand when it opens.
    if (ForceNewsOpen || (menuLinks && menuLinks->HomePanelShown())) Expand(true);
}

void ControlNewsUpdates::Expand(bool open)
{
    Show(panel, open);
    if (open && ForceNewsOpen) Show(continueButton, true);
    if (open && !listLoaded) {
        // Nothing can be drawn yet. PollList calls Expand again once the list is there.
        RequestNews();
        return;
    }
    // Reopening the panel on the item already drawn does not draw it again.
    if (open && m_lastNotice != m_actualNotice) ChangeNotice();
}

// --- showing an item ------------------------------------------------------------------------

const NewsUpdates::Notice* ControlNewsUpdates::ShownNotice() const
{
    // Uses the item last drawn, not m_actualNotice, which has already moved on while a change is
    // fading. The buttons thus act on what the player sees.
    if (!notices || m_lastNotice < 0 || m_lastNotice >= static_cast<int>(notices->size())) return nullptr;
    return &(*notices)[static_cast<std::size_t>(m_lastNotice)];
}

void ControlNewsUpdates::ChangeNotice()
{
    if (!notices || notices->empty()) return;
    // Keeps the index inside the list: with 3 items, 5 becomes 2 and -1 becomes 0.
    m_actualNotice = std::clamp(m_actualNotice, 0, static_cast<int>(notices->size()) - 1);
    const Notice& notice = (*notices)[static_cast<std::size_t>(m_actualNotice)];
    m_lastNotice = m_actualNotice;
    ShowPicture(notice);
    if (noticeText) noticeText->setText(NewsText::Compose(notice));
    if (versionText) {
        versionText->setText(notice.build_version);
        // Red marks an item written for a build other than m_actualVersion.
        versionText->setColor(notice.build_version != m_actualVersion ? engine::Color::red : engine::Color::white);
    }
    // The index counts from 0 and the display from 1: the first of 5 items reads "1/5".
    if (counterText) counterText->setText(std::to_string(m_actualNotice + 1) + "/" + std::to_string(notices->size()));
    ShowButtons(notice);
    if (noticeGlitch) noticeGlitch->Glitch();
}

// At most one of the five buttons is shown; an action that maps to none of them hides them all.
void ControlNewsUpdates::ShowButtons(const Notice& notice)
{
    const NoticeButton button = NoticeFeed::ButtonFor(notice.action);
    Show(playButton, button == NoticeButton::Play);
    Show(tryButton, button == NoticeButton::Try);
    Show(addProfileButton, button == NoticeButton::AddProfile);
    Show(addPlaylistButton, button == NoticeButton::AddPlaylist);
    Show(visitButton, button == NoticeButton::Visit);
}

void ControlNewsUpdates::ShowPicture(const Notice& notice)
{
    // Drops the download for the previous item, whose late picture would otherwise replace this
    // one's.
    if (m_pictureRequest) {
        m_pictureRequest->Abort();
        m_pictureRequest.reset();
    }
    engine::GameObject* pictureObject = noticeImage ? noticeImage->gameObject() : nullptr;
    // Pictures are kept by address until the component is destroyed, so going back to an item
    // needs no second download.
    if (auto cached = m_pictures.find(notice.image); cached != m_pictures.end()) {
        if (noticeImage) noticeImage->setTexture(cached->second);
        Show(pictureObject, true);
        Show(loadingSign, false);
        return;
    }
    if (!NoticeFeed::IsHttpsAddress(notice.image)) {
        // An item without a picture is normal and hides the image silently; only a non-empty
        // address that is refused gets a warning.
        if (!notice.image.empty()) engine::Log::Warning("News picture refused, not an https address: " + notice.image);
        Show(pictureObject, false);
        Show(loadingSign, false);
        return;
    }
    // The loading sign stands in for the picture while it comes.
    Show(loadingSign, true);
    m_pictureRequest = engine::WebRequest::GetTexture(notice.image);
    Prepare(*m_pictureRequest, NoticeFeed::MAX_PICTURE_BYTES);
    engine::Handle<ControlNewsUpdates> self(this);
    // The address is copied because the notice belongs to the list, which may be reset before the
    // reply comes.
    m_pictureRequest->OnCompleted([self, address = notice.image](engine::WebRequest& request) {
        ControlNewsUpdates* news = self.get();
        if (!news) return;
        // Clears the member for the next request while keeping this one alive until the callback
        // ends.
        const std::shared_ptr<engine::WebRequest> keep = std::move(news->m_pictureRequest);
        engine::GameObject* picture = news->noticeImage ? news->noticeImage->gameObject() : nullptr;
        Show(news->loadingSign, false);
        // A successful reply without a texture counts as a failure. Failures are not cached, so
        // drawing the item again asks again.
        if (request.result() != engine::WebResult::Success || !request.texture()) {
            ErrorLogWriter::WriteToLogFile("There was a error in GetCurrentNoticeImage: " + request.error());
            Show(picture, false);
            return;
        }
        news->m_pictures[address] = request.texture();
        if (news->noticeImage) news->noticeImage->setTexture(request.texture());
        Show(picture, true);
    });
    m_pictureRequest->SendWebRequest();
}

void ControlNewsUpdates::ChangeActualNotice(int step)
{
    // Further steps are ignored until the running change has finished.
    if (changePending || !notices || notices->empty()) return;
    const int next = std::clamp(m_actualNotice + step, 0, static_cast<int>(notices->size()) - 1);
    // The list does not wrap: on the last of 5 items, index 4, a step of 1 gives 5, is clamped to
    // 4 and changes nothing.
    if (next == m_lastNotice) return;
    m_actualNotice = next;
    changePending = true;
    StartCoroutine(ChangeAfterFrame());
}

engine::Routine ControlNewsUpdates::ChangeAfterFrame()
{
    // The panel fades out, and the next item is drawn once it is gone.
    const bool wasShown = Shown(panel);
    // wasShown is read before this call, since afterwards the panel no longer counts as shown.
    Show(panel, false);
    // Waits at least one frame, even when the panel was already hidden.
    do co_await engine::NextFrame{};
    while (!Gone(panel));
    ChangeNotice();
    // Unless the panel closed meanwhile.
    if (wasShown && (ForceNewsOpen || (menuLinks && menuLinks->HomePanelShown()))) Show(panel, true);
    // Cleared last, so no second change can start during the fade or the drawing.
    changePending = false;
}

// --- in-game links --------------------------------------------------------------------------

std::vector<std::string> ControlNewsUpdates::LinkWhitelist() const
{
    // Without the menu there are no pack or profile names to add to the whitelist.
    if (!menuLinks) return NoticeFeed::Whitelist({}, {});
    return NoticeFeed::Whitelist(menuLinks->MusicPackNames(), menuLinks->DefaultProfileNames());
}

void ControlNewsUpdates::CheckUrl()
{
    const Notice* notice = ShownNotice();
    if (!notice) return;
    auto link = NoticeFeed::ParseLink(notice->url);
    if (!link) return;
    // The whitelist is built at each click, from the names the menu has at that moment.
    if (!NoticeFeed::IsAllowed(*link, LinkWhitelist())) {
        engine::Log::Info(notice->url + "= Error Sentence");
        return;
    }
    // The walk spans many frames, so tokens, target and position are kept in members.
    m_splitUrl = link->tokens;
    m_indicatorTarget = link->target;
    m_countSplit = 0;
    Expand(false);
    // Two walks would share m_countSplit and skip each other's tokens, so the earlier one is
    // stopped first.
    if (m_walk) StopCoroutine(m_walk);
    m_walk = StartCoroutine(Walk());
}

// m_countSplit is the cursor. MusicPack and Profiles take the next token as their argument and
// step over it: for SongSelection, MusicPack, X the cursor goes 0, 1, then 2 inside the pack
// branch, and the increment at the bottom makes it 3, which ends the loop.
engine::Routine ControlNewsUpdates::Walk()
{
    while (m_countSplit < static_cast<int>(m_splitUrl.size())) {
        SetPose(false);
        // A copy, because the branches below move the cursor and may suspend.
        const std::string token = m_splitUrl[static_cast<std::size_t>(m_countSplit)];
        if (token == "SongSelection") {
            if (menuLinks) menuLinks->OpenSongSelectionMenuNoMultiplayer();
        } else if (token == "MusicPack") {
            co_await engine::NextFrame{};
            ++m_countSplit;
            // A pack token without an argument ends the walk. The menu is tested after the wait,
            // as it may have gone in that frame.
            if (m_countSplit >= static_cast<int>(m_splitUrl.size()) || !menuLinks) co_return;
            const std::string wanted = m_splitUrl[static_cast<std::size_t>(m_countSplit)];
            const std::vector<std::string> packs = menuLinks->MusicPackNames();
            auto found = std::find_if(packs.begin(), packs.end(), [&](const std::string& name) {
                return SameIgnoringCase(NoticeFeed::WithoutWhitespace(name), wanted);
            });
            // An unknown pack ends the walk.
            if (found == packs.end()) co_return;
            // The menu opens a pack by its position in MusicPackNames, so the index must come from
            // that same list.
            menuLinks->OpenMusicPack(static_cast<std::size_t>(found - packs.begin()));
            while (!menuLinks || !menuLinks->SongListHasContent()) co_await engine::WaitForSeconds{SONG_LIST_POLL_WAIT};
            // Needs a filled song list; the loop above waits for one without a time limit.
            menuLinks->ClickFirstSong();
        } else if (token == "Profiles") {
            ++m_countSplit;
            if (m_countSplit < static_cast<int>(m_splitUrl.size()) && menuLinks) {
                const std::string wanted = m_splitUrl[static_cast<std::size_t>(m_countSplit)];
                const std::vector<std::string> profiles = menuLinks->DefaultProfileNames();
                for (std::size_t i = 0; i < profiles.size(); ++i) {
                    // Unlike pack names, profile names are compared with case. With no match the
                    // walk simply goes on to the next token.
                    if (NoticeFeed::WithoutSpaces(profiles[i]) != wanted) continue;
                    menuLinks->ClickDefaultProfile(i);
                    break;
                }
            }
        } else if (token == "Multiplayer") {
            if (menuLinks) menuLinks->OpenMultiplayerLobby();
        } else if (token == "Challenges") {
            if (LeaderboardManagementController* board = LeaderboardManagementController::s_instance)
                board->Interface__OnShowChallengesList();
        } else if (token == "Indicator") {
            // Runs as a routine of its own, so the walk does not wait for the pointer to finish.
            StartCoroutine(PointAt(m_indicatorTarget));
        } else {
            // An unknown token ends the walk; the tokens after it are not tried.
            co_return;
        }
        ++m_countSplit;
    }
}

// The target is taken by value: a new link may overwrite m_indicatorTarget during the first wait.
engine::Routine ControlNewsUpdates::PointAt(std::string target)
{
    co_await engine::WaitForSeconds{POINTER_START_WAIT};
    // Entries without a panel are skipped, since the pointer takes its position from the panel.
    auto entry = std::find_if(m_indicatorObjects.begin(), m_indicatorObjects.end(),
                              [&](const ObjectsIndication& o) { return o.name == target && o.panel; });
    if (!indicator || entry == m_indicatorObjects.end()) co_return;
    engine::Transform* place = entry->panel;
    indicator->transform()->SetPosition(place->position());
    indicator->transform()->SetParent(transform(), true);
    // Set after the new parent, so that identity means aligned with this object and not with the
    // world.
    indicator->transform()->SetLocalRotation(engine::Quaternion::identity);
    indicator->SetActive(true);
    engine::Animator* animator = indicator->GetComponent<engine::Animator>();
    if (animator) animator->SetBool("ShowOn", true);
    float shown = 0.0f;
    // Ends early when the target panel is hidden, so the pointer does not stay over a closed menu.
    while (shown < m_indicatorWaitTime && place->gameObject()->activeInHierarchy()) {
        co_await engine::NextFrame{};
        shown += engine::Time::deltaTime();
    }
    if (animator) animator->SetBool("ShowOn", false);
}

// --- profile and playlist files -------------------------------------------------------------

void ControlNewsUpdates::StartInstallCustomProfileFromURL() { InstallFromURL(true); }
// Differs from the profile install only in the error text and in the import call at the end.
void ControlNewsUpdates::StartInstallPlaylistFromURL() { InstallFromURL(false); }

void ControlNewsUpdates::InstallFromURL(bool profile)
{
    const Notice* notice = ShownNotice();
    if (!notice || notice->url.empty()) return;
    const std::string failure = profile ? "There was a error reaching the profile file URL "
                                        : "There was a error reaching the playlist file URL ";
    // A local address would read the player's own files into a profile.
    if (!NoticeFeed::IsHttpsAddress(notice->url)) {
        engine::Log::Warning("News file refused, not an https address: " + notice->url);
        ErrorLogWriter::WriteToLogFile(failure + notice->url);
        return;
    }
    // Only one file is fetched at a time; a new install replaces one still loading.
    if (m_fileRequest) m_fileRequest->Abort();
    m_fileRequest = engine::WebRequest::Get(notice->url);
    Prepare(*m_fileRequest, NoticeFeed::MAX_FILE_BYTES);
    engine::Handle<ControlNewsUpdates> self(this);
    // The callback owns copies of the address and the error text, because the notice may be gone
    // when the reply arrives.
    m_fileRequest->OnCompleted([self, profile, failure, address = notice->url](engine::WebRequest& reply) {
        ControlNewsUpdates* news = self.get();
        if (!news) return;
        const std::shared_ptr<engine::WebRequest> keep = std::move(news->m_fileRequest);
        if (reply.result() != engine::WebResult::Success) {
            ErrorLogWriter::WriteToLogFile(failure + address);
            return;
        }
        if (menuLinks) menuLinks->OpenSongSelectionMenuNoMultiplayer();
        // The text is passed by value into the routine, which outlives this reply.
        news->StartCoroutine(news->Install(profile, reply.downloadHandler().text()));
    });
    m_fileRequest->SendWebRequest();
}

engine::Routine ControlNewsUpdates::Install(bool profile, std::string text)
{
    // The song selection opens first; its lists take the file once it is up.
    co_await engine::WaitForSeconds{FILE_INSTALL_WAIT};
    // Tested again because the menu may have been cleared during the wait.
    if (!menuLinks) co_return;
    if (profile)
        menuLinks->ImportProfile(text);
    else
        menuLinks->ImportPlaylist(text);
}

// --- poses ----------------------------------------------------------------------------------

void ControlNewsUpdates::SetPose(bool front)
{
    engine::Transform* t = transform();
    // All three values are local, relative to the parent, as are those in the tween to rest.
    t->SetLocalPosition(front ? frontPosition : restPosition);
    t->SetLocalRotation(front ? frontRotation : restRotation);
    t->SetLocalScale(front ? frontScale : restScale);
}

void ControlNewsUpdates::Interface__DoTweenToRest()
{
    Show(continueButton, false);
    // Stores the present local time as the last prompt, whether or not one was due.
    DisplayAndAudioOptions::SetLastNewsPrompt(engine::text::DateTime::fromTimePoint(engine::Time::LocalNow()).ticks());
    ForceNewsOpen = false;
    // A static function with a parameter: the coroutine frame keeps the pointer, while the
    // captures of a temporary lambda would be gone after the first suspension.
    struct Tween {
        static engine::Routine Run(ControlNewsUpdates* news)
        {
            engine::Transform* t = news->transform();
            // The start pose is read once, so each step is a fraction of the full way and the
            // speed stays even.
            const engine::Vector3 p0 = t->localPosition(), s0 = t->localScale();
            const engine::Quaternion r0 = t->localRotation();
            for (float elapsed = 0.0f; elapsed < REST_TWEEN_SECONDS;) {
                co_await engine::NextFrame{};
                elapsed += engine::Time::deltaTime();
                // Capped at 1, so a long last frame ends exactly on the rest pose: 0.4 s gives
                // 0.5, while 0.9 s gives 1.
                const float k = std::min(1.0f, elapsed / REST_TWEEN_SECONDS);
                t->SetLocalPosition(engine::Vector3::Lerp(p0, news->restPosition, k));
                t->SetLocalRotation(engine::Quaternion::Slerp(r0, news->restRotation, k));
                t->SetLocalScale(engine::Vector3::Lerp(s0, news->restScale, k));
            }
        }
    };
    StartCoroutine(Tween::Run(this));
    // Runs while the tween is still moving: StartCoroutine does not wait for it.
    if (menuLinks) menuLinks->OpenHomeMenu();
}

// Jumps to rest without a tween and leaves the home menu alone. The prompt time is stored only if
// a prompt was due, so an earlier time is otherwise kept.
void ControlNewsUpdates::Interface__SetToRestPosition()
{
    SetPose(false);
    Show(continueButton, false);
    if (DisplayAndAudioOptions::ShowNewsPrompt())
        DisplayAndAudioOptions::SetLastNewsPrompt(
            engine::text::DateTime::fromTimePoint(engine::Time::LocalNow()).ticks());
    ForceNewsOpen = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ControlNewsUpdates);

// menuLinks is assigned from outside this code and is null again after ResetStatics, so each use
// above tests it first.
ENGINE_HOOK("ControlNewsUpdates::menuLinks", orvex::ControlNewsUpdates::menuLinks != nullptr);
