// The value of one remote key. It is text; a reader that cannot convert it throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

using RemoteDefault = std::variant<bool, int32_t, float, std::string>;

class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : _text(std::move(text)) {}
    static RemoteValue FromDefault(const RemoteDefault& value);

    const std::string& StringValue() const { return _text; }
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;

private:
    std::string _text;
};
