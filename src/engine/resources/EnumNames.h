// The names of an enum's members, for content files, logs and analytics.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// Beside the enum, at namespace scope: one name for each value from 0 up, "" for a value that is not used.
#define ENUM_NAMES(Enum, ...)                                   \
    inline std::span<const std::string_view> EnumNames(Enum) {  \
        static constexpr std::string_view names[]{__VA_ARGS__}; \
        return names;                                           \
    }                                                           \
    static_assert(std::is_enum_v<Enum>)

template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return !EnumName(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames(E{});
    for (size_t i = 0; i < names.size(); ++i)
        if (!name.empty() && names[i] == name) return static_cast<E>(i);
    return {};
}
