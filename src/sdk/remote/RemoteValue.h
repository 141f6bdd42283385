#pragma once

#include <cstdint>
#include <string>
#include <variant>

using RemoteDefault = std::variant<bool, int32_t, float, std::string>;

// The value of one remote key. It is text; a reader that cannot convert it throws std::invalid_argument.
class RemoteValue {
public:
    enum class Source { STATIC, REMOTE, DEFAULT };

    RemoteValue() = default;
    explicit RemoteValue(std::string text, Source source = Source::REMOTE) : _text(std::move(text)), _source(source) {}
    static RemoteValue FromDefault(const RemoteDefault& value);

    const std::string& StringValue() const { return _text; }
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    Source GetSource() const { return _source; }

private:
    std::string _text;
    Source _source = Source::STATIC;
};
