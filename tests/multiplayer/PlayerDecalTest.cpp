// The badge library's look-ups and the user's own image, and the drawer that
// turns a badge record into sprites and a rim colour.
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/PlayerDecalLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexFileManager.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using orvex::Game_InfoProvider;
using orvex::PlayerDecal;
using orvex::PlayerDecalElement;
using orvex::PlayerDecalLibrary;
using orvex::PlayerDecalSet;

// Season s holds `sizes[s]` entries labelled "s:i"; each sprite is named the same.
std::vector<PlayerDecalSet> Sets(const std::string& prefix, std::initializer_list<int> sizes)
{
    std::vector<PlayerDecalSet> sets;
    int s = 0;
    for (int n : sizes) {
        PlayerDecalSet set;
        set.Label = prefix + " season " + std::to_string(s);
        for (int i = 0; i < n; ++i) {
            auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2));
            // Names such as "bg1:0" carry set, season and index, so a check on a name shows
            // exactly which entry a look-up returned.
            sprite->name = prefix + std::to_string(s) + ":" + std::to_string(i);
            set.DecalSet.push_back({sprite, sprite->name});
        }
        sets.push_back(std::move(set));
        ++s;
    }
    return sets;
}

// Null becomes "none", which lets missing sprites be compared as text like the others.
std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name : "none"; }

// Takes season before type, while the PlayerDecalElement constructor wants type before season.
// Keep the swap when changing either. The transform values are fixed so that the tests can look
// for them on the drawn layer.
PlayerDecalElement Layer(bool enabled, int season, int type, engine::Color color)
{
    return PlayerDecalElement(enabled, type, season, engine::Vector3(0.1f, 0.2f, 0.3f), engine::Vector3(2, 2, 1),
                              engine::Vector3(0, 0, 30), true, false, color);
}

// Fixture with an info provider, a log listener and helpers that make a small badge library and
// image files. Static look-ups of PlayerDecalLibrary answer from the library made last, so tests
// without MakeLibrary see the empty results.
class PlayerDecalTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = Game_InfoProvider::Create();
        logToken = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    }
    void TearDown() override
    {
        // The callback captures the fixture, so it is removed before the fixture goes away.
        engine::Log::RemoveCallback(logToken);
        GameTest::TearDown();
    }

    PlayerDecalLibrary* MakeLibrary()
    {
        auto* library = engine::GameObject::Create("Badge Library")->AddComponent<PlayerDecalLibrary>();
        // The counts differ on purpose between seasons and between the two sets: two background
        // seasons against five icon seasons show which set a limit was taken from.
        library->backgroundSet = Sets("bg", {3, 2});
        library->iconSet = Sets("icon", {4, 1, 2, 3, 40});
        return library;
    }

    // The user's image folder, made.
    std::filesystem::path ImageFolder()
    {
        std::filesystem::path folder(orvex::OrvexFileManager::GetUserContentSaveFolder("/CustomDecal/"));
        std::filesystem::create_directories(folder);
        return folder;
    }
    // The size serves as a mark: a loaded sprite's width tells which file it came from.
    static void WritePng(const std::filesystem::path& file, int size)
    {
        engine::Texture2D picture(size, size);
        const auto bytes = picture.EncodeToPNG();
        // The temporary stream closes at the end of the statement, so the file is complete when a
        // library starts to look for it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Frames that wait for the file reads they started.
    static void Frames(int n)
    {
        // Without this the number of frames an image needs would depend on how fast the disk is
        // read.
        engine::Runtime::SetAwaitBackgroundWork(true);
        engine::Runtime::StepFrames(n, 1.0 / 60.0);
    }
    std::string ErrorLog() const
    {
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Logged(const std::string& part) const
    {
        int n = 0;
        for (const auto& m : logged) n += m.find(part) != std::string::npos;
        return n;
    }

    Game_InfoProvider* info = nullptr;
    engine::Log::Token logToken = 0;
    std::vector<std::string> logged;
};

TEST_F(PlayerDecalTest, LookUpsClampSeasonThenIndexAndCountSeasonsNotTheirHighestIndex)
{
    EXPECT_EQ(PlayerDecalLibrary::GetSeasonMax(), 0) << "no library";
    EXPECT_EQ(NameOf(PlayerDecalLibrary::GetBackground(0, 0)), "none");
    EXPECT_EQ(PlayerDecalLibrary::GetIconName(0, 0), "");
    EXPECT_EQ(PlayerDecalLibrary::GetFrontMax(0), 0);

    PlayerDecalLibrary* library = MakeLibrary();
    // The season is clamped first, then the index within that season. GetBackIcon(-3, 99) becomes
    // season 0, which has 4 icons, so index 3; GetIconName(1, 3) stays in season 1, whose only
    // entry is 0.
    const struct {
        const char* what;
        std::string got;
        std::string expected;
    } cases[] = {
        {"season and index below and above", NameOf(PlayerDecalLibrary::GetBackIcon(-3, 99)), "icon0:3"},
        {"front and back share the icons", NameOf(PlayerDecalLibrary::GetFrontIcon(2, 1)), "icon2:1"},
        {"a season past the last is the last", NameOf(PlayerDecalLibrary::GetBackground(7, 0)), "bg1:0"},
        {"the index clamps within the clamped season", NameOf(PlayerDecalLibrary::GetBackground(1, 5)), "bg1:1"},
        {"background label", PlayerDecalLibrary::GetBackgroundName(0, -1), "bg0:0"},
        {"icon label", PlayerDecalLibrary::GetIconName(1, 3), "icon1:0"},
        {"season label from the icons", PlayerDecalLibrary::GetSeasonName(7), "icon season 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // A count, not a highest index, and taken from the icon sets. The other Max functions return
    // the highest index, 39 for a season of 40, so loops need < for seasons and <= for entries.
    EXPECT_EQ(PlayerDecalLibrary::GetSeasonMax(), 5);
    EXPECT_EQ(PlayerDecalLibrary::GetFrontMax(4), 39);
    EXPECT_EQ(PlayerDecalLibrary::GetBackMax(4), 39);
    // Season -1 clamps to 0, whose three backgrounds end at index 2.
    EXPECT_EQ(PlayerDecalLibrary::GetBackgroundMax(-1), 2);

    engine::Object::Destroy(library->gameObject());
    // Destroy leaves the object in place until the frame ends, yet look-ups ignore it at once. The
    // instance pointer is checked as null only after the next frame.
    EXPECT_EQ(PlayerDecalLibrary::GetSeasonMax(), 0) << "a destroyed library counts as none";
    engine::Runtime::StepFrames(1, 1.0 / 60.0);
    EXPECT_EQ(PlayerDecalLibrary::s_instance, nullptr);
}

TEST_F(PlayerDecalTest, APlatformDrawerShowsAnEnabledBadgeAndKeepsItsLayersWhenTheBadgeIsOff)
{
    MakeLibrary();
    PlayerDecal* decal = PlayerDecal::Create(nullptr, false, engine::Color::gray);
    engine::Runtime::StepFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(decal->shown()) << "hidden until a badge is given";

    const engine::Color rim(0.2f, 0.4f, 0.6f, 1);
    // The layers go in as background, back icon, front icon and rim. The front layer's season 9
    // and type 99 clamp to the last icon season and its last entry, giving "icon4:39".
    decal->SetAll(true, Layer(true, 1, 1, engine::Color::red), Layer(false, 0, 0, engine::Color::green),
                  Layer(true, 9, 99, engine::Color::blue), Layer(true, 0, 0, rim));
    EXPECT_TRUE(decal->shown());
    EXPECT_EQ(NameOf(decal->background->sprite), "bg1:1");
    EXPECT_FALSE(decal->backIcon->enabled()) << "a disabled layer is not drawn";
    EXPECT_EQ(NameOf(decal->frontIcon->sprite), "icon4:39");
    EXPECT_EQ(decal->frontIcon->color, engine::Color::blue);
    EXPECT_TRUE(decal->frontIcon->flipX);
    EXPECT_EQ(decal->frontIconTransform->localPosition(), engine::Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(decal->frontIconTransform->localScale(), engine::Vector3(2, 2, 1));
    EXPECT_NEAR(decal->frontIconTransform->localEulerAngles().z, 30.0f, 1e-3);
    EXPECT_EQ(decal->rimColor(), rim);

    // Enabled false: hidden, layers as they were, the default rim.
    decal->SetAll(false, Layer(true, 0, 0, engine::Color::white), {}, {}, Layer(true, 0, 0, rim));
    EXPECT_FALSE(decal->shown());
    EXPECT_EQ(NameOf(decal->background->sprite), "bg1:1");
    // The call passed a white layer from season 0, but a badge that is off returns to the default
    // rim without touching the sprites, so the red one stays.
    EXPECT_EQ(decal->background->color, engine::Color::red);
    EXPECT_EQ(decal->rimColor(), engine::Color::gray);

    // A rim layer that is off shows the default too.
    decal->SetAll(true, {}, {}, {}, Layer(false, 0, 0, rim));
    EXPECT_EQ(decal->rimColor(), engine::Color::gray);

    // Switched off or destroyed, the rim rests at the default colour.
    decal->SetAll(true, {}, {}, {}, Layer(true, 0, 0, rim));
    // Holding a reference keeps the material alive after the drawer is destroyed, so its colour
    // can still be read.
    std::shared_ptr<engine::Material> material = decal->rimMaterial;
    decal->gameObject()->SetActive(false);
    EXPECT_EQ(material->GetColor("_Color"), engine::Color::gray);
    decal->gameObject()->SetActive(true);
    // Gives the rim its colour again, since it went gray on switching off. Otherwise the check
    // after destruction would pass without any reset.
    decal->SetAll(true, {}, {}, {}, Layer(true, 0, 0, rim));
    engine::Object::DestroyImmediate(decal->gameObject());
    EXPECT_EQ(material->GetColor("_Color"), engine::Color::gray);
}

TEST_F(PlayerDecalTest, ADrawerWithoutItsSpritesOrRimRemovesItself)
{
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<PlayerDecal>();
    // No frame has run, so the request is made while the component is being added.
    // PlayerDecal::Create supplies the sprites and rim that a plain AddComponent lacks.
    EXPECT_TRUE(bare->destroyRequested());
    EXPECT_EQ(Logged("Sprites not assigned to player decal; detroying this!"), 1);
}

TEST_F(PlayerDecalTest, TheSinglePlayBadgeFollowsTheDisplayModeAndTakesTheOwnImageWhenItArrives)
{
    const std::filesystem::path folder = ImageFolder();
    // Widths 3, 5 and 7 identify the files. Other.png does not match the name looked for, so width
    // 7 should never appear.
    WritePng(folder / "CustomDecal.1.png", 3);
    WritePng(folder / "CustomDecal.2.png", 5);
    WritePng(folder / "Other.png", 7);
    Game_InfoProvider::SetMultiPlayerDecalData(orvex::PlayerDecalData::Preset(1));

    // Mode 0: hidden whatever the badge says.
    Game_InfoProvider::SetShowSinglePlayerDecal(0);
    PlayerDecal* none = PlayerDecal::Create(nullptr, true);
    // The badge is passed as enabled, so staying hidden can only come from mode 0.
    none->SetAll(true, {}, {}, {}, {});
    engine::Runtime::StepFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(none->shown());

    // Mode 2 before the image has loaded: the composed badge, then the image with no further call.
    Game_InfoProvider::SetShowSinglePlayerDecal(2);
    // Making the library starts the read of the image, which finishes during a later frame. The
    // drawer made next therefore begins without it.
    PlayerDecalLibrary* library = MakeLibrary();
    PlayerDecal* mine = PlayerDecal::Create(nullptr, true);
    // One frame: the drawer starts with the composed badge and listens, the
    // read finishes after it, and the image takes the badge's place.
    EXPECT_FALSE(PlayerDecalLibrary::CustomDecalIsLoaded());
    Frames(1);
    ASSERT_TRUE(PlayerDecalLibrary::CustomDecalIsLoaded());
    // Nothing calls SetAll on this drawer, so the change to the image comes from its listening to
    // the library.
    EXPECT_TRUE(mine->showsCustomImage());
    ASSERT_NE(mine->background->sprite, nullptr);
    EXPECT_EQ(mine->background->sprite->rect().width, 3.0f) << "only the first matching file is loaded";
    EXPECT_EQ(mine->background->sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(mine->background->sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(mine->backgroundTransform->localPosition(), engine::Vector3(2.56f, 2.56f, 0));
    EXPECT_FALSE(mine->frontIcon->enabled());

    // The image is looked for only when a library is made; destroying one forgets it.
    std::filesystem::remove(folder / "CustomDecal.1.png");
    // Destroyed immediately, so the loaded image is gone by the next line without a frame in
    // between.
    engine::Object::DestroyImmediate(library->gameObject());
    EXPECT_FALSE(PlayerDecalLibrary::CustomDecalIsLoaded());
    // A new library searches the folder again. With the first file removed it finds
    // CustomDecal.2.png, 5 pixels wide.
    MakeLibrary();
    Frames(2);
    ASSERT_NE(PlayerDecalLibrary::GetCustomDecal(), nullptr);
    EXPECT_EQ(PlayerDecalLibrary::GetCustomDecal()->rect().width, 5.0f);
}

TEST_F(PlayerDecalTest, AnImageThatDoesNotReadLeavesTheComposedBadge)
{
    const std::filesystem::path folder = ImageFolder();
    // The name matches, so the file is picked up and it is the decoding that fails. The failure
    // goes to the error log and the drawer keeps its composed badge.
    std::ofstream(folder / "CustomDecal.png") << "not a picture";
    Game_InfoProvider::SetShowSinglePlayerDecal(2);
    MakeLibrary();
    PlayerDecal* mine = PlayerDecal::Create(nullptr, true);
    Frames(3);
    EXPECT_FALSE(PlayerDecalLibrary::CustomDecalIsLoaded());
    EXPECT_TRUE(mine->shown());
    EXPECT_FALSE(mine->showsCustomImage());
    EXPECT_NE(ErrorLog().find("GetCustomDecalTexture error: "), std::string::npos) << ErrorLog();
}

TEST_F(PlayerDecalTest, TheShippedSetsReadWithTheirLabels)
{
    auto* library = engine::GameObject::Create("Badge Library")->AddComponent<PlayerDecalLibrary>();
    library->LoadBuiltInSets();
    ASSERT_GE(PlayerDecalLibrary::GetSeasonMax(), 1);
    EXPECT_FALSE(PlayerDecalLibrary::GetSeasonName(0).empty());
    for (int s = 0; s < PlayerDecalLibrary::GetSeasonMax(); ++s) {
        // The highest index is included, so each entry of the season is read. No index is out of
        // range here, which means clamping cannot hide a missing icon.
        for (int i = 0; i <= PlayerDecalLibrary::GetFrontMax(s); ++i) {
            EXPECT_NE(PlayerDecalLibrary::GetFrontIcon(s, i), nullptr) << s << ":" << i;
            EXPECT_FALSE(PlayerDecalLibrary::GetIconName(s, i).empty()) << s << ":" << i;
        }
        // Seasons are counted from the icons. If there are fewer background seasons, the look-up
        // clamps to the last one and still has to return a sprite.
        EXPECT_NE(PlayerDecalLibrary::GetBackground(s, 0), nullptr);
    }
}

}  // namespace
