#pragma once

#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Census.h"

namespace orvex {

// The census of the game's parts, measured: every registered scene built as
// the game builds it, the runner's own runs played (a built-in song, the
// basic tutorial), and the records other runs left in `recordDirs` (the
// runs of the tests, room plays among them). `base` gives the content
// folder; every build and run gets fresh folders of its own.
engine::Census::Record MeasureCensus(const RunOptions& base, const std::vector<std::string>& recordDirs);

// The records of the runs in `dir` ("*.census" files), merged.
engine::Census::Record ReadCensusRecords(const std::string& dir);

// Where a registered component type stands in a record.
enum class ComponentStanding { Placed, AddedAtRunTime, Dormant, Unplaced };
struct ComponentCensusLine {
    std::string library;
    std::string name;
    ComponentStanding standing = ComponentStanding::Unplaced;
    std::vector<std::string> where;  // the scenes, or who added it
    std::string dormant;             // the registered reason, even when the type turned out used
};
std::vector<ComponentCensusLine> ComponentCensus(const engine::Census::Record& record);

enum class HookStanding { Set, Dormant, Unset };
struct HookCensusLine {
    std::string library;
    std::string name;
    HookStanding standing = HookStanding::Unset;
    std::vector<std::string> setBy;
    std::string dormant;
};
std::vector<HookCensusLine> HookCensus(const engine::Census::Record& record);

// The census as `orvex --list-components` and `--list-hooks` print it: one
// line a type or hook, then the counts (and the game types that were made
// without a registration, which the census cannot place).
std::string ComponentCensusText(const engine::Census::Record& record);
std::string HookCensusText(const engine::Census::Record& record);

// Builds the scene `name` as the game does on a fresh data folder (the first
// scene, then this one as the hub would load it) and prints its object tree:
// one line an object, its path, whether it is active (or a template), and its
// components; the objects kept across loads follow. False with the reason for
// a scene that is not registered.
bool DumpScene(const RunOptions& base, const std::string& name, std::string& out, std::string& error);

}  // namespace orvex
