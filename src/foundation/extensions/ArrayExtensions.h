// Operations on any list that has size() and operator[].
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

class ArrayExtensions {
public:
    // These three throw std::out_of_range for an empty list.
    static decltype(auto) First(auto&& list) { return NotEmpty(list)[0]; }
    static decltype(auto) Last(auto&& list) { return NotEmpty(list)[std::size(list) - 1]; }
    static decltype(auto) RandomValue(auto&& list) { return list[RandomIndex(std::size(NotEmpty(list)))]; }

    // Moves every element: the new order is one cycle. The game's random sequence is put back afterwards, so two
    // shuffles with no draw between them give the same order. A seed of 0 or more fixes that order.
    static void Shuffle(auto& list, int32_t seed = -1) {
        ForEachShuffleSwap(int(std::size(list)), seed, [&](int a, int b) { Swap(list, a, b); });
    }

    static auto& Swap(auto& list, size_t a, size_t b) {
        std::swap(list[a], list[b]);
        return list;
    }

    static bool Contains(const auto& list, auto predicate) {
        return std::any_of(std::rbegin(list), std::rend(list), predicate);
    }
    static bool ContainsAnyOf(const auto& list, const auto& other) {
        return std::ranges::find_first_of(other, list) != std::end(other);
    }
    static bool IsEmpty(const auto& list) { return std::size(list) == 0; }
    static bool HasIndex(const auto& list, int64_t index) { return index >= 0 && index < std::ssize(list); }
    static bool HasOnlyNulls(const auto& list) {
        return !Contains(list, [](const auto& element) { return bool(element); });
    }

    template <class List>
    static auto GetOr(const List& list, int64_t index, const typename List::value_type& defaultValue) {
        return HasIndex(list, index) ? list[index] : defaultValue;
    }

    // -1 gives the last index; an empty list gives 0.
    static int GetLoopedIndex(const auto& list, int index) {
        const int count = int(std::size(list));
        return count == 0 ? 0 : (index % count + count) % count;
    }
    static int GetNextLoopedIndex(const auto& list, int current) { return GetLoopedIndex(list, current + 1); }

    // Calls an action with each element, or overwrites each with what a generator of no arguments gives.
    template <class Function>
    static void ForEach(auto&& list, Function function) {
        if constexpr (std::is_invocable_v<Function>) {
            std::ranges::generate(list, function);
        } else {
            std::ranges::for_each(list, function);
        }
    }

    static void AddRange(auto& self, const auto& list) { self.insert(self.end(), std::begin(list), std::end(list)); }

    template <class List>
    static bool AddUnique(List& dst, const typename List::value_type& element) {
        if (std::ranges::find(dst, element) != dst.end()) return false;
        dst.push_back(element);
        return true;
    }
    template <class List>
    static void AddUnique(List& dst, const List& src) {
        for (const auto& element : src) AddUnique(dst, element);
    }

    template <class List>
    static void Assign(List& dst, const List* src) {
        if (src) dst = *src;
    }

private:
    static auto& NotEmpty(auto& list) {
        if (IsEmpty(list)) throw std::out_of_range("The list is empty");
        return list;
    }
    static size_t RandomIndex(size_t count);
    static void ForEachShuffleSwap(int count, int32_t seed, const std::function<void(int, int)>& swap);
};
