/*
 * Turns each line of the setting list into a getter and a setter by defining the list's six macros
 * and then including it; a few accessors follow, written by hand. Calls reach one of the
 * instance's live fields or a record it owns. The setters change memory only, and the files are
 * written by the records' Save and flush methods.
 */
#include "state/InfoProviderSettings.h"

#include "state/Game_InfoProvider.h"

namespace orvex {

#define ORVEX_LIVE(T, Name, field)                                                                                     \
    T InfoProviderSettings::Name() { return Game_InfoProvider::Self().field; }                                         \
    void InfoProviderSettings::Set##Name(const T& value) { Game_InfoProvider::Self().field = value; }
// Only the read has a fallback. Without an instance PracticeMode() returns false, yet
// SetPracticeMode(true) throws, as there is no field to hold the value.
#define ORVEX_LIVE_OR(T, Name, field, whenMissing)                                                                     \
    T InfoProviderSettings::Name()                                                                                     \
    {                                                                                                                  \
        const Game_InfoProvider* self = Game_InfoProvider::s_instance;                                                 \
        return self ? self->field : (whenMissing);                                                                     \
    }                                                                                                                  \
    void InfoProviderSettings::Set##Name(const T& value) { Game_InfoProvider::Self().field = value; }
// Name and Field can differ: CurrentVinyl() reads CurrentSong, and SetCurrentVinyl(3) stores 3
// there. Vectors come back as copies, so changing one element means editing the copy and passing
// it to the setter.
#define ORVEX_SETTING(T, Name, Field)                                                                                  \
    T InfoProviderSettings::Name() { return Game_InfoProvider::Settings().Field; }                                     \
    void InfoProviderSettings::Set##Name(const T& value) { Game_InfoProvider::Settings().Field = value; }
// The fallback covers a missing record, not a missing instance, because Self() runs first and
// throws. With an instance but no settings record, ActivatePowerupButton() returns 4 while its
// setter throws.
#define ORVEX_SETTING_OR(T, Name, Field, whenNoRecord)                                                                 \
    T InfoProviderSettings::Name()                                                                                     \
    {                                                                                                                  \
        const Game_InfoProvider& self = Game_InfoProvider::Self();                                                     \
        return self.orvexSettings ? static_cast<T>(self.orvexSettings->Field) : (whenNoRecord);                        \
    }                                                                                                                  \
    void InfoProviderSettings::Set##Name(const T& value) { Game_InfoProvider::Settings().Field = value; }
// The reverse of ORVEX_SETTING_OR: the fallback covers a missing instance, not a missing record.
// ShowAvatarMenu() is true with no instance, but throws from Record when the instance has no
// avatar record.
#define ORVEX_AVATAR_OR(T, Name, whenMissing)                                                                          \
    T InfoProviderSettings::Name()                                                                                     \
    {                                                                                                                  \
        const Game_InfoProvider* self = Game_InfoProvider::s_instance;                                                 \
        return self ? Game_InfoProvider::Record(self->orvexAvatarsSettings).Name : (whenMissing);                      \
    }                                                                                                                  \
    void InfoProviderSettings::Set##Name(const T& value)                                                               \
    {                                                                                                                  \
        Game_InfoProvider::Record(Game_InfoProvider::Self().orvexAvatarsSettings).Name = value;                        \
    }
// Reading needs the instance and its twitchAuth record just as writing does, so a missing record
// throws instead of giving an empty name.
#define ORVEX_CREDENTIAL(Name, Field)                                                                                  \
    std::string InfoProviderSettings::Name()                                                                           \
    {                                                                                                                  \
        return Game_InfoProvider::Record(Game_InfoProvider::Self().twitchAuth).Field;                                  \
    }                                                                                                                  \
    void InfoProviderSettings::Set##Name(const std::string& value)                                                     \
    {                                                                                                                  \
        Game_InfoProvider::Record(Game_InfoProvider::Self().twitchAuth).Field = value;                                 \
    }
#include "state/InfoProviderSettingList.h"
#undef ORVEX_LIVE
#undef ORVEX_LIVE_OR
#undef ORVEX_SETTING
#undef ORVEX_SETTING_OR
#undef ORVEX_AVATAR_OR
#undef ORVEX_CREDENTIAL

// The reference points into the instance's own vector, so it must not be kept past the instance's
// life.
const std::vector<orvex::DefaultUsersBadges>& InfoProviderSettings::DefaultUsersBadges()
{
    return Game_InfoProvider::Self().defaultUserBadges;
}

TrackDifficulty InfoProviderSettings::CurrentDifficultyS()
{
    const Game_InfoProvider* self = Game_InfoProvider::s_instance;
    // Normal is not the field's initializer, which is Easy, so a missing instance and an untouched
    // one can read differently.
    return self ? self->CurrentDifficulty : TrackDifficulty::Normal;
}

bool InfoProviderSettings::IsCustomSongS()
{
    const Game_InfoProvider* self = Game_InfoProvider::s_instance;
    return self ? self->IsCustomSong : false;
}

int InfoProviderSettings::MenuScene()
{
    const Game_InfoProvider* self = Game_InfoProvider::s_instance;
    // The instance is tested before its record is touched, so unlike the ORVEX_SETTING_OR getters
    // this read also survives a missing instance.
    return self && self->orvexSettings ? self->orvexSettings->MenuScene : 0;
}

// Throws without the record, where the getter returns 0.
void InfoProviderSettings::SetMenuScene(int value) { Game_InfoProvider::Settings().MenuScene = value; }

}  // namespace orvex
