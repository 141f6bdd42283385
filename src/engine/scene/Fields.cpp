/*
 * Applies each field's load or copy function to the list that Describe built. Loading finds a
 * field by name, whereas copying pairs fields by position, so both instances must list the same
 * fields in the same order.
 */
#include "engine/scene/Fields.h"

void Fields::Load(const Data& map, FieldLoader& loader) const {
    for (const Data& entry : map.Entries()) LoadOne(entry.Key(), entry, loader);
}

void Fields::LoadOne(std::string_view name, const Data& value, FieldLoader& loader) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field != _fields.end()) return field->load(field->value, value, loader);

    // Fields glow and hangTime are reported as "glow, hangTime".
    std::string known;
    for (const Field& other : _fields) known += fmt::format("{}{}", known.empty() ? "" : ", ", other.name);
    value.Fail(fmt::format("unknown field \"{}\" (known: {})", name, known));
}

void Fields::CopyFrom(const Fields& original, const FieldRemapper& remapper) const {
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].value, original._fields[i].value, remapper);
}

void Fields::FailMissingComponent(const Data& data, const std::type_info& type) {
    data.Fail(fmt::format("\"{}\" has no {}", data.Text(), TypeName(type)));
}
