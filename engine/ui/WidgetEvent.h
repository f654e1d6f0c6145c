#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listener list of a widget (a button's click, a slider's value change).
// Widgets' listeners are added and cleared wholesale by the game
// (RemoveAllListeners, then AddListener), so unlike engine::Event this one
// has RemoveAllListeners; AddListener still returns a token for RemoveListener.
// Invoke calls a snapshot of the listeners, so a listener may add or remove
// listeners (its own included) while it runs.
template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token AddListener(Listener listener)
    {
        Token token = ++m_next;
        m_listeners.push_back({token, std::move(listener)});
        return token;
    }
    void RemoveListener(Token token)
    {
        std::erase_if(m_listeners, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const
    {
        std::vector<Entry> snapshot = m_listeners;
        for (const Entry& e : snapshot)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    Token m_next = 0;
};

}  // namespace engine
