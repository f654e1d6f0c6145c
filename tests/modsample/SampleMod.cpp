// A sample script mod for the mod host's tests. It appends one line per call
// it receives to the file named by ORVEX_SAMPLE_MOD_LOG:
//   "<mod folder>/<type>: <operation> <arguments>"
// and throws from the operation named by ORVEX_SAMPLE_MOD_THROW
// ("<mod folder>:<operation>"). The same library copied into several mod
// folders behaves as several mods.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/mods/OrvexModApi.h"

using namespace orvex::mods;

namespace {

// Turns the calls a mod host makes into lines of text, so that a test can read back what was
// called, in which order and with which arguments. Control enters at OrvexRegisterMod, which
// offers Recorder and Clicker to the registry; their overrides format the arguments and pass them
// to record, which appends a line and may then throw. The folder in front of the line comes from
// where the loaded library lies on disk, which lets one binary stand for several mods. Nothing is
// remembered between calls: the environment variables are read anew each time.
std::string folderName()
{
    Dl_info info{};
    // dladdr maps an address to the library that contains it. This function's own address is
    // certain to lie in this library, whatever program loaded it.
    if (!dladdr(reinterpret_cast<void*>(&folderName), &info) || !info.dli_fname) return "?";
    std::string path = info.dli_fname;
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return "?";
    // Two cuts from the right: mods/alpha/libsample.so becomes mods/alpha and then alpha. For
    // alpha/libsample.so the second search finds no slash, so alpha is returned whole.
    path = path.substr(0, slash);
    slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The line is written before the throw is considered, so a refused call still shows in the log.
void record(const std::string& type, const std::string& op, const std::string& args = "")
{
    const char* log = std::getenv("ORVEX_SAMPLE_MOD_LOG");
    if (log) {
        // Opened for appending and closed again on each call, so copies of the library in several
        // folders can share one log and the line is on disk before any throw.
        if (FILE* f = std::fopen(log, "a")) {
            std::string line = folderName() + "/" + type + ": " + op + (args.empty() ? "" : " " + args) + "\n";
            std::fputs(line.c_str(), f);
            std::fclose(f);
        }
    }
    const char* fail = std::getenv("ORVEX_SAMPLE_MOD_THROW");
    // The value alpha:OnRoomLoaded makes the copy in folder alpha throw, while a copy in beta
    // carries on. The type name takes no part in the match.
    if (fail && std::string(fail) == folderName() + ":" + op) throw std::runtime_error(folderName() + " refuses " + op);
}

std::string color(const ModColor& c)
{
    // %g prints at most 13 characters a number, such as -1.23457e-300, so four of them with
    // commas, parentheses and the terminator need 58 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "(%g,%g,%g,%g)", c.r, c.g, c.b, c.a);
    return text;
}

// Both events and info: the game makes two instances of it.
class Recorder : public IOrvexTullasEvents, public IOrvexTullasInfo {
public:
    // If this throws, construction fails and the destructor does not run, so no "released" line
    // follows.
    Recorder() { record("Recorder", "created"); }
    ~Recorder() override { record("Recorder", "released"); }
    void OnRoomLoaded() override { record("Recorder", "OnRoomLoaded"); }
    void OnRoomUnloaded() override { record("Recorder", "OnRoomUnloaded"); }
    void OnGameStageLoaded(TrackData t) override { record("Recorder", "OnGameStageLoaded", "[" + t.name + "]"); }
    void SetLoadedTracks(std::vector<TrackData> tracks) override
    {
        std::string args = std::to_string(tracks.size());
        for (const auto& t : tracks)
            args += " " + t.name + "|" + t.artist + "|" + t.bpm + "|" + t.beatmapper + "|" + t.mode + "|" +
                    (t.isCustomSong ? "custom" : "builtin") + "|" + t.filePath;
        record("Recorder", "SetLoadedTracks", args);
    }
    void SetLoadedStages(std::vector<StageData> stages) override
    {
        std::string args = std::to_string(stages.size());
        // Just the first stage is spelled out, after the total count. The test is needed because
        // front() on an empty vector is undefined.
        if (!stages.empty()) args += " " + stages.front().sceneName + "|" + stages.front().stageName;
        record("Recorder", "SetLoadedStages", args);
    }
    void SetUserSelectedColors(ModColor l, ModColor r, ModColor one, ModColor both) override
    {
        record("Recorder", "SetUserSelectedColors", color(l) + color(r) + color(one) + color(both));
    }
    void SetCurrentSongSelected(int song) override
    {
        record("Recorder", "SetCurrentSongSelected", std::to_string(song));
    }
};

// Notes whether a callback was given or empty, and keeps none of them.
class Clicker : public IOrvexTullasInteractions {
public:
    void SetUICanvasCallback(UICanvasCallback cb) override
    {
        record("Clicker", "SetUICanvasCallback", cb ? "set" : "none");
    }
    void SetGameOverCallback(GameOverCallback cb) override
    {
        record("Clicker", "SetGameOverCallback", cb ? "set" : "none");
    }
    void SetRefreshCallback(RefreshCallback cb) override
    {
        record("Clicker", "SetRefreshCallback", cb ? "set" : "none");
    }
    // The pick calls back into the host while the host is still inside this setter. The line is
    // logged first, and a throw requested for this operation prevents the pick.
    void SetSelectedTrackCallback(SelectedTrackCallback cb) override
    {
        record("Clicker", "SetSelectedTrackCallback", cb ? "set" : "none");
        // Picks the third song straight away, as a song-request mod would.
        if (cb && std::getenv("ORVEX_SAMPLE_MOD_SELECT")) cb(2);
    }
    void SetFilterTrackCallback(FilterTrackCallback cb) override
    {
        record("Clicker", "SetFilterTrackCallback", cb ? "set" : "none");
    }
    void SetPlayTrackCallback(PlayTrackCallback cb) override
    {
        record("Clicker", "SetPlayTrackCallback", cb ? "set" : "none");
    }
};

}  // namespace

// The C linkage and default visibility keep the symbol under its plain name, so it can be looked
// up in the loaded library.
extern "C" __attribute__((visibility("default"))) void OrvexRegisterMod(ModRegistry& registry)
{
    registry.AddType<Recorder>("Recorder");
    registry.AddType<Clicker>("Clicker");
}
