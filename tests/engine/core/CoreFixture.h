#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace coretest {

// A shared list of "name.Callback" lines, in call order.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> lines;
    return lines;
}

// Every test starts and ends with a fresh engine.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        Journal().clear();
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Frame(double dt = 1.0 / 72.0) { engine::Runtime::Step(dt); }
};

// Records each callback into the journal; hooks let a test act inside one.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string id = "r") : id(std::move(id)) {}

    std::string id;
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override
    {
        ++updates;
        Note("Update", onUpdate);
    }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationQuit() override { Journal().push_back(id + ".OnApplicationQuit"); }
    void OnApplicationFocus(bool focus) override { Journal().push_back(id + (focus ? ".Focus" : ".Unfocus")); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook)
    {
        Journal().push_back(id + "." + what);
        if (hook) hook(*this);
    }
};

// Journal lines that start with `prefix` (e.g. only one recorder's).
inline std::vector<std::string> JournalOf(const std::string& prefix)
{
    std::vector<std::string> out;
    for (auto& line : Journal())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace coretest
