// Lookups in maps, collections as text for the log, and lists that are reused to save allocating them.
#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/RunScoped.h"

namespace Extensions {

template <class Map>
auto GetOr(const Map& dict, const typename Map::key_type& key, const typename Map::mapped_type& defaultValue) {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultValue : found->second;
}

// A pointer or an optional shows what it holds.
template <class T>
std::string TraceValue(const T& value) {
    if constexpr (requires { !value, *value; }) {
        if (!value) return "<null>";
        if constexpr (std::is_convertible_v<T, std::string>) {
            return value;
        } else {
            return TraceValue(*value);
        }
    } else {
        return fmt::format("{}", value);
    }
}

std::string Trace(const auto& list) {
    if (list.empty()) return "<empty list>";
    std::string text;
    for (const auto& element : list) text += ", " + TraceValue(element);
    return text.substr(2);
}

std::string Trace(const auto& dict, const std::string& separator) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dict) pairs.push_back(TraceValue(key) + separator + TraceValue(value));
    return pairs.empty() ? "" : Trace(pairs);
}

template <class T>
struct ComponentsList {
    bool busy = false;
    std::vector<T> list;
};

// An empty list that is the caller's until it is released.
template <class T>
std::vector<T>& RequestComponentsList() {
    auto& lists = RunScoped<std::deque<ComponentsList<T>>>();
    auto free = lists.begin();
    while (free != lists.end() && free->busy) ++free;
    ComponentsList<T>& entry = free == lists.end() ? lists.emplace_back() : *free;
    entry.busy = true;
    return entry.list;
}

template <class T>
void ReleaseComponentsList(std::vector<T>& list) {
    for (ComponentsList<T>& entry : RunScoped<std::deque<ComponentsList<T>>>()) {
        if (&entry.list != &list) continue;
        entry.list.clear();
        entry.busy = false;
    }
}

}  // namespace Extensions
