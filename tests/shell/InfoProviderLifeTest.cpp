#include "ShellTestFixture.h"

#include "engine/core/Object.h"
#include "engine/util/Crypto.h"

namespace shelltest {
namespace {

using orvex::Game_InfoProvider;

class InfoProviderLifeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        engine::SceneManager::RegisterScene("Start", [] { Game_InfoProvider::Create(); });
        engine::SceneManager::RegisterScene("Other", [] { engine::GameObject::Create("thing"); });
    }
};

TEST_F(InfoProviderLifeTest, FirstInstanceStaysAcrossSceneLoadsAndACopyDestroysItself)
{
    engine::SceneManager::LoadSceneNow("Start");
    Game_InfoProvider* first = Game_InfoProvider::s_instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Game_InfoProvider::ImAlive());

    engine::SceneManager::LoadScene("Other");
    Frame();
    EXPECT_EQ(Game_InfoProvider::s_instance, first);
    EXPECT_FALSE(first->isDestroyed());

    engine::SceneManager::LoadScene("Start");
    Frame();
    Frame();
    EXPECT_EQ(Game_InfoProvider::s_instance, first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Game_InfoProvider>().size(), 1u);

    // The copy never hooked the engine log: one exception gives one entry.
    engine::Log::Write(engine::LogType::Exception, "once", "");
    EXPECT_EQ(LogMessages(logText()).size(), 1u);
}

TEST_F(InfoProviderLifeTest, EnablingAgainDoesNotHookTheLogTwice)
{
    Game_InfoProvider* provider = CreateProvider();
    provider->gameObject()->SetActive(false);
    provider->gameObject()->SetActive(true);
    engine::Log::Write(engine::LogType::Exception, "once", "");
    EXPECT_EQ(LogMessages(logText()).size(), 1u);
}

TEST_F(InfoProviderLifeTest, CreationMakesTheUserContentFolder)
{
    Configure({0});
    fs::create_directories(root(0));
    CreateProvider();
    EXPECT_TRUE(fs::is_directory(root(0) / "OrvexTullasUC"));
}

TEST(InfoProviderHash, Sha256IsLowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(Game_InfoProvider::sha256_hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Game_InfoProvider::sha256_hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace shelltest
