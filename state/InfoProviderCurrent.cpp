// The ways to the instance's field groups for code that does not include the
// whole state object: each is the instance seen as that base, or null.
#include "state/Game_InfoProvider.h"

namespace orvex {

CurrentSongState* CurrentSongState::Current() { return InfoProviderStatics::s_instance; }
InfoProviderRecords* InfoProviderRecords::Current() { return InfoProviderStatics::s_instance; }
InfoProviderLiveSettings* InfoProviderLiveSettings::Current() { return InfoProviderStatics::s_instance; }
InfoProviderSession* InfoProviderSession::Current() { return InfoProviderStatics::s_instance; }

}  // namespace orvex
