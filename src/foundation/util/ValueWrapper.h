// A value that lives elsewhere, reached through a getter and a setter.
#pragma once

#include <functional>

template <class T>
class ValueWrapper {
public:
    ValueWrapper(std::function<T()> get, std::function<void(T)> set) : _get(std::move(get)), _set(std::move(set)) {}

    T Value() const { return _get(); }
    void SetValue(T value) const { _set(std::move(value)); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
};
