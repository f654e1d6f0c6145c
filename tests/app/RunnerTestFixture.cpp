#include "RunnerTestFixture.h"

#include "state/Game_InfoProvider.h"

namespace orvex::testing {

void ResetForRun()
{
    engine::ResetEngine();
    Game_InfoProvider::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
}

}  // namespace orvex::testing
