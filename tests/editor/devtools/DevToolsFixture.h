#pragma once

#include "engine/core/Log.h"
#include "engine/vr/Input.h"
#include "support/StateTestFixture.h"

#include <mutex>
#include <string>
#include <vector>

namespace devtoolstest {

namespace fs = std::filesystem;

// A fresh engine in a temporary folder, the facade made (the scripts log
// through it), and the developer log's info lines kept.
class DevToolsTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        CreateProvider();
        engine::Log::AddCallback([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type != engine::LogType::Log) return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(message);
        });
    }

    std::vector<std::string> TakeDevLog()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_lines, {});
    }

    static void Frames(int n, double dt = 1.0 / 72.0)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace devtoolstest
