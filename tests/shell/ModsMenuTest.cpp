/*
 * Drives the mods menu on its own, without the game's scenes: mods are written to disk, the finder
 * and the menu are created, and the rows are read back and pressed. Checks cover paging, row
 * labels, the autoload list and the log of the sample mod. Mods and the autoload file have to be
 * in place before the menu is opened, because opening it also creates the finder. Work started by
 * opening, scrolling or switching on is given a step before its result is read.
 */
#include "shell/Util_ModsAdmin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "shell/ModFixture.h"
#include "shell/StartupScenes.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using orvex::Util_ModFinder;
using orvex::Util_ModItemInfo;
using orvex::Util_ModsAdmin;
using orvex::testing::readFile;
using orvex::testing::writeFile;

class ModsMenuTest : public orvex::testing::ModTest {
protected:
    // Uses one name for both folder and manifest. It hides the four-argument version of the base,
    // so a test that needs the two to differ calls ModTest::install by its full name.
    void install(const std::string& name, const std::string& library = "libsample.so")
    {
        ModTest::install(name, name, library, "About " + name);
    }

    // The finder is added before the menu is built, and one step is enough for the rows to be
    // there on return.
    Util_ModsAdmin* openMenu()
    {
        engine::GameObject::Create("[ModFinder]")->AddComponent<Util_ModFinder>();
        Util_ModsAdmin* admin = orvex::BuildModsMenu(nullptr);
        engine::Runtime::Step(0.1);
        return admin;
    }
    // Returns the rows of the current page only, in child order, with names in brackets such as
    // "[m0]".
    static std::vector<std::string> rows(Util_ModsAdmin* admin)
    {
        std::vector<std::string> names;
        auto* t = admin->m_ModWrapper->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    // Adds the brackets itself, so callers pass the plain manifest name.
    static Util_ModItemInfo* row(Util_ModsAdmin* admin, const std::string& mod)
    {
        return admin->GetItemInfoByModName("[" + mod + "]").second;
    }
    static std::string label(Util_ModItemInfo* info) { return info->m_ButtonLabel->text(); }
    static void use(Util_ModItemInfo* info)
    {
        info->m_Interactable->InteractableObjectUsed.Raise(*info->m_Interactable, {});
    }
};

// LookupIndex is the position of the first mod on the page: 0 shows m0 to m3, and 4 shows m4
// alone.
TEST_F(ModsMenuTest, FiveModsPageFourAtATime)
{
    for (const char* m : {"m0", "m1", "m2", "m3", "m4"}) install(m);
    auto* admin = openMenu();
    EXPECT_EQ(rows(admin), (std::vector<std::string>{"[m0]", "[m1]", "[m2]", "[m3]"}));
    EXPECT_TRUE(admin->m_DownButton->activeSelf());
    EXPECT_FALSE(admin->m_UpButton->activeSelf());
    EXPECT_FALSE(admin->m_PreloaderLayer->activeSelf());
    // The height follows the place on the page, not the place in the whole list: the fourth row
    // sits at -6, while m4 starts the next page back at 0.
    EXPECT_FLOAT_EQ(row(admin, "m3")->transform()->localPosition().y, -6.0f);

    admin->ScrollDown();
    engine::Runtime::Step(0.1);
    EXPECT_EQ(Util_ModFinder::LookupIndex, 4);
    EXPECT_EQ(rows(admin), (std::vector<std::string>{"[m4]"}));
    EXPECT_FLOAT_EQ(row(admin, "m4")->transform()->localPosition().y, 0.0f);
    EXPECT_FALSE(admin->m_DownButton->activeSelf());
    EXPECT_TRUE(admin->m_UpButton->activeSelf());

    admin->ScrollDown();  // already on the last page
    EXPECT_EQ(Util_ModFinder::LookupIndex, 4);
    admin->ScrollUp();
    engine::Runtime::Step(0.1);
    EXPECT_EQ(Util_ModFinder::LookupIndex, 0);
    EXPECT_EQ(rows(admin).size(), 4u);
}

// Covers three cases: a mod on the autoload list, one left off it, and one on the list whose
// library file does not exist. The last has folder "zbroken" but is found by its manifest name,
// "broken".
TEST_F(ModsMenuTest, RowsShowTheStateOfEachMod)
{
    install("on");
    install("off");
    fs::create_directories(dir / "Mods" / "zbroken");
    writeFile(dir / "Mods" / "zbroken" / "mod.json", R"({"name": "broken", "author": "X", "library": "libnone.so"})");
    writeFile(dir / "Mods" / "autoload.json", R"({"Mods": ["on", "broken"]})");
    auto* admin = openMenu();
    EXPECT_EQ(row(admin, "on")->m_nameField->text(), "on <size=60%>by Tester</size>");
    EXPECT_EQ(row(admin, "on")->m_descField->text(), "<color=white>About on</color>");
    EXPECT_EQ(label(row(admin, "on")), "Deactivate");
    EXPECT_EQ(label(row(admin, "off")), "Activate");
    auto* broken = row(admin, "broken");
    EXPECT_EQ(label(broken), "Can't be loaded");
    EXPECT_FALSE(broken->MountedError().empty());
    EXPECT_EQ(broken->m_descField->text(), "<color=red>" + broken->MountedError() + "</color>");
    use(broken);  // no longer reacts
    // Several steps give a wrongly started load time to change the label.
    engine::Runtime::StepFrames(3, 0.1);
    EXPECT_EQ(label(broken), "Can't be loaded");
}

// The shared name makes both folders unusable, even though each holds a working library and the
// autoload list names them. The rows are reached by child index because a lookup by name could not
// tell them apart.
TEST_F(ModsMenuTest, TwoFoldersOfOneNameAreBothShownAsNotLoadable)
{
    ModTest::install("twin-a", "twin", "libsample.so", "First");
    ModTest::install("twin-b", "twin", "libsample.so", "Second");
    writeFile(dir / "Mods" / "autoload.json", R"({"Mods": ["twin"]})");
    auto* admin = openMenu();
    auto* t = admin->m_ModWrapper->transform();
    ASSERT_EQ(t->childCount(), 2u);
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        auto* info = t->GetChild(i)->gameObject()->GetComponent<Util_ModItemInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(label(info), "Can't be loaded");
        EXPECT_NE(info->MountedError().find("more than one folder"), std::string::npos) << info->MountedError();
    }
}

TEST_F(ModsMenuTest, SwitchingAModOnAndOffUpdatesTheAutoloadList)
{
    install("alpha");
    auto* admin = openMenu();
    auto* info = row(admin, "alpha");
    ASSERT_NE(info, nullptr);
    use(info);
    // Read before any step: the press itself changes the label, and the load finishes in the step
    // further down.
    EXPECT_EQ(label(info), "Loading...");
    use(info);  // ignored while loading
    engine::Runtime::Step(0.1);
    EXPECT_EQ(label(info), "Deactivate");
    EXPECT_EQ(Util_ModFinder::AutoloadModsList()->Mods, (std::vector<std::string>{"alpha"}));
    EXPECT_TRUE(Util_ModFinder::GetModByIndex(0).loadedHost->IsLoaded());
    // Extra frames let a second load, had the repeated press caused one, reach the log. Below, the
    // first and last match must be at the same position, which means the line occurs exactly once.
    engine::Runtime::StepFrames(6, 0.1);
    std::string log = readFile(dir / "mod.log");
    EXPECT_NE(log.find("alpha/Recorder: OnRoomLoaded"), std::string::npos);
    EXPECT_EQ(log.find("alpha/Recorder: OnRoomLoaded"), log.rfind("alpha/Recorder: OnRoomLoaded"));  // one load only

    // Switching off needs no step: the label, the saved list and the host are all checked straight
    // after the press.
    use(info);
    EXPECT_EQ(label(info), "Activate");
    EXPECT_TRUE(Util_ModFinder::AutoloadModsList()->Mods.empty());
    EXPECT_EQ(Util_ModFinder::GetModByIndex(0).loadedHost, nullptr);
    log = readFile(dir / "mod.log");
    EXPECT_NE(log.find("alpha/Recorder: released"), std::string::npos);

    admin->RefreshModList();  // a redrawn row can switch it on again
    engine::Runtime::Step(0.1);
    // Fetched again because the refresh redraws the rows, so the earlier pointer must not be
    // relied on.
    info = row(admin, "alpha");
    EXPECT_EQ(label(info), "Activate");
    use(info);
    engine::Runtime::Step(0.1);
    EXPECT_EQ(label(info), "Deactivate");
}

// Nothing is installed, and the fixture itself creates only the application folder.
TEST_F(ModsMenuTest, NoModsShowsTheEmptyLayer)
{
    auto* admin = openMenu();
    EXPECT_TRUE(admin->m_NoFoundLayer->activeSelf());
    EXPECT_TRUE(rows(admin).empty());
    EXPECT_FALSE(admin->m_DownButton->activeSelf());
}

}  // namespace
