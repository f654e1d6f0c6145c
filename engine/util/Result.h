#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// What went wrong, in a form callers can branch on. `NotFound` is kept apart
// from other I/O errors so "no file yet" can fall back to defaults without
// hiding a real read failure.
enum class ErrorKind {
    NotFound,
    Io,
    InvalidArgument,  // bad input from the caller or from outside (unsafe name, bad key size)
    Parse,            // malformed text or data
    WrongPassword,
    Unsupported,
    Internal,
};

struct Error {
    ErrorKind kind = ErrorKind::Internal;
    std::string message;
};

// The value of an operation that can fail, or the error that stopped it.
// Util services report failures through this instead of throwing, so callers
// decide whether a failure is worth a log line or a fallback.
template <class T>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Precondition: ok().
    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

    // Meant for !ok(); on a success it gives an empty Internal error rather than crash.
    const Error& error() const
    {
        static const Error none;
        return ok() ? none : std::get<1>(m_state);
    }
    ErrorKind kind() const { return error().kind; }
    const std::string& message() const { return error().message; }

private:
    std::variant<T, Error> m_state;
};

// Success or the error that stopped an operation with no value.
class Status {
public:
    Status() = default;
    Status(Error error) : m_ok(false), m_error(std::move(error)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const Error& error() const { return m_error; }
    ErrorKind kind() const { return m_error.kind; }
    const std::string& message() const { return m_error.message; }

private:
    bool m_ok = true;
    Error m_error;
};

inline Error makeError(ErrorKind kind, std::string message) { return Error{kind, std::move(message)}; }

}  // namespace engine
