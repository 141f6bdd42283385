/*
 * Keeps the entries in a vector and looks a key up by scanning it from the front. Every insertion
 * goes through Add, the constructor's included, so a duplicate in an initializer list throws as
 * well.
 */
#include "services/advertising/AdsValues.h"

AdsValues::AdsValues(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
}

void AdsValues::Add(std::string key, Value value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("The key '{}' has already been added", key));
    _entries.emplace_back(std::move(key), std::move(value));
}

const AdsValues::Value& AdsValues::At(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) throw std::out_of_range(fmt::format("The key '{}' is missing", key));
    return *value;
}

const AdsValues::Value* AdsValues::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    // Points into the vector, so a later Add may invalidate it.
    return entry == _entries.end() ? nullptr : &entry->second;
}
