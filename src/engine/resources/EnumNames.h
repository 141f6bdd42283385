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

// For an enum whose values start at `first`.
#define ENUM_NAMES_FROM(Enum, first, ...)                \
    template <>                                          \
    inline constexpr int FIRST_ENUM_VALUE<Enum> = first; \
    ENUM_NAMES(Enum, __VA_ARGS__)

template <class E>
inline constexpr int FIRST_ENUM_VALUE = 0;

template <class E>
E EnumAt(size_t index) {
    return static_cast<E>(static_cast<int>(index) + FIRST_ENUM_VALUE<E>);
}

template <class E>
concept NamedEnum = requires(E value) {
    EnumNames(value);
};

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<size_t>(value) - FIRST_ENUM_VALUE<E>;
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
        if (!name.empty() && names[i] == name) return EnumAt<E>(i);
    return {};
}
