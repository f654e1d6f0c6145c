/*
 * Reads the command line into one RunOptions and then does one of three jobs: prints a scene's
 * tree, prints the census texts, or runs the game. CLI11 writes each value straight into the
 * variable bound to its option, so the options are complete only once app.parse has returned. A
 * few fix-ups follow the parse because they need the final values, and they must come before the
 * job that uses them. The jobs are tried in that order and the first one asked for ends the
 * program. Reports go to standard output and errors to standard error.
 */
#include "app/GameCensus.h"
#include "app/Runner.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    CLI::App app{"orvex: the game's runner"};
    app.footer("Exit status: 0 when the run ends as asked (also at its --frames or --seconds limit), 1 on a bad "
               "option or when the song is not in the library or does not start, 2 when the player failed out "
               "of the song, 128 + the signal's number (130, 143) when SIGINT or SIGTERM stopped it.\n");
    // Each add_option and add_flag below keeps a reference to the variable it is given, so these
    // must stay in place until the parse is over. A value set beforehand stands when its option is
    // not given.
    orvex::RunOptions run;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a headset, driven by the simulated player");
    // PositiveNumber turns 0 away, so a limit given on the command line is above zero. The
    // returned pointer is kept for --seconds, which excludes this option: giving both is a parse
    // error.
    auto* framesOpt = app.add_option("--frames", run.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", run.seconds, "Stop after this much frame time")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOpt);
    app.add_option("--hz", run.hz, "Frame rate the loop advances at")
        ->check(CLI::Range(1.0, 1000.0))
        ->capture_default_str();
    app.add_flag("--realtime", run.realtime, "Pace frames to the wall clock instead of running as fast as possible");
    // The environment variables named in this and the later help texts are not read in this
    // function; here a field simply keeps its initial value when the option is absent.
    app.add_option("--data-dir", run.dataDir, "Internal data folder (settings, records); default $ORVEX_DATA_DIR");
    app.add_option("--storage-root", run.storageRoots,
                   "A shared-storage root (repeatable); default $ORVEX_STORAGE_ROOTS");
    app.add_option("--content-dir", run.contentDir, "Packaged assets folder; default $ORVEX_CONTENT_DIR or content/");
    app.add_option("--room-server", run.roomServer, "The room server, host:port; default $ORVEX_ROOM_SERVER");
    app.add_option("--vr-platform", run.vrPlatform,
                   "The VR platform the first scene marks: oculus (the headless store), arcade, viveport, steam or "
                   "none")
        ->capture_default_str();
    app.add_flag("--keep-on-platform-error", run.keepOnPlatformError,
                 "A VR platform that fails, or none, leaves a test user instead of ending the game "
                 "(or $ORVEX_KEEP_ON_PLATFORM_ERROR=1)");
    app.add_option("--game-server", run.gameServer,
                   "The game server's https base address (login, score uploads); default $ORVEX_GAME_SERVER. "
                   "The login secret comes from $ORVEX_EXCHANGE_SECRET or the file $ORVEX_EXCHANGE_SECRET_FILE");
    app.add_option("--ca-file", run.caFile,
                   "PEM file of the certificates to trust for https instead of the system's; default $ORVEX_CA_FILE");
    app.add_option("--tuning-panel", run.tuningPanels,
                   "Developer tuning panels on the menu room and the stage: spiral, powerups or both, comma "
                   "separated; default $ORVEX_TUNING_PANELS");
    app.add_option("--platform", run.platform, "Platform to report (Android, LinuxPlayer, WindowsPlayer, …)");
    // A reference, as with player and editor below: the options must fill the parts inside run,
    // because run is what gets handed to the job. A copy would take the values and lose them.
    orvex::LaunchOptions& launch = run.launch;
    app.add_option("--deeplink", launch.deeplink,
                   "Arrive by the store's launch deep link to this destination (orvex_lobby, orvex_song, …)");
    app.add_option("--deeplink-message", launch.deeplinkMessage,
                   R"(The link's JSON message, e.g. {"SongIndex":0,"Difficulty":3})");
    app.add_option("--deeplink-room", launch.deeplinkRoom, "The link's room id");
    app.add_option("--player-name", launch.playerName,
                   "The store account to play as: its user name (the room's players see it) and an id drawn from it");
    app.add_option("--room-start-players", launch.roomStartPlayers,
                   "In the --deeplink-room room as its host: start the room's song (--song) once this many players "
                   "are in and ready");
    app.add_flag("--powerups", launch.powerups,
                 "In the --deeplink-room room: a power-up play (the host switches power-up mode on before it "
                 "starts); the run fires what it collects and says what came, was fired and hit");
    // The only exclusion the parse enforces is --frames against --seconds. Asking for --lobby
    // together with --cabinet or --song passes here, and both fields reach RunGame set.
    app.add_flag("--lobby", launch.lobby,
                 "Open the menu room's lobby, say the rooms its list shows and end (instead of a song)");
    app.add_flag("--cabinet", launch.cabinet,
                 "Walk to the menu room's arcade cabinet, play one round and say its score (instead of a song)");
    app.add_flag("--board", launch.board,
                 "Before --song plays: press the song panel's board key and print the board's rows");
    app.add_option("--playlist", launch.playlist,
                   "Look for --song in this playlist (\"All Songs\", \"Favorites\" or one of the player's), opened "
                   "with its cell on the playlists panel, instead of in the song's pack");
    app.add_option("--song", launch.song, "Start this song (built-in or user song name) once the menu room is up");
    app.add_option("--difficulty", launch.difficulty, "Difficulty of --song: Easy … Custom or 0-5")
        ->capture_default_str();
    // The names are asked for while the options are being set up, so the help follows
    // ModifierNamesHelp and no second list is kept here.
    app.add_option("--modifier", launch.modifiers,
                   "A modifier for the song (repeatable): " + orvex::ModifierNamesHelp());
    app.add_option("--spin", launch.spin,
                   "Spin play for --song: the track turns up to 90, 180, 360 or 360+ "
                   "(360 with tilts) degrees");
    app.add_option("--spin-intensity", launch.spinIntensity, "How the track turns in spin play: styled, wild or mild")
        ->capture_default_str();
    app.add_option("--spiral", launch.spiral,
                   "Spiral play for --song at the intensity mild, styled or wild; the "
                   "player steers the pipe with the head");
    app.add_flag("--practice", launch.practice,
                 "Play --song as a practice run: the song panel's Practice key, then the practice panel's play key "
                 "at the start it offers; the score is not kept");
    // IsMember makes any other word a parse error. The drill test after the parse compares with
    // these same spellings, so a renamed or added drill has to change in both places.
    app.add_option("--tutorial", launch.tutorial,
                   "Play the generated tutorial from the menu's tutorial panel: basic (the course, which ends in "
                   "the menu room), rhythm or force (drills, left through the pause menu's Exit after --seconds)")
        ->check(CLI::IsMember({"basic", "rhythm", "force"}));
    orvex::NotePlayerOptions& player = run.player;
    app.add_option("--miss-chance", player.missChance, "Share of notes the simulated player lets pass (0-1)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--aim-noise", player.aimNoise, "Aim error of the simulated player in metres")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--timing-noise", player.timingNoise,
                   "How late the simulated player comes to a note, in seconds (standard deviation)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", player.seed, "Seed of the simulated player's misses and noise")->capture_default_str();
    app.add_option("--pause-at", player.pauseAt,
                   "Song second at which the simulated player pauses (holds button two), then resumes from the menu "
                   "(repeatable)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", run.screenshotFolder,
                   "Save a PNG of each menu panel on the way to --song, of the song panel once the song is "
                   "chosen, and of the stage a second into the song, in this folder");
    app.add_option("--tour", run.tourFolder,
                   "Instead of a song: walk every menu panel and page from start-up, press each key once, save a "
                   "PNG of each panel in this folder and check its labels; exits 1 on a key without effect or a "
                   "label that spills, overlaps or is too small");
    // The flag says no while the field says yes, so it lands in a local of its own and is turned
    // round after the parse.
    bool noDodge = false;
    app.add_flag("--no-dodge", noDodge, "The simulated player does not dodge walls");
    auto& editor = run.editor;
    app.add_flag("--editor", editor.enabled, "Open the chart editor's start form instead of the game");
    app.add_option("--editor-open", editor.open, "With --editor: open this song container for editing");
    app.add_flag("--editor-new", editor.isNew, "With --editor: a new chart from --audio, --name and --author");
    app.add_option("--audio", editor.audio, "The new chart's audio file (ogg or wav)");
    app.add_option("--name", editor.name, "The new chart's song name");
    app.add_option("--author", editor.author, "The new chart's author");
    app.add_option("--artwork", editor.artwork, "The new chart's artwork (PNG, at most 512 x 512)");
    app.add_option("--editor-script", editor.script,
                   "Replay the editor inputs of this file: key [ctrl+]NAME, hold [ctrl+]NAME FRAMES, click X Y, "
                   "wait FRAMES");
    app.add_option("--scene", run.scene.scene,
                   "Open this developer scene instead of the game (\"Dev Prototype\"); runs --frames or --seconds, "
                   "5 s by default");
    app.add_option("--scene-script", run.scene.script,
                   "With --scene: replay the inputs of this file: key NAME, hold NAME FRAMES, button NAME FRAMES, "
                   "axis NAME VALUE, mouse X Y, click BUTTON, trigger left|right, wait FRAMES");
    app.add_option("--census-dir", run.censusDir,
                   "Leave this run's census record (what it built and where, the hooks it saw set) in this folder; "
                   "default $ORVEX_CENSUS_DIR");
    // These three choose what main does rather than how a run goes, so they are locals and not
    // part of RunOptions.
    std::string dumpScene;
    bool listComponents = false, listHooks = false;
    app.add_option("--dump-scene", dumpScene,
                   "Build this scene as the game does on a fresh data folder and print its objects: path, active "
                   "or not, components");
    app.add_flag("--list-components", listComponents,
                 "Build every scene, play the runner's own runs, read the records in --census-dir, and print where "
                 "each of the game's component types stands: placed, added at run time, dormant or unplaced");
    app.add_flag("--list-hooks", listHooks,
                 "The same for every hook and seam the game's layers declare: set, dormant or unset");
    // A request for --help also arrives as a ParseError. app.exit prints the text and returns 0
    // for help or one of CLI11's own codes for an error; those are folded into EXIT_ERROR to keep
    // to the statuses in the footer.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help prints and ends well; a bad command line is a bad option like any other.
        return app.exit(e) == 0 ? orvex::EXIT_OK : orvex::EXIT_ERROR;
    }
    (void)headless;  // there is no headset here: every run is headless
    player.dodge = !noDodge;
    // Example: --tutorial force --seconds 40 gives exitAt 40 and seconds 0, while --tutorial basic
    // --seconds 40 keeps its limit of 40. Without --seconds a drill gets no exit time here.
    if ((launch.tutorial == "rhythm" || launch.tutorial == "force") && run.seconds > 0.0) {
        // A drill never ends by itself: after --seconds of it the player
        // leaves through the pause menu, and the run ends in the menu room.
        player.exitAt = run.seconds;
        // Cleared only after the copy above, or the run's own limit would fall due at about the
        // time the player should be leaving through the pause menu.
        run.seconds = 0.0;
    }
    // Opening a song, starting a new chart or replaying a script each implies --editor. The other
    // chart options do not: --audio alone leaves the game to run.
    if (!editor.open.empty() || editor.isNew || !editor.script.empty()) editor.enabled = true;

    std::string error;
    if (!dumpScene.empty()) {
        std::string tree;
        if (!orvex::DumpScene(run, dumpScene, tree, error)) {
            std::fprintf(stderr, "orvex: %s\n", error.c_str());
            return orvex::EXIT_ERROR;
        }
        // Written with fputs, since printf would read a percent sign in an object's name as a
        // format.
        std::fputs(tree.c_str(), stdout);
        return orvex::EXIT_OK;
    }
    // One measurement serves both flags; with both given, the components are printed before the
    // hooks.
    if (listComponents || listHooks) {
        std::vector<std::string> records;
        // CensusDir must see the options before the next line empties run.censusDir, or a folder
        // given with --census-dir would be lost.
        if (const std::string dir = orvex::CensusDir(run); !dir.empty()) records.push_back(dir);
        // From here the folder is passed on as a source: MeasureCensus gets it through records,
        // and the options beside it no longer name it as the place to leave a record.
        run.censusDir.clear();
        if (records.empty())
            std::fprintf(stderr, "orvex: no --census-dir of run records: what only other runs make or set (a room "
                                 "play, the record-player room, ...) shows as unplaced or unset\n");
        const auto record = orvex::MeasureCensus(run, records);
        if (listComponents) std::fputs(orvex::ComponentCensusText(record).c_str(), stdout);
        if (listHooks) std::fputs(orvex::HookCensusText(record).c_str(), stdout);
        return orvex::EXIT_OK;
    }
    // The message and the status are handled apart: any text RunGame leaves in error is printed,
    // whatever the code.
    const int code = orvex::RunGame(run, error);
    if (!error.empty()) std::fprintf(stderr, "orvex: %s\n", error.c_str());
    return code;
}
