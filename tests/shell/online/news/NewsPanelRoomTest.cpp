// The news panel as the menu room "1.Room" builds it: its panel, picture,
// loading sign and retry key fade in and out as groups, and a glitching
// image flashes over the picture as each item shows.
#include "shell/selection/MenuRoomFixture.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "online/ControlNewsUpdates.h"
#include "online/support/TestGameServer.h"
#include "stages/effects/EffectGlitch.h"
#include "stages/effects/FadeEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace menutest;
using orvex::ControlNewsUpdates;
using orvex::Effect::EffectGlitch;
using orvex::Effect::FadeEffect;
using orvex::testing::TestGameServer;
using Reply = TestGameServer::Reply;

constexpr const char* NEWS = "/wp-json/otgn/v2/game-news";

float Alpha(const engine::Graphic* g) { return g->color().a; }

// What one graphic did over some frames: its highest alpha, and whether it
// was ever seen on and part-way through a fade.
struct Watch {
    const engine::Graphic* graphic;
    float most = 0.0f;
    bool midway = false;
    void See()
    {
        const float a = Alpha(graphic);
        most = std::max(most, a);
        midway = midway || (graphic->gameObject()->activeInHierarchy() && a > 0.0f && a < 1.0f);
    }
};

class NewsPanelRoomTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        engine::Runtime::SetAwaitBackgroundWork(true);
        server = std::make_unique<TestGameServer>(m_tmp.path() / "server", "s3cret");
        server->Start();
        ControlNewsUpdates::settings().websiteBase = server->Base() + "/api";
        ControlNewsUpdates::settings().caFile = server->CaFile();
        engine::Texture2D texture(2, 2);
        const std::vector<std::uint8_t> png = texture.EncodeToPNG();
        server->Script("/pic.png", Reply::Body(200, std::string(png.begin(), png.end())));
    }
    void TearDown() override
    {
        engine::Runtime::SetAwaitBackgroundWork(false);
        ControlNewsUpdates::ResetStatics();
        MenuTest::TearDown();
        server.reset();
    }
    void ServeTwoItems()
    {
        const std::string pic = server->Base() + "/api/pic.png";
        server->Script(NEWS, Reply::Body(200, R"([{"id":1,"title":"One","image":")" + pic + R"("},)" +
                                                  R"({"id":2,"title":"Two","image":")" + pic + R"("}])"));
    }

    std::unique_ptr<TestGameServer> server;
};

TEST_F(NewsPanelRoomTest, ThePanelsPartsFadeAsGroupsAndThePictureGlitchesAsEachItemShows)
{
    server->Script(NEWS, Reply::Status(500));
    SongSelectionManager* menu = OpenAtHome();
    ControlNewsUpdates* news = ControlNewsUpdates::s_instance;
    ASSERT_NE(news, nullptr);
    for (engine::GameObject* part :
         {news->panel, news->noticeImage->gameObject(), news->loadingSign, news->retryButton})
        ASSERT_NE(part->GetComponent<FadeEffect>(), nullptr) << part->name();
    auto* glitch = dynamic_cast<EffectGlitch*>(news->noticeGlitch);
    ASSERT_NE(glitch, nullptr);
    auto* retryImage = news->retryButton->GetComponent<engine::Image>();
    auto* loadingImage = news->loadingSign->GetComponent<engine::Image>();
    auto* glitchImage = glitch->GetComponent<engine::Image>();

    // The feed failed: the retry key fades in, the loading sign is gone.
    Watch retry{retryImage};
    for (int i = 0; i < 36; ++i) {
        Frame();
        retry.See();
    }
    EXPECT_TRUE(retry.midway) << "the retry key fades in, it does not pop up";
    EXPECT_TRUE(news->retryButton->activeSelf());
    EXPECT_EQ(Alpha(retryImage), 1.0f);
    EXPECT_FALSE(news->loadingSign->activeSelf());
    EXPECT_FALSE(news->panel->activeSelf());

    // Retry with a feed: the key fades out and goes off while the loading
    // sign fades in; the list comes, the panel fades in with the first item.
    ServeTwoItems();
    news->Interface__Retry();
    Watch loading{loadingImage}, panel{news->noticeText}, glitchShown{glitchImage};
    retry = Watch{retryImage};
    float glitchTime = 0.0f, shake = 0.0f;
    const engine::Vector3 rest = glitch->transform()->localPosition();
    for (int i = 0; i < 72; ++i) {
        Frame();
        for (Watch* w : {&retry, &loading, &panel, &glitchShown}) w->See();
        glitchTime = std::max(glitchTime, glitch->myMaterial->GetFloat("_TimeX"));
        shake = std::max(shake, std::abs(glitch->transform()->localPosition().x - rest.x));
    }
    ASSERT_TRUE(news->listLoaded);
    EXPECT_TRUE(retry.midway);
    EXPECT_FALSE(news->retryButton->activeSelf());
    EXPECT_TRUE(loading.midway);
    EXPECT_FALSE(news->loadingSign->activeSelf());
    EXPECT_TRUE(panel.midway) << "the panel fades in, it does not pop up";
    EXPECT_EQ(Alpha(news->noticeText), 1.0f);
    EXPECT_EQ(news->counterText->text(), "1/2");
    EXPECT_TRUE(news->noticeImage->gameObject()->activeSelf());
    EXPECT_EQ(Alpha(news->noticeImage), 1.0f);
    // The glitch showed, glitched, shook and faded away again (its fade-out
    // starts half-way through the shake, before it is wholly in).
    EXPECT_GT(glitchShown.most, 0.5f);
    EXPECT_GT(glitchTime, 0.6f);
    EXPECT_FLOAT_EQ(shake, glitch->shakeOffset);
    EXPECT_EQ(Alpha(glitchImage), 0.0f);
    EXPECT_FALSE(glitch->glitch.activate);

    // Next: the panel fades out still showing the first item, then the second
    // one fades in and glitches in its turn.
    news->ChangeActualNotice(+1);
    Frame();
    EXPECT_LT(Alpha(news->noticeText), 1.0f);
    EXPECT_EQ(news->counterText->text(), "1/2");
    bool wentOff = false;
    glitchShown = Watch{glitchImage};
    for (int i = 0; i < 72; ++i) {
        Frame();
        wentOff = wentOff || !news->panel->activeSelf();
        glitchShown.See();
    }
    EXPECT_TRUE(wentOff);
    EXPECT_TRUE(news->panel->activeSelf());
    EXPECT_EQ(Alpha(news->noticeText), 1.0f);
    EXPECT_EQ(news->counterText->text(), "2/2");
    EXPECT_GT(glitchShown.most, 0.5f);
    EXPECT_FALSE(news->changePending);

    // Leaving home folds the panel: it fades out and goes off.
    menu->OpenSongSelectionMenu(false);
    Frame();
    EXPECT_TRUE(news->panel->activeSelf());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(news->panel->activeSelf());
    EXPECT_EQ(Alpha(news->noticeText), 0.0f);
}

}  // namespace
