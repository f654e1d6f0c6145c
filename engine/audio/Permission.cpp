/*
 * Answers permission requests from preset outcomes, one step after they are made.
 * RequestUserPermission only counts and queues; DeliverPending later settles each queued request,
 * updates the shared static state and runs the matching callback. An existing authorization comes
 * first, then an earlier "don't ask again", then the preset answer, and a grant if there is none.
 */
#include "engine/audio/Permission.h"

#include "engine/audio/AudioSystem.h"

#include <map>
#include <set>
#include <vector>

namespace engine {

namespace {

struct Request {
    std::string permission;
    PermissionCallbacks callbacks;
};

struct State {
    std::set<std::string> authorized;
    // Filled only by DeliverPending and emptied only by Reset. SetAuthorized can override an entry
    // but does not remove it.
    std::set<std::string> neverAsk;
    std::map<std::string, PermissionAnswer> answers;
    std::map<std::string, int> requests;
    std::vector<Request> pending;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(const std::string& permission)
{
    return state().authorized.count(permission) > 0;
}

void Permission::RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks)
{
    AudioSystem::Instance();  // its frame step delivers the answer
    // Counts the call itself, so requests for a permission already authorized are included.
    ++state().requests[permission];
    state().pending.push_back({permission, std::move(callbacks)});
}

void Permission::SetAuthorized(const std::string& permission, bool authorized)
{
    // Withdrawing does not count as a refusal: a later request is settled by the usual rules.
    if (authorized)
        state().authorized.insert(permission);
    else
        state().authorized.erase(permission);
}

void Permission::SetAnswer(const std::string& permission, PermissionAnswer answer)
{
    // Stays in force for later requests until replaced; it is not used up by one delivery.
    state().answers[permission] = answer;
}

int Permission::requestCount(const std::string& permission)
{
    auto it = state().requests.find(permission);
    return it == state().requests.end() ? 0 : it->second;
}

void Permission::DeliverPending()
{
    // Callbacks may ask again; those requests wait for the next frame.
    std::vector<Request> due;
    // The swap leaves pending empty, so a callback can append to it without disturbing the loop
    // over due.
    due.swap(state().pending);
    for (Request& request : due) {
        const std::string& name = request.permission;
        auto& cb = request.callbacks;
        PermissionAnswer answer = PermissionAnswer::Grant;
        // Looked up at each request's turn, not once for the batch, so an earlier answer or
        // callback affects later requests for the same name.
        if (state().authorized.count(name))
            answer = PermissionAnswer::Grant;
        else if (state().neverAsk.count(name))
            answer = PermissionAnswer::DenyAndDontAskAgain;
        else if (auto it = state().answers.find(name); it != state().answers.end())
            answer = it->second;

        switch (answer) {
        case PermissionAnswer::Grant:
            // Recorded before the callback runs, so the callback already sees the permission as
            // authorized.
            state().authorized.insert(name);
            if (cb.PermissionGranted) cb.PermissionGranted(name);
            break;
        case PermissionAnswer::Deny:
            if (cb.PermissionDenied) cb.PermissionDenied(name);
            break;
        case PermissionAnswer::DenyAndDontAskAgain:
            state().neverAsk.insert(name);
            if (cb.PermissionDeniedAndDontAskAgain)
                cb.PermissionDeniedAndDontAskAgain(name);
            else if (cb.PermissionDenied)
                cb.PermissionDenied(name);
            break;
        }
    }
}

// Queued requests are dropped without a callback.
void Permission::Reset() { state() = State{}; }

}  // namespace engine
