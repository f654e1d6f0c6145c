/*
 * Clears the engine and then the state object's statics, so tests share no process-wide state.
 */
#include "support/GameTestFixture.h"

#include "state/Game_InfoProvider.h"

namespace orvex::testing {

void GameTest::ResetProcess()
{
    engine::ResetEngine();
    Game_InfoProvider::ResetStatics();
}

Game_InfoProvider* GameTest::CreateState() { return Game_InfoProvider::Create(); }

}  // namespace orvex::testing
