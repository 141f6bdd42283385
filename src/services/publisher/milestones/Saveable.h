// A number kept in the preferences as the text {"value":N}.
#pragma once

#include <string>

template <class T>
struct SaveableItem {
    std::string Name;
    T Value{};
};

using SaveableItemInt = SaveableItem<int>;
using SaveableItemDouble = SaveableItem<double>;

// For int and double.
template <class T>
class Saveable {
public:
    SaveableItem<T> Item;

    // The item keeps its value when nothing readable is stored under its name.
    void Create(SaveableItem<T> item);
    void Save() const;
};
