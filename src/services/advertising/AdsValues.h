// Named values of any kind for an ad SDK, in the order in which they were added.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class AdsValues {
public:
    using Value = std::variant<std::monostate, std::string, int64_t, double, bool>;
    using Entry = std::pair<std::string, Value>;

    AdsValues() = default;
    AdsValues(std::initializer_list<Entry> entries);

    // Throws when the key is there already.
    void Add(std::string key, Value value);
    // Throws when the key is missing.
    const Value& At(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    // Nothing when the key is missing or holds another kind.
    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    const Value* Find(std::string_view key) const;

    std::vector<Entry> _entries;
};
