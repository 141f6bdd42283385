// How game logic reports a broken invariant: an exception with a short message.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Error {
inline void Verify(bool condition, std::string_view message = {}) {
    if (!condition) throw std::runtime_error(std::string(message));
}

// Formats only on failure: `Error::Verify(found, "Invalid config: {0}", id)`.
template <class First, class... Rest>
void Verify(bool condition, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    if (!condition) throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// Verify, in development builds only.
inline void Assert(bool condition, std::string_view message = {}) {
    if constexpr (GAME_IS_DEV) Verify(condition, message);
}

template <class First, class... Rest>
void Assert(bool condition, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    if constexpr (GAME_IS_DEV) Verify(condition, format, std::forward<First>(first), std::forward<Rest>(rest)...);
}
}  // namespace Error

// An error code with its message.
struct ErrorStatus {
    int error = 0;
    std::string msg;

    void Reset() { *this = {}; }
    bool IsOk() const { return error == 0 && msg.empty(); }
};

// A resource path that yields nothing.
class NullResourcesLoadException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    NullResourcesLoadException(std::string_view path, std::exception_ptr inner)
        : runtime_error(fmt::format("The file on this path does not exist in the resources {0}", path)),
          _inner(std::move(inner)) {}

    std::exception_ptr Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};
