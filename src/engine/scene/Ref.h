// Weak handles. The tree owns objects; everything else holds a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

// Tells whether some Tracked thing still exists. Trivially copyable.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return _cell && *_cell == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    uint32_t* _cell = nullptr;
    uint32_t _generation = 0;
};

// The base of whatever can be held by a Ref or own an event connection: objects, components, and any plain class
// that asks for it. Main thread only.
class Tracked {
public:
    Tracked();
    // A copy is a thing of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

// The name of a class as it is written in the code.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef();

// Reads as empty once its target is destroyed, and throws when followed then. Converts to and from a plain pointer,
// which is what functions take and return. T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _target(target) {
        if constexpr (std::derived_from<U, Tracked>) {
            if (target) _lifetime = target->GetLifetime();
        } else {
            // An interface: what implements it must be Tracked.
            if (target) _lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef();
        return _target;
    }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};
