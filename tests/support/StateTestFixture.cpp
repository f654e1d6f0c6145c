/*
 * Resets the engine and state statics at both ends of a test, then sets up its folders and clock.
 */
#include "support/StateTestFixture.h"

#include "state/Game_InfoProvider.h"

namespace statetest {

void StateTest::SetUp()
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
    Configure({});
    // Only the assets folder is made here; the configured storage root stays absent.
    fs::create_directories(assets());
    SetClock(2026, 3, 7, 14, 5, 9);
}

void StateTest::TearDown()
{
    engine::ResetEngine();
    orvex::Game_InfoProvider::ResetStatics();
}

orvex::Game_InfoProvider* StateTest::CreateProvider() { return orvex::Game_InfoProvider::Create(); }

void StateTest::ClearStaticRefs() { orvex::Game_InfoProvider::ClearAllStaticRef(); }

}  // namespace statetest
