// The components of one class that are switched on, in the order in which they were.
#pragma once

#include <vector>

#include "engine/platform/RunScoped.h"

template <class T>
class Live {
public:
    static const std::vector<T*>& All() { return RunScoped<Live>()._all; }
    static void Add(T* component) { RunScoped<Live>()._all.push_back(component); }
    static void Remove(T* component) { std::erase(RunScoped<Live>()._all, component); }

private:
    std::vector<T*> _all;
};
