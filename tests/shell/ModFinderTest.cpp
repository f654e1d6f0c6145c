/*
 * Checks how the mod host finds, loads, calls and releases mods, using real mod folders on disk
 * and a sample mod that writes a log line for the calls it gets. A test first writes folders and
 * the autoload list, then starts the host, which reads both as it wakes. Calls go out through the
 * host's static functions or its timed hand-over, and the log shows which mod got what and in
 * which order. The host's instance and room are static, so they are shared by whatever code runs
 * in the test.
 */
#include "shell/Util_ModFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "chartdata/Chart.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "play/GameControlManager.h"
#include "shell/ModFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using orvex::ModItemHelper;
using orvex::Util_ModFinder;
using orvex::testing::readFile;
using orvex::testing::writeFile;

// A final newline adds no empty entry and empty text gives an empty list, so the size of the
// result is the number of log entries.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Matches whole lines, arguments included: "a/Recorder: SetCurrentSongSelected" does not count
// "a/Recorder: SetCurrentSongSelected 0".
int count(const std::vector<std::string>& ls, const std::string& line)
{
    int n = 0;
    for (const auto& l : ls) n += l == line ? 1 : 0;
    return n;
}

// The menu room as the mod host reads it: the colours, list and selection a
// test gives it. It refreshes nothing.
struct StandInRoom final : orvex::ModHostRoom {
    std::optional<std::array<engine::Color, 4>> colors;
    // Reports the song list as not ready unless a test replaces it, which keeps the track part of
    // the hand-over waiting.
    std::function<bool()> loaded = [] { return false; };
    std::function<std::vector<std::shared_ptr<orvex::Chart>>()> tracks;
    std::function<void(int)> select;

    std::optional<std::array<engine::Color, 4>> RoomColors() override { return colors; }
    bool LoadComplete() override { return loaded(); }
    std::vector<std::shared_ptr<orvex::Chart>> TrackList() override
    {
        // Calling an empty std::function throws, so a test that sets no track source gets an empty
        // list here. SetCurrentSong guards its callback for the same reason.
        return tracks ? tracks() : std::vector<std::shared_ptr<orvex::Chart>>{};
    }
    void DoListRefresh(std::function<void()>, bool) override {}
    void SetCurrentSong(int index) override
    {
        if (select) select(index);
    }
};

class ModFinderTest : public orvex::testing::ModTest {
protected:
    // Handed to the host after it wakes; the engine reset takes it back.
    StandInRoom room;

    std::vector<std::string> received() const { return lines(readFile(modLog())); }

    // The library argument is the path the mod declares, which need not be the file in its folder;
    // tests use this for paths that lead elsewhere or through a link. The base version is called
    // by its qualified name because this one hides it.
    void install(const std::string& folder, const std::string& name, const std::string& library = "libsample.so")
    {
        ModTest::install(folder, name, library, "Records calls");
    }
    // Replaces the whole file with the given text, unchecked, so a test can also supply something
    // that is not JSON. Call it before startHost.
    void autoload(const std::string& json) { writeFile(modsFolder() / "autoload.json", json); }

    // The host wakes inside AddComponent: when this returns, the folders have been scanned and the
    // autoload mods loaded, without a frame having run.
    Util_ModFinder* startHost()
    {
        host = engine::GameObject::Create("[ModFinder]");
        return host->AddComponent<Util_ModFinder>();
    }
    std::vector<std::string> childNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < static_cast<int>(host->transform()->childCount()); ++i) {
            auto* go = host->transform()->GetChild(i)->gameObject();
            // A destroyed object stays among the children until a later frame. Leaving out those
            // already marked lets a test check the result straight after switching a mod off.
            if (!go->destroyRequested()) names.push_back(go->name());
        }
        return names;
    }
    // Runs frames of 0.1 s, rounded to the nearest count: 0.4 gives int(4.5), four frames.
    static void step(float seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1); }

    // What the mods menu does to switch a mod on.
    static void switchOn(int index)
    {
        // The record is a local copy, so setting loadedHost changes nothing in the host until
        // UpdateItemRef hands the record back. That call also starts the timed hand-over.
        ModItemHelper record = Util_ModFinder::GetModByIndex(index);
        record.loadedHost = orvex::mods::LoadedMod::Load(record.modInfo->folder);
        // A failed ASSERT leaves this helper only, skipping UpdateItemRef; the calling test goes
        // on.
        ASSERT_TRUE(record.loadedHost->IsLoaded()) << record.loadedHost->LoadMessage();
        Util_ModFinder::UpdateItemRef(record);
    }
    // The order matters. The mod is deactivated first, then the record is handed back without its
    // loadedHost so that the host drops the mod's instances, and the library is unloaded last,
    // when no instance needs its code any more. The local pointer is kept because the record's own
    // is cleared halfway.
    static void switchOff(int index)
    {
        ModItemHelper record = Util_ModFinder::GetModByIndex(index);
        auto host = record.loadedHost;
        host->Deactivate();
        record.loadedHost = nullptr;
        Util_ModFinder::UpdateItemRef(record);
        host->Unload();
    }

    // The object made by the latest startHost. A test that starts a second host must destroy the
    // first one before, or the new one removes itself.
    engine::GameObject* host = nullptr;
};

TEST_F(ModFinderTest, MissingFolderIsCreatedAndNothingLoadsWithoutAnAutoloadList)
{
    auto* finder = startHost();
    EXPECT_TRUE(fs::is_directory(modsFolder()));
    EXPECT_EQ(Util_ModFinder::s_instance, finder);
    // With no mods the list exists and is empty; it is not null.
    ASSERT_NE(Util_ModFinder::InstalledMods(), nullptr);
    EXPECT_TRUE(Util_ModFinder::InstalledMods()->empty());
    // An index past the end gives a blank record instead of failing.
    EXPECT_EQ(Util_ModFinder::GetModByIndex(0).modObjectName, "");
    ASSERT_EQ(finder->StagesForProxy().size(), 6u);
    EXPECT_EQ(finder->StagesForProxy()[5].sceneName, "06.Stage");
    EXPECT_EQ(finder->StagesForProxy()[5].stageName, "Neon Meridian");

    // A second host destroys itself and leaves the first in place.
    engine::GameObject::Create("[ModFinder 2]")->AddComponent<Util_ModFinder>();
    // Destruction takes effect in a frame, so one has to pass to show that the second host's end
    // does not clear s_instance.
    step(0.1f);
    EXPECT_EQ(Util_ModFinder::s_instance, finder);
}

TEST_F(ModFinderTest, OnlyAutoloadModsLoadAtStartAndGetNoHandOver)
{
    install("a", "Alpha");
    install("b", "Beta");
    install("c", "Gamma", "../b/libsample.so");  // points outside its folder: not listed
    // "Nobody" matches no installed mod and is passed over without stopping Beta from loading.
    autoload(R"({"Mods": ["Beta", "Nobody"]})");
    startHost();

    const auto& mods = *Util_ModFinder::InstalledMods();
    ASSERT_EQ(mods.size(), 2u);
    EXPECT_EQ(mods[0].modObjectName, "[Alpha]");
    // A mod that was not asked for has a null loadedHost, unlike one whose loading failed, which
    // keeps a host that is not loaded.
    EXPECT_EQ(mods[0].loadedHost, nullptr);
    EXPECT_EQ(mods[0].proxys, nullptr);
    ASSERT_NE(mods[1].loadedHost, nullptr);
    EXPECT_TRUE(mods[1].loadedHost->IsLoaded());
    // Recorder has events and info, Clicker interactions: three instances.
    EXPECT_EQ(childNames(),
              (std::vector<std::string>{"[Beta-EventsProxy]", "[Beta-InteractionsProxy]", "[Beta-InfoProxy]"}));
    EXPECT_EQ(count(received(), "b/Recorder: created"), 2);

    // Two seconds cover both hand-over delays, 0.5 s and 0.8 s, so a hand-over wrongly given to an
    // autoloaded mod would be in the log.
    step(2.0f);
    for (const auto& l : received()) EXPECT_EQ(l, "b/Recorder: created");  // no hand-over calls

    Util_ModFinder::CallProxyMethodsEvents("OnRoomUnloaded");
    Util_ModFinder::CallProxyMethodsInfo("SetUserSelectedColors");
    Util_ModFinder::CallProxyMethodsEvents("NoSuchOperation");
    Util_ModFinder::CallProxyMethodsInfo("OnRoomUnloaded");  // an events name on the info list
    auto got = received();
    EXPECT_EQ(count(got, "b/Recorder: OnRoomUnloaded"), 1);
    // No room scene manager and no gameplay driver: four white colours.
    EXPECT_EQ(count(got, "b/Recorder: SetUserSelectedColors (1,1,1,1)(1,1,1,1)(1,1,1,1)(1,1,1,1)"), 1);
    // Two "created" lines plus the two valid calls. The unknown name and the events name sent to
    // the info list added nothing.
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(ModFinderTest, ModSwitchedOnGetsItsHandOverInOrder)
{
    install("a", "Alpha");
    startHost();
    // These locals are captured by reference, so the test can change what the room answers while
    // the host is already waiting on it.
    int trackListReads = 0;
    bool songsLoaded = false;
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Night Drive";
    chart->Author = "Corvin";
    chart->BPM = 128.5f;
    chart->Beatmapper = "Mapper";
    chart->IsAdminOnly = true;
    chart->FilePath = "/songs/night.orvex";
    room.loaded = [&] { return songsLoaded; };
    room.tracks = [&] {
        ++trackListReads;
        return std::vector<std::shared_ptr<orvex::Chart>>{chart};
    };
    // Four different colours, so that a swapped pair would show in the logged line.
    room.colors = {
        {engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1), engine::Color(0, 1, 0, 1), engine::Color(1, 1, 0, 1)}};

    // Starts at -1, which no valid song index can be mistaken for.
    int selected = -1;
    room.select = [&](int index) { selected = index; };
    Util_ModFinder::room = &room;
    setenv("ORVEX_SAMPLE_MOD_SELECT", "1", 1);  // the mod picks song 2 through its callback

    switchOn(0);
    // The hand-over runs on a clock that starts here. The steps below reach 0.4, 0.6, 0.9, 1.9 and
    // 2.0 s, and the log grows from 2 lines to 5, 10 and 12.
    EXPECT_EQ(Util_ModFinder::GetModByIndex(0).loadedHost->IsLoaded(), true);
    step(0.4f);
    EXPECT_EQ(received(), (std::vector<std::string>{"a/Recorder: created", "a/Recorder: created"}));

    step(0.2f);  // past 0.5 s
    auto got = received();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[2], "a/Recorder: OnRoomLoaded");
    EXPECT_EQ(got[3], "a/Recorder: SetLoadedStages 6 01.Stage|Amber Horizon");
    EXPECT_EQ(got[4], "a/Recorder: SetUserSelectedColors (1,0,0,1)(0,0,1,1)(0,1,0,1)(1,1,0,1)");

    step(0.3f);  // past 0.8 s
    got = received();
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 5, got.end()),
              (std::vector<std::string>{"a/Clicker: SetUICanvasCallback set", "a/Clicker: SetPlayTrackCallback set",
                                        "a/Clicker: SetRefreshCallback set", "a/Clicker: SetSelectedTrackCallback set",
                                        "a/Clicker: SetFilterTrackCallback set"}));
    EXPECT_EQ(selected, 2);

    step(1.0f);  // the info instance still waits for the song list
    EXPECT_EQ(received().size(), 10u);
    songsLoaded = true;
    // One frame is enough: the waiting instance looks at the room again in each frame and gets the
    // tracks, then the current song.
    step(0.1f);
    got = received();
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[10], "a/Recorder: SetLoadedTracks 1 Night Drive|Corvin|128.5|Mapper|NONE|custom|/songs/night.orvex");
    EXPECT_EQ(got[11], "a/Recorder: SetCurrentSongSelected 0");

    // The list is built once: a later call hands the same list out again.
    chart->Name = "Renamed";
    Util_ModFinder::CallProxyMethodsInfo("SetLoadedTracks");
    // The old name comes back although the chart was renamed, and the room was asked for its
    // tracks once.
    EXPECT_EQ(received().back(), got[10]);
    EXPECT_EQ(trackListReads, 1);
}

TEST_F(ModFinderTest, ColoursComeFromTheDriverBeforeTheRoom)
{
    install("a", "Alpha");
    autoload(R"({"Mods": ["Alpha"]})");
    startHost();
    room.colors = {
        {engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1)}};
    Util_ModFinder::room = &room;
    // A driver that never wakes: only its colours and its static instance matter here.
    auto* holder = engine::GameObject::Create("[Driver]");
    // An inactive object keeps the driver from waking, which is why the test sets s_instance by
    // hand below.
    holder->SetActive(false);
    auto* driver = holder->AddComponent<orvex::GameControlManager>();
    driver->m_defaultIndicatorColorLeft = engine::Color(0, 0, 1, 1);
    driver->m_defaultIndicatorColorRight = engine::Color(0, 1, 0, 1);
    driver->m_OneHandSpecialIndicatorColor = engine::Color(0, 1, 1, 1);
    driver->m_TwoHandSpecialIndicatorColor = engine::Color(1, 1, 0, 0.5f);
    orvex::GameControlManager::s_instance = driver;
    Util_ModFinder::CallProxyMethodsInfo("SetUserSelectedColors");
    // The instance has to be cleared for the second call to reach the room's colours. It also
    // keeps later code from finding this test's driver.
    orvex::GameControlManager::s_instance = nullptr;
    Util_ModFinder::CallProxyMethodsInfo("SetUserSelectedColors");
    auto got = received();
    // Two "created" lines and the two calls: Alpha was autoloaded and no frame runs, so nothing
    // else can be in the log.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], "a/Recorder: SetUserSelectedColors (0,0,1,1)(0,1,0,1)(0,1,1,1)(1,1,0,0.5)");
    EXPECT_EQ(got[3], "a/Recorder: SetUserSelectedColors (1,0,0,1)(1,0,0,1)(1,0,0,1)(1,0,0,1)");
}

TEST_F(ModFinderTest, ThrowingModEndsTheCallForTheRemainingModsAndIsLogged)
{
    install("a", "Alpha");
    install("b", "Beta");
    autoload(R"({"Mods": ["Alpha", "Beta"]})");
    startHost();
    // The value names a folder and an operation, so Alpha throws in OnRoomUnloaded and nowhere
    // else.
    setenv("ORVEX_SAMPLE_MOD_THROW", "a:OnRoomUnloaded", 1);
    engine::LogCapture log;

    Util_ModFinder::CallProxyMethodsEvents("OnRoomUnloaded");
    // Alpha logs the call before it throws. Beta comes after it in the list and is not reached,
    // because the exception ends the whole round.
    EXPECT_EQ(count(received(), "a/Recorder: OnRoomUnloaded"), 1);
    EXPECT_EQ(count(received(), "b/Recorder: OnRoomUnloaded"), 0);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "CallProxyMethodsEvents script Exception a refuses OnRoomUnloaded"));

    // The game goes on: the next call reaches both.
    Util_ModFinder::CallProxyMethodsInfo("SetCurrentSongSelected");
    // This operation is not the one named in the variable, so Alpha answers normally and the round
    // goes on to Beta.
    EXPECT_EQ(count(received(), "a/Recorder: SetCurrentSongSelected 0"), 1);
    EXPECT_EQ(count(received(), "b/Recorder: SetCurrentSongSelected 0"), 1);
}

TEST_F(ModFinderTest, UnloadingRightAfterLoadingCancelsTheHandOver)
{
    install("a", "Alpha");
    startHost();
    switchOn(0);
    // Ends well before the 0.5 s mark, so the hand-over is still pending when the mod is switched
    // off.
    step(0.2f);
    switchOff(0);
    EXPECT_TRUE(childNames().empty());
    EXPECT_EQ(count(received(), "a/Recorder: released"), 2);
    EXPECT_EQ(Util_ModFinder::GetModByIndex(0).loadedHost, nullptr);
    // Runs past both delays. A hand-over that had outlived its mod would call into it here and add
    // lines.
    step(2.0f);
    EXPECT_EQ(received().size(), 4u);  // created twice, released twice; no hand-over ran

    Util_ModFinder::CallProxyMethodsEvents("OnRoomUnloaded");
    EXPECT_EQ(received().size(), 4u);

    switchOn(0);  // and on again
    // Switching on again starts a new 0.5 s wait. The count of one covers the whole log, so the
    // cancelled hand-over did not come back either.
    step(0.6f);
    EXPECT_EQ(count(received(), "a/Recorder: OnRoomLoaded"), 1);
}

TEST_F(ModFinderTest, AutoloadListIsRewrittenWhenTheHostIsDestroyed)
{
    install("a", "Alpha");
    install("b", "Beta");
    autoload(R"({"Mods": ["Alpha"], "Other": 1})");
    startHost();
    // Added twice, but the rewritten file below holds it once: the list ignores a name it already
    // has.
    Util_ModFinder::AutoloadModsList()->Add("Beta");
    Util_ModFinder::AutoloadModsList()->Add("Beta");
    Util_ModFinder::AutoloadModsList()->Remove("Alpha");
    EXPECT_EQ(readFile(modsFolder() / "autoload.json"), R"({"Mods": ["Alpha"], "Other": 1})");  // memory only

    engine::Object::Destroy(host);
    // The file is written while the host is torn down, which happens in this frame.
    step(0.1f);
    EXPECT_EQ(Util_ModFinder::s_instance, nullptr);
    // The new text comes from the list in memory alone, so the "Other" entry of the old file is
    // gone.
    EXPECT_EQ(readFile(modsFolder() / "autoload.json"), "{\n    \"Mods\": [\n        \"Beta\"\n    ]\n}");
    EXPECT_EQ(count(received(), "a/Recorder: released"), 2);
}

TEST_F(ModFinderTest, OnlyAnEnabledNameOfOneFolderWithItsOwnLibraryIsLoaded)
{
    install("a", "Alpha");
    install("a-copy", "Alpha");  // copies the enabled mod's name
    install("b", "Beta");
    install("d", "Delta");
    install("e", "Echo", "link.so");
    // Delta's library is a link to a library outside its folder; Echo's a link inside its own.
    fs::create_directories(dir / "outside");
    // Takes the real library out of the mod's folder; the link made next stands in its place under
    // the same name.
    fs::rename(modsFolder() / "d" / "libsample.so", dir / "outside" / "libsample.so");
    fs::create_symlink(dir / "outside" / "libsample.so", modsFolder() / "d" / "libsample.so");
    // A relative link target is resolved from the folder that holds the link, so this one leads to
    // Echo's own libsample.so.
    fs::create_symlink("libsample.so", modsFolder() / "e" / "link.so");
    autoload(R"({"Mods": ["Alpha", "Beta", "Delta", "Echo"]})");
    engine::LogCapture capture;
    startHost();

    const auto& mods = *Util_ModFinder::InstalledMods();
    // Refused mods are listed too. The indexes follow the folder names: a, a-copy, b, d, e.
    ASSERT_EQ(mods.size(), 5u);
    // Both folders are refused, not just the copy: the autoload list holds names only, so it
    // cannot say which Alpha was enabled.
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        ASSERT_NE(mods[i].loadedHost, nullptr) << "shown as not loadable";
        EXPECT_FALSE(mods[i].loadedHost->IsLoaded());
        EXPECT_NE(mods[i].loadedHost->LoadMessage().find("more than one folder: a a-copy"), std::string::npos)
            << mods[i].loadedHost->LoadMessage();
    }
    int refusedLines = 0;
    for (const auto& m : capture.messages(engine::LogType::Error))
        refusedLines += m.starts_with("Mod Alpha is not loaded: ");
    // One error for each of the two folders.
    EXPECT_EQ(refusedLines, 2);
    EXPECT_TRUE(mods[2].loadedHost && mods[2].loadedHost->IsLoaded());
    ASSERT_NE(mods[3].loadedHost, nullptr);
    EXPECT_FALSE(mods[3].loadedHost->IsLoaded());
    EXPECT_NE(mods[3].loadedHost->LoadMessage().find("outside the mod folder"), std::string::npos);
    EXPECT_TRUE(mods[4].loadedHost && mods[4].loadedHost->IsLoaded()) << mods[4].loadedHost->LoadMessage();
    // Log lines start with the folder the library ran from, so code loaded through Delta's link
    // would show up as "outside/".
    for (const auto& l : received()) {
        EXPECT_FALSE(l.starts_with("a/") || l.starts_with("a-copy/") || l.starts_with("outside/")) << l;
    }
    // The menu's own load refuses a twin as well.
    EXPECT_FALSE(orvex::mods::LoadedMod::Load(modsFolder() / "a-copy")->IsLoaded());
}

TEST_F(ModFinderTest, AutoloadModThatFailsToLoadKeepsAnUnloadedHost)
{
    fs::create_directories(modsFolder() / "broken");
    writeFile(modsFolder() / "broken" / "mod.json", R"({"name": "Broken", "library": "libmissing.so"})");
    autoload("not json at all");
    startHost();
    // Text that cannot be parsed counts as an empty list, and the host still starts.
    EXPECT_TRUE(Util_ModFinder::AutoloadModsList()->Mods.empty());
    engine::Object::Destroy(host);
    // The first host must be gone before the next lines. Its end rewrites autoload.json, which
    // would overwrite the new list, and while it lives a second host destroys itself.
    step(0.1f);

    autoload(R"({"Mods": ["Broken"]})");
    startHost();
    auto record = Util_ModFinder::GetModByIndex(0);
    // The failed mod keeps its host so that the load message can still be read from the record.
    ASSERT_NE(record.loadedHost, nullptr);
    EXPECT_FALSE(record.loadedHost->IsLoaded());
    EXPECT_FALSE(record.loadedHost->LoadMessage().empty());
    EXPECT_EQ(record.proxys, nullptr);
    Util_ModFinder::CallProxyMethodsEvents("OnRoomUnloaded");  // nothing to call, nothing breaks
}

}  // namespace
