// The developer setting that names the tuning panels a scene holds.
#include "state/TuningPanels.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orvex::TuningPanels;

TEST(TuningPanelsTest, NamesAreReadFromACommaSeparatedList)
{
    struct Case {
        const char* text;
        bool ok;
        bool spiral;
        bool powerups;
    };
    // Spaces around names and a trailing comma are accepted, and order does not matter. Matching
    // is case-sensitive, and one unknown name refuses the whole list, even when "spiral" before it
    // is valid.
    const Case cases[] = {
        {"", true, false, false},
        {"spiral", true, true, false},
        {"powerups", true, false, true},
        {"spiral,powerups", true, true, true},
        {" powerups , spiral ,", true, true, true},
        {"spiral,zorbits", false, false, false},
        {"Spiral", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto panels = TuningPanels::Parse(c.text, error);
        // This has to be an ASSERT: the reads of panels below are only valid when a value is
        // present.
        ASSERT_EQ(panels.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_NE(error.find("unknown tuning panel"), std::string::npos);
            continue;
        }
        EXPECT_EQ(panels->spiral, c.spiral);
        EXPECT_EQ(panels->powerups, c.powerups);
    }
}

TEST(TuningPanelsTest, AnEngineResetNamesNoneAgain)
{
    // Get hands out process-wide state, so the reset under test also keeps this flag from reaching
    // later tests.
    TuningPanels::Get().powerups = true;
    engine::ResetEngine();
    EXPECT_FALSE(TuningPanels::Get().Any());
}

}  // namespace
