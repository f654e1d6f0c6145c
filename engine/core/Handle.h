#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

namespace detail {

// Type-erased part of Handle<T>. While Instantiate copies components, every
// handle copied into the copy is recorded so that handles pointing into the
// copied hierarchy can be moved to the matching copies afterwards.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(Object* obj);
    HandleBase(const HandleBase& other);
    HandleBase(HandleBase&& other) noexcept;
    HandleBase& operator=(const HandleBase& other);
    HandleBase& operator=(HandleBase&& other) noexcept;
    ~HandleBase();

    Object* object() const { return (m_liveness && m_liveness->alive) ? m_object : nullptr; }
    // Points the handle at another object (used by Instantiate's remapping).
    void Retarget(Object* obj);

private:
    void Track();
    Object* m_object = nullptr;
    std::shared_ptr<Liveness> m_liveness;
};

}  // namespace detail

// A weak reference to an object or component. Once the object is destroyed the
// handle reads null (get() == nullptr, handle == nullptr), never a dangling
// pointer. Going through a null handle with -> or * throws MissingReferenceError.
template <class T>
class Handle : private detail::HandleBase {
    template <class U>
    friend class Handle;

public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : detail::HandleBase(ToObject(obj)) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : detail::HandleBase(ToObject(static_cast<T*>(other.get())))
    {
    }

    T* get() const
    {
        Object* o = object();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return object() != nullptr; }

    // The same object, as another type, or null when it is not one.
    template <class U>
    Handle<U> As() const
    {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

    using detail::HandleBase::Retarget;

private:
    static Object* ToObject(T* obj)
    {
        static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs T derived from engine::Object");
        return obj;
    }
    T* Checked() const
    {
        T* p = get();
        if (!p) throw MissingReferenceError("The object behind this handle has been destroyed");
        return p;
    }
};

}  // namespace engine
