#pragma once

#include "chartdata/TrackDifficulty.h"
#include "state/DefaultUsersBadges.h"
#include "state/PowerupRules.h"
#include "state/SongListSortFilterSaveObject.h"

#include <string>
#include <vector>

namespace orvex {

// The settings and live options of Game_InfoProvider that are reached as
// static pairs, Name() and SetName(value). Game_InfoProvider derives from it,
// so Game_InfoProvider::PracticeMode is the same call; code that needs only
// these includes this header instead of the whole state object. The list is
// state/InfoProviderSettingList.h; the bodies (state/InfoProviderSettings.cpp)
// read the instance and its records.
//
// Those that need the instance (and its settings record, for settings) throw
// engine::MissingReferenceError without them; the ones with a fallback say so.
class InfoProviderSettings {
public:
#define ORVEX_LIVE(T, Name, field)                                                                                     \
    static T Name();                                                                                                   \
    static void Set##Name(const T& value);
#define ORVEX_LIVE_OR(T, Name, field, whenMissing) ORVEX_LIVE(T, Name, field)
#define ORVEX_SETTING(T, Name, Field) ORVEX_LIVE(T, Name, Field)
#define ORVEX_SETTING_OR(T, Name, Field, whenNoRecord) ORVEX_LIVE(T, Name, Field)
#define ORVEX_AVATAR_OR(T, Name, whenMissing) ORVEX_LIVE(T, Name, Name)
#define ORVEX_CREDENTIAL(Name, Field) ORVEX_LIVE(std::string, Name, Field)
#include "state/InfoProviderSettingList.h"
#undef ORVEX_LIVE
#undef ORVEX_LIVE_OR
#undef ORVEX_SETTING
#undef ORVEX_SETTING_OR
#undef ORVEX_AVATAR_OR
#undef ORVEX_CREDENTIAL

    static const std::vector<orvex::DefaultUsersBadges>& DefaultUsersBadges();
    // Normal and false while the instance is missing.
    static TrackDifficulty CurrentDifficultyS();
    static bool IsCustomSongS();
    // 0 while the instance or its settings record is missing.
    static int MenuScene();
    static void SetMenuScene(int value);
};

}  // namespace orvex
