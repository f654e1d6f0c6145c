#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex::sql {

// A database smoke test for developers: opens "OrvexDB" in the persistent
// data folder when it starts, writes row 0 and reads it back. Every line goes
// to the error log, forced, so a run's lines are all there however close
// together they come.
class sqldemo : public engine::Behaviour {
public:
    // The database file the demo opens.
    static std::string DatabasePath();
    void Run();

protected:
    void Start() override { Run(); }
};

}  // namespace orvex::sql
