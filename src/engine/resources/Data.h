// A parsed YAML value that remembers where it was written, so that every complaint names a file and a line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/EnumNames.h"

class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Data {
public:
    // `file` is the name that errors give.
    static Data Parse(const std::string& yaml, std::string file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    // A list's items or a map's values, in the order written. Null counts as empty.
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Entries() const;
    // The key that this value has in its map.
    const std::string& Key() const { return _key; }
    const Data* Find(std::string_view key) const;
    // Fails when the key is missing.
    const Data& operator[](std::string_view key) const;
    // Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& Text() const;
    // A number, bool, string, Vec2, Vec3 (one number stands for all), Quat (Euler degrees), Color ("#rrggbb" or a
    // palette name), named enum, or a vector of one of those.
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Data* value = Find(key);
        return value ? value->As<T>() : fallback;
    }

    int Line() const { return _line; }
    // "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    void Read(bool& value) const;
    void Read(int32_t& value) const;
    void Read(uint32_t& value) const;
    void Read(int64_t& value) const;
    void Read(uint64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const { value = Text(); }
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Vec4& value) const;
    void Read(Quat& value) const { value = Euler(As<Vec3>()); }
    void Read(Color& value) const;
    template <NamedEnum E>
    void Read(E& value) const {
        value = EnumAt<E>(IndexIn(EnumNames(value)));
    }
    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        for (const Data& item : Items()) values.push_back(item.As<T>());
    }

private:
    friend class DataBuilder;
    enum class Kind { Null, Scalar, List, Map };

    size_t IndexIn(std::span<const std::string_view> names) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Data> _children;
};
