/*
 * Resets engine and statics, then mutes the console for the next run.
 */
#include "RunnerTestFixture.h"

#include "state/InfoProviderStatics.h"

namespace orvex::testing {

void ResetForRun()
{
    engine::ResetEngine();
    InfoProviderStatics::ResetStatics();
    engine::Log::SetConsoleEnabled(false);
}

}  // namespace orvex::testing
