/*
 * Runs the news panel against a local test server and a menu that records what is asked of it. A
 * test scripts the feed, calls Panel to build the component and let it load, then presses its
 * controls and compares widgets, log lines or recorded menu steps. Server address, certificate
 * file and menu are static settings of the panel, so the fixture sets them before a panel exists
 * and resets them afterwards. Background work is awaited by the runtime, which lets fixed frame
 * counts stand in for real waiting.
 */
#include "online/ControlNewsUpdates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/DateTime.h"
#include "online/support/TestGameServer.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "state/OrvexSettings.h"
#include "support/StateTestFixture.h"

namespace statetest {
namespace {

using orvex::ControlNewsUpdates;
using orvex::testing::TestGameServer;
using Reply = TestGameServer::Reply;

constexpr const char* NEWS = "/wp-json/otgn/v2/game-news";

// The menu as the panel leads into it, recording each step.
struct FakeMenu : orvex::NewsUpdates::NewsMenuLinks {
    // Actions add an entry in the order they are called and queries add none, so a test can
    // compare the whole list with the walk it expects.
    std::vector<std::string> steps;
    bool home = true;
    // The answer of SongListHasContent; the link cases that expect a click on the first song set
    // it to true.
    bool songsShown = false;
    // Names contain blanks that links leave out: "NeonNights" in a link has to find "Neon Nights"
    // here.
    std::vector<std::string> packs{"Neon Nights", "Deep Blue"};
    std::vector<std::string> profiles{"Full Force", "Calm"};

    bool HomePanelShown() const override { return home; }
    void OpenHomeMenu() override { steps.push_back("home"); }
    void OpenSongSelectionMenuNoMultiplayer() override { steps.push_back("songs"); }
    std::vector<std::string> MusicPackNames() const override { return packs; }
    void OpenMusicPack(std::size_t i) override { steps.push_back("pack " + packs[i]); }
    bool SongListHasContent() const override { return songsShown; }
    void ClickFirstSong() override { steps.push_back("first song"); }
    std::vector<std::string> DefaultProfileNames() const override { return profiles; }
    void ClickDefaultProfile(std::size_t i) override { steps.push_back("profile " + profiles[i]); }
    void ImportProfile(const std::string& text) override { steps.push_back("import profile " + text); }
    void ImportPlaylist(const std::string& text) override { steps.push_back("import playlist " + text); }
    void OpenMultiplayerLobby() override { steps.push_back("lobby"); }
};

class ControlNewsUpdatesTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        info = CreateProvider();
        // Switched on before a panel can start a request, because the tests count frames and not
        // real time.
        engine::Runtime::SetAwaitBackgroundWork(true);
        server = std::make_unique<TestGameServer>(m_tmp.path() / "server", "s3cret");
        server->Start();
        ControlNewsUpdates::settings().websiteBase = server->Base() + "/api";
        ControlNewsUpdates::settings().caFile = server->CaFile();
        // A plain pointer to a member of the fixture, so no panel may use it once the fixture is
        // gone.
        ControlNewsUpdates::menuLinks = &menu;
    }
    void TearDown() override
    {
        // This is a setting of the whole runtime and would otherwise carry over into later tests.
        engine::Runtime::SetAwaitBackgroundWork(false);
        ControlNewsUpdates::ResetStatics();
        StateTest::TearDown();
        // The server goes last, so it still exists while the panel's statics and the scene are
        // taken down.
        server.reset();
    }
    static void Frames(int n, double dt = 1.0 / 72.0)
    {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Replies are scripted without the /api prefix, while the panel needs the full address: a
    // reply scripted for /pic.png is fetched from /api/pic.png on the server.
    std::string Address(const std::string& path) const { return server->Base() + "/api" + path; }

    ControlNewsUpdates* Panel()
    {
        auto* root = engine::GameObject::Create("[News]");
        // The root stays inactive while the component is added and its fields are filled, so the
        // panel does not wake up with null widgets. Activating it at the end starts the loading,
        // and the twelve frames give the feed time to arrive.
        root->SetActive(false);
        auto* news = root->AddComponent<ControlNewsUpdates>();
        auto child = [&](const char* name) { return engine::GameObject::CreateChild(root, name); };
        news->noticeText = child("Text")->AddComponent<engine::Text>();
        news->versionText = child("Version")->AddComponent<engine::Text>();
        news->counterText = child("Counter")->AddComponent<engine::Text>();
        news->noticeImage = child("Picture")->AddComponent<engine::RawImage>();
        news->loadingSign = child("Loading");
        news->retryButton = child("Retry");
        news->playButton = child("Play");
        news->tryButton = child("Try");
        news->visitButton = child("Visit");
        news->addProfileButton = child("AddProfile");
        news->addPlaylistButton = child("AddPlaylist");
        news->continueButton = child("Continue");
        news->panel = child("Panel");
        // Continue moves the panel here; the last test checks for this position.
        news->restPosition = {0, 1, 2};
        root->SetActive(true);
        Frames(12);
        return news;
    }
    std::string Feed(const std::vector<std::string>& items) const
    {
        // Joins ready JSON objects into an array, with a comma before each but the first; no items
        // give "[]". The items are not checked, so a test must pass valid JSON.
        std::string body = "[";
        for (std::size_t i = 0; i < items.size(); ++i) body += (i ? "," : "") + items[i];
        return body + "]";
    }

    orvex::Game_InfoProvider* info = nullptr;
    std::unique_ptr<TestGameServer> server;
    FakeMenu menu;
};

TEST_F(ControlNewsUpdatesTest, ShowsTheFirstItemWithItsButtonAndStepsThroughTheList)
{
    const std::string actions[] = {"play", "try", "add-profile", "add-playlist", "visit"};
    std::vector<std::string> items;
    // Item i carries actions[i], and only the first has build version 0.1v. The first is shown in
    // white and the last, with 0.2v, in red, so the colour follows the item's version.
    for (int i = 0; i < 5; ++i)
        items.push_back(R"({"id":)" + std::to_string(i) + R"(,"title":"T)" + std::to_string(i) +
                        R"(","build_version":")" + (i ? "0.2v" : "0.1v") + R"(","action":")" + actions[i] +
                        R"(","platform":"all"})");
    server->Script(NEWS, Reply::Body(200, Feed(items)));
    ControlNewsUpdates* news = Panel();
    ASSERT_TRUE(news->listLoaded);
    EXPECT_TRUE(news->panel->activeSelf());
    EXPECT_EQ(news->counterText->text(), "1/5");
    EXPECT_EQ(news->versionText->color(), engine::Color::white);

    // In the same order as actions, so that for item number shown exactly the button with the same
    // index may be active.
    engine::GameObject* buttons[] = {news->playButton, news->tryButton, news->addProfileButton, news->addPlaylistButton,
                                     news->visitButton};
    for (int shown = 0; shown < 5; ++shown) {
        for (int b = 0; b < 5; ++b) EXPECT_EQ(buttons[b]->activeSelf(), b == shown) << actions[shown];
        // A step is only marked as pending here and is carried out in the frames that follow. The
        // fifth pass already stands on the last item, so its step changes nothing and the counter
        // stays at 5/5.
        news->ChangeActualNotice(+1);
        Frames(2);
    }
    EXPECT_EQ(news->counterText->text(), "5/5");
    EXPECT_EQ(news->versionText->color(), engine::Color::red);
    news->ChangeActualNotice(+1);  // next on the last
    // No pending change means the step was refused at once, not merely put off to the next frame.
    EXPECT_FALSE(news->changePending);
    for (int i = 0; i < 4; ++i) {
        news->ChangeActualNotice(-1);
        Frames(2);
    }
    news->ChangeActualNotice(-1);  // previous on the first
    EXPECT_FALSE(news->changePending);
    EXPECT_EQ(news->counterText->text(), "1/5");
}

TEST_F(ControlNewsUpdatesTest, FailedOrUnreadableFeedsPrintTheErrorAndShowRetry)
{
    struct Case {
        const char* what;
        std::string base;
        Reply reply;
        bool printed;
    };
    // An empty base keeps the server's address, "-" clears it, and other text replaces it, in
    // which case the scripted reply is not reached. The big body is a valid empty array padded
    // with blanks to over 1 MiB, so its size alone makes it fail. Without a website the panel
    // offers Retry but prints nothing.
    const Case cases[] = {
        {"server error", "", Reply::Status(500), true},
        {"not an array", "", Reply::Body(200, R"({"id":1})"), true},
        {"too big", "", Reply::Body(200, "[" + std::string(1024 * 1024 + 8, ' ') + "]"), true},
        {"plain http", "http://127.0.0.1:1", Reply::Status(200), true},
        {"no website", "-", Reply::Status(200), false},
    };
    for (const Case& c : cases) {
        if (c.base == "-")
            ControlNewsUpdates::settings().websiteBase.clear();
        else if (!c.base.empty())
            ControlNewsUpdates::settings().websiteBase = c.base;
        server->Script(NEWS, c.reply);
        // Opened before the panel is built, since the error is printed while it loads.
        engine::LogCapture capture;
        ControlNewsUpdates* news = Panel();
        EXPECT_FALSE(news->listLoaded) << c.what;
        EXPECT_TRUE(news->retryButton->activeSelf()) << c.what;
        EXPECT_FALSE(news->loadingSign->activeSelf()) << c.what;
        EXPECT_EQ(capture.Contains(engine::LogType::Log, "Error data request from page, news and update"), c.printed)
            << c.what;
        // Destroy takes effect only with the next frame, so one is stepped before the following
        // case builds its panel. The address is static and has to be put back by hand.
        engine::Object::Destroy(news->gameObject());
        Frames(1);
        ControlNewsUpdates::settings().websiteBase = server->Base() + "/api";
    }
}

TEST_F(ControlNewsUpdatesTest, PicturesAreCachedByAddressAndOnlyHttpsOnesAreFetched)
{
    // A real encoded texture, so that the panel can decode the picture; the other scripted body
    // fails at that step although its request succeeds.
    engine::Texture2D texture(2, 2);
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    server->Script("/pic.png", Reply::Body(200, std::string(png.begin(), png.end())));
    server->Script("/broken.png", Reply::Body(200, "not a picture"));
    const std::string pic = Address("/pic.png");
    server->Script(NEWS, Reply::Body(200, Feed({
                                              R"({"id":1,"image":")" + pic + R"("})",
                                              R"({"id":2,"image":"file:///etc/passwd"})",
                                              R"({"id":3,"image":")" + Address("/broken.png") + R"("})",
                                              R"({"id":4,"image":")" + pic + R"("})",
                                          })));
    engine::LogCapture capture;
    ControlNewsUpdates* news = Panel();
    EXPECT_TRUE(news->noticeImage->gameObject()->activeSelf());
    EXPECT_EQ(news->CachedPictures(), 1u);
    // The second item names a local file. It is not loaded: the picture is hidden and a warning
    // names the address.
    news->ChangeActualNotice(+1);
    Frames(2);
    EXPECT_FALSE(news->noticeImage->gameObject()->activeSelf());
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "file:///etc/passwd"));
    news->ChangeActualNotice(+1);
    Frames(3);
    EXPECT_FALSE(news->noticeImage->gameObject()->activeSelf());
    EXPECT_NE(logText().find("There was a error in GetCurrentNoticeImage: "), std::string::npos);
    // The fourth item has the address of the first. Its picture shows again with still one request
    // on the server, so the two items without a usable picture in between did not empty the cache.
    news->ChangeActualNotice(+1);
    Frames(2);
    EXPECT_TRUE(news->noticeImage->gameObject()->activeSelf());
    EXPECT_EQ(server->RequestsTo("/pic.png").size(), 1u) << "the second item takes the cached picture";
}

TEST_F(ControlNewsUpdatesTest, LinksWalkTheMenuStepByStep)
{
    struct Case {
        const char* url;
        bool songsShown;
        std::vector<std::string> steps;
    };
    // A link is a row of names split by dots and closed by a colon, and each known name adds its
    // step: the second case goes through songs, pack, first song and profile. A name off the list
    // stops the whole link before its first step, so the case with Secret does not even open the
    // songs. Without the colon nothing happens and no error is printed.
    const Case cases[] = {
        {"SongSelection.MusicPack.NeonNights:", true, {"songs", "pack Neon Nights", "first song"}},
        {"SongSelection.MusicPack.DeepBlue.Profiles.Calm:",
         true,
         {"songs", "pack Deep Blue", "first song", "profile Calm"}},
        // An unknown pack stops the walk after the pack step.
        {"SongSelection.MusicPack.Profiles.Calm:", true, {"songs"}},
        {"Profiles.FullForce:", false, {"profile Full Force"}},
        {"SongSelection.Multiplayer:", false, {"songs", "lobby"}},
        // Off the whitelist: nothing at all.
        {"SongSelection.Secret:", false, {}},
        {"SongSelection", false, {}},
    };
    for (const Case& c : cases) {
        server->Script(NEWS, Reply::Body(200, Feed({std::string(R"({"id":1,"url":")") + c.url + R"("})"})));
        // The menu is shared by all cases, so the steps of the one before are dropped.
        menu.steps.clear();
        menu.songsShown = c.songsShown;
        engine::LogCapture capture;
        ControlNewsUpdates* news = Panel();
        news->CheckUrl();
        // The steps are spread over time; 40 x 0.1 = 4 s leaves room for the longest walk.
        Frames(40, 0.1);
        EXPECT_EQ(menu.steps, c.steps) << c.url;
        EXPECT_EQ(capture.Contains(engine::LogType::Log, "= Error Sentence"),
                  std::string(c.url) == "SongSelection.Secret:")
            << c.url;
        engine::Object::Destroy(news->gameObject());
        Frames(1);
    }
}

TEST_F(ControlNewsUpdatesTest, IndicatorPointsAtItsNamedPlaceAfterItsWait)
{
    // The text after the colon names the place to point at.
    server->Script(NEWS, Reply::Body(200, Feed({R"({"id":1,"url":"SongSelection.Indicator:PlayKey"})"})));
    ControlNewsUpdates* news = Panel();
    auto* other = engine::GameObject::Create("Other");
    auto* key = engine::GameObject::Create("PlayKey");
    key->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    // The wanted entry is second, so the panel has to search by name and cannot simply take the
    // first.
    news->m_indicatorObjects = {{other->transform(), "Other"}, {key->transform(), "PlayKey"}};
    news->indicator = engine::GameObject::Create("Pointer");
    news->indicator->SetActive(false);
    news->CheckUrl();
    // 10 x 0.1 = 1 s is still short of the wait, and five more frames make 1.5 s.
    Frames(10, 0.1);
    EXPECT_FALSE(news->indicator->activeSelf()) << "not before 1.25 s";
    Frames(5, 0.1);
    ASSERT_TRUE(news->indicator->activeSelf());
    // The pointer becomes a child of the panel but has to stand at the key's world position, so
    // the check reads position and not localPosition.
    EXPECT_EQ(news->indicator->transform()->parent(), news->transform());
    EXPECT_LT(engine::Vector3::Distance(news->indicator->transform()->position(), engine::Vector3(1, 2, 3)), 1e-4f);
    EXPECT_EQ(menu.steps, (std::vector<std::string>{"songs"}));
}

TEST_F(ControlNewsUpdatesTest, ImportsWaitForTheSongSelectionAndRefuseOtherAddresses)
{
    server->Script("/profile.json", Reply::Body(200, R"({"name":"Shared"})"));
    // One byte over 1 MiB, the smallest size above that limit.
    server->Script("/big.json", Reply::Body(200, std::string(1024 * 1024 + 1, 'x')));
    server->Script(
        NEWS, Reply::Body(200, Feed({
                                   R"({"id":1,"action":"add-profile","url":")" + Address("/profile.json") + R"("})",
                                   R"({"id":2,"action":"add-playlist","url":")" + Address("/big.json") + R"("})",
                                   R"({"id":3,"action":"add-playlist","url":"file:///home/player/list.json"})",
                               })));
    ControlNewsUpdates* news = Panel();
    news->StartInstallCustomProfileFromURL();
    Frames(2);
    EXPECT_EQ(menu.steps, (std::vector<std::string>{"songs"}));
    // Two frames of 1/72 s and two of 0.3 s make about 0.63 s, during which only the song
    // selection is open. The next 0.2 s pass the 0.7 s mark, and the downloaded text is handed to
    // the menu unchanged.
    Frames(2, 0.3);
    EXPECT_EQ(menu.steps.size(), 1u) << "not before 0.7 s";
    Frames(1, 0.2);
    EXPECT_EQ(menu.steps, (std::vector<std::string>{"songs", R"(import profile {"name":"Shared"})"}));

    // Indexes into the feed, so the counter reads 2/3 and then 3/3. One playlist is too big and
    // the other is a local file. Both leave the steps empty, so a refused import does not open the
    // song selection either; the log names the address instead.
    for (int item : {1, 2}) {
        menu.steps.clear();
        news->ChangeActualNotice(+1);
        Frames(2);
        ASSERT_EQ(news->counterText->text(), std::to_string(item + 1) + "/3");
        news->StartInstallPlaylistFromURL();
        Frames(20, 0.1);
        EXPECT_TRUE(menu.steps.empty()) << item;
    }
    const std::string log = logText();
    EXPECT_NE(log.find("There was a error reaching the playlist file URL " + Address("/big.json")), std::string::npos);
    EXPECT_NE(log.find("There was a error reaching the playlist file URL file:///home/player/list.json"),
              std::string::npos);
}

TEST_F(ControlNewsUpdatesTest, ContinueStampsThePromptAndOpensTheHomeMenu)
{
    server->Script(NEWS, Reply::Body(200, Feed({R"({"id":1})"})));
    // Set before the panel is built, so that it comes up with its Continue button; pressing that
    // clears the flag again.
    ControlNewsUpdates::ForceNewsOpen = true;
    ControlNewsUpdates* news = Panel();
    EXPECT_TRUE(news->continueButton->activeSelf());
    // Taken before the call and compared exactly, tick for tick. This relies on no frame being
    // stepped in between, so that LocalNow gives the same time to both.
    const std::int64_t now = engine::text::DateTime::fromTimePoint(engine::Time::LocalNow()).ticks();
    news->Interface__DoTweenToRest();
    EXPECT_FALSE(news->continueButton->activeSelf());
    EXPECT_FALSE(ControlNewsUpdates::ForceNewsOpen);
    EXPECT_EQ(menu.steps, (std::vector<std::string>{"home"}));
    EXPECT_EQ(orvex::DisplayAndAudioOptions::LastNewsPrompt(), now);
    // The menu opens at once, but the panel takes time to move; after 1 s it must be at the rest
    // position given in Panel.
    Frames(10, 0.1);
    EXPECT_LT(engine::Vector3::Distance(news->transform()->localPosition(), engine::Vector3(0, 1, 2)), 1e-4f);
}

}  // namespace
}  // namespace statetest
