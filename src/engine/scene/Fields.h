// The list of a component's fields, stated once in Describe and used for loading, cloning and checking.
//
// A field can be:
// - whatever Data::As reads;
// - a Ref to an object or component of the same template, written as a path from the component's own object;
// - a Template<T>, written as a resource path;
// - a struct with its own `void Describe(Fields&)`, written as a map;
// - a value with `static T FromData(const Data&)`, copied as it is;
// - a std::vector or std::optional of any of these.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/Data.h"
#include "engine/scene/SceneObject.h"

class Fields;

// A reference to another template, to instantiate or take from a pool: its root object, or that object's T.
template <class T = SceneObject>
class Template : public Ref<T> {
public:
    using Ref<T>::Ref;
    Template(Ref<T> ref) : Ref<T>(ref) {}
};

// What loading a field needs from the template being built.
class FieldLoader {
public:
    using Link = std::function<void(SceneObject& target)>;
    // Calls `link` with the object at the path in `data`, once the whole template exists.
    virtual void LinkObject(const Data& data, Link link) = 0;
    virtual SceneObject& LoadTemplate(const Data& data) = 0;

protected:
    ~FieldLoader() = default;
};

// Maps the objects and components of an original to those of its copy, and anything else to itself.
class FieldRemapper {
public:
    virtual Tracked* Remap(Tracked* original) const = 0;

protected:
    ~FieldRemapper() = default;
};

template <class T>
struct FieldCodec;

class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        _fields.push_back({name, &value, &LoadAs<T>, &CopyAs<T>});
        return *this;
    }

    // Sets the fields that the map names; any other key is an error.
    void Load(const Data& map, FieldLoader& loader) const;
    void LoadOne(std::string_view name, const Data& value, FieldLoader& loader) const;
    // `original` lists the same fields of another instance.
    void CopyFrom(const Fields& original, const FieldRemapper& remapper) const;

    template <class Described>
    static Fields Of(Described& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    [[noreturn]] static void FailMissingComponent(const Data& data, const std::type_info& type);

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*load)(void* value, const Data& data, FieldLoader& loader);
        void (*copy)(void* value, void* original, const FieldRemapper& remapper);
    };

    template <class T>
    static void LoadAs(void* value, const Data& data, FieldLoader& loader) {
        FieldCodec<T>::Load(*static_cast<T*>(value), data, loader);
    }
    template <class T>
    static void CopyAs(void* value, void* original, const FieldRemapper& remapper) {
        FieldCodec<T>::Copy(*static_cast<T*>(value), *static_cast<T*>(original), remapper);
    }

    std::vector<Field> _fields;
};

template <class T>
struct FieldCodec {
    static constexpr bool IS_DESCRIBED = requires(T & value, Fields& fields) { value.Describe(fields); };

    static void Load(T& value, const Data& data, [[maybe_unused]] FieldLoader& loader) {
        if constexpr (IS_DESCRIBED) {
            Fields::Of(value).Load(data, loader);
        } else if constexpr (requires { T::FromData(data); }) {
            value = T::FromData(data);
        } else {
            data.Read(value);
        }
    }

    static void Copy(T& value, T& original, [[maybe_unused]] const FieldRemapper& remapper) {
        if constexpr (IS_DESCRIBED) {
            Fields::Of(value).CopyFrom(Fields::Of(original), remapper);
        } else {
            value = original;
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static T* On(SceneObject& object, [[maybe_unused]] const Data& data) {
        if constexpr (std::same_as<T, SceneObject>) {
            return &object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) Fields::FailMissingComponent(data, typeid(T));
            return component;
        }
    }

    static void Load(Ref<T>& value, const Data& data, FieldLoader& loader) {
        value = nullptr;
        if (!data.IsNull()) loader.LinkObject(data, [&value, &data](SceneObject& target) { value = On(target, data); });
    }

    static void Copy(Ref<T>& value, Ref<T>& original, const FieldRemapper& remapper) {
        value = dynamic_cast<T*>(remapper.Remap(dynamic_cast<Tracked*>(original.Get())));
    }
};

template <class T>
struct FieldCodec<Template<T>> {
    static void Load(Template<T>& value, const Data& data, FieldLoader& loader) {
        value = data.IsNull() ? nullptr : FieldCodec<Ref<T>>::On(loader.LoadTemplate(data), data);
    }
    static void Copy(Template<T>& value, Template<T>& original, const FieldRemapper&) { value = original; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& values, const Data& data, FieldLoader& loader) {
        // Sized first: links made later point at the items.
        values = std::vector<T>(data.Items().size());
        for (size_t i = 0; i < values.size(); ++i) FieldCodec<T>::Load(values[i], data.Items()[i], loader);
    }

    static void Copy(std::vector<T>& values, std::vector<T>& originals, const FieldRemapper& remapper) {
        values = std::vector<T>(originals.size());
        for (size_t i = 0; i < values.size(); ++i) FieldCodec<T>::Copy(values[i], originals[i], remapper);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Load(std::optional<T>& value, const Data& data, FieldLoader& loader) {
        if (data.IsNull()) return value.reset();
        FieldCodec<T>::Load(value ? *value : value.emplace(T()), data, loader);
    }

    static void Copy(std::optional<T>& value, std::optional<T>& original, const FieldRemapper& remapper) {
        if (!original) return value.reset();
        FieldCodec<T>::Copy(value.emplace(T()), *original, remapper);
    }
};
