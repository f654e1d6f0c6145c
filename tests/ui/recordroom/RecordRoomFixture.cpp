/*
 * Prepares the shared state object after the base set-up, loading two English words before
 * choosing English.
 */
#include "RecordRoomFixture.h"

#include "state/Game_InfoProvider.h"

namespace recordroomtest {

void RecordRoomTest::SetUp()
{
    GameTest::SetUp();
    info = orvex::Game_InfoProvider::Create();
    info->orvexStrings->Languages["en"] = {{"valueON", "ON"}, {"valueOFF", "OFF"}};
    orvex::Game_InfoProvider::SetCurrentLangString("en");
}

}  // namespace recordroomtest
