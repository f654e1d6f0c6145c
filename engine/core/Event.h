#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A typed event (a multicast delegate). Handlers run in the order they were
// added. Raising is safe against changes made by the handlers themselves:
// a handler removed during a raise (itself or another) is not called again,
// one added during a raise waits for the next raise. Raising with no handler
// does nothing.
//
// A member handler added with Add(object, &Class::Method) can be removed the
// same way; when the object is an engine::Object that gets destroyed, its
// handlers are dropped instead of being called on a dead object.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its owner: copies start with no handlers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Token Add(Handler handler)
    {
        auto e = std::make_shared<Entry>();
        e->token = ++m_nextToken;
        e->fn = std::move(handler);
        m_entries.push_back(std::move(e));
        return m_nextToken;
    }

    template <class C, class M>
    Token Add(C* target, M method)
    {
        static_assert(std::is_member_function_pointer_v<M>, "Add(target, &Class::Method)");
        Token token = Add([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        Entry& e = *m_entries.back();
        e.target = target;
        e.methodType = &typeid(M);
        std::memcpy(e.method, &method, sizeof(M) <= sizeof(e.method) ? sizeof(M) : sizeof(e.method));
        if constexpr (std::is_base_of_v<Object, C>) e.liveness = LivenessOf(target);
        return token;
    }

    // Removes by token; false when it was not there.
    bool Remove(Token token)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->token != token) continue;
            (*it)->removed = true;
            m_entries.erase(it);
            return true;
        }
        return false;
    }

    // Removes the handler added last for this target and method.
    template <class C, class M>
    bool Remove(C* target, M method)
    {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            Entry& e = **it;
            if (e.target != target || !e.methodType || *e.methodType != typeid(M)) continue;
            if (std::memcmp(e.method, &method, sizeof(M) <= sizeof(e.method) ? sizeof(M) : sizeof(e.method)) != 0)
                continue;
            e.removed = true;
            m_entries.erase(std::next(it).base());
            return true;
        }
        return false;
    }

    // Every handler of this target.
    void RemoveAll(const void* target)
    {
        for (auto& e : m_entries)
            if (e->target == target) e->removed = true;
        std::erase_if(m_entries, [](auto& e) { return e->removed; });
    }

    void Clear()
    {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }

    void Raise(Args... args)
    {
        if (m_entries.empty()) return;
        auto snapshot = m_entries;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->liveness && !e->liveness->alive) {
                Remove(e->token);
                continue;
            }
            e->fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t count() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    struct Entry {
        Token token = 0;
        Handler fn;
        bool removed = false;
        const void* target = nullptr;
        const std::type_info* methodType = nullptr;
        unsigned char method[2 * sizeof(void*) + sizeof(std::ptrdiff_t)] = {};
        std::shared_ptr<detail::Liveness> liveness;
    };

    static std::shared_ptr<detail::Liveness> LivenessOf(const Object* o);

    std::vector<std::shared_ptr<Entry>> m_entries;
    Token m_nextToken = 0;
};

template <class... Args>
std::shared_ptr<detail::Liveness> Event<Args...>::LivenessOf(const Object* o)
{
    return detail::ObjectLiveness(o);
}

}  // namespace engine
