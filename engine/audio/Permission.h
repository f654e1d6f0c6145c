#pragma once

#include <functional>
#include <string>

namespace engine {

// What the user does when asked for a permission (the stand-in's answer).
enum class PermissionAnswer { Grant, Deny, DenyAndDontAskAgain };

struct PermissionCallbacks {
    std::function<void(const std::string& permission)> PermissionGranted;
    std::function<void(const std::string& permission)> PermissionDenied;
    // Without it a "don't ask again" refusal goes to PermissionDenied.
    std::function<void(const std::string& permission)> PermissionDeniedAndDontAskAgain;
};

// Runtime permissions of the device, as a stand-in. A request never answers
// inside the call: the answer (SetAnswer; Grant unless told otherwise) comes
// on the main thread at the next frame, when DeliverPending runs, and a
// granted permission is authorized from then on. After "don't ask again"
// every later request is refused the same way without asking.
class Permission {
public:
    static constexpr const char* Microphone = "android.permission.RECORD_AUDIO";

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks = {});

    // Stand-in controls.
    static void SetAuthorized(const std::string& permission, bool authorized);
    static void SetAnswer(const std::string& permission, PermissionAnswer answer);
    // Requests made for the permission since the last reset.
    static int requestCount(const std::string& permission);

    // Main thread, once a frame: answers the requests made before it.
    static void DeliverPending();
    static void Reset();
};

}  // namespace engine
