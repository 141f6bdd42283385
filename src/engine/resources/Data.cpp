/*
 * Turns YAML text into a tree of Data nodes and converts nodes to C++ values when asked.
 * DataBuilder pulls events from libyaml one at a time, keeps the lists and maps that are still
 * unfinished on a stack, and hands each finished value to the one that encloses it. The lookups
 * and readers then check a node's kind before they use its text or children. A mistake in syntax
 * or content ends in Fail, which throws a ContentError with file and line.
 */
#include "engine/resources/Data.h"

#include <fmt/format.h>
#include <yaml.h>

#include <charconv>
#include <map>
#include <optional>

// Builds Data straight from the parser's events.
class DataBuilder {
public:
    explicit DataBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        _result._file = _file;
    }

    Data Parse(const std::string& yaml) && {
        Parser parser(yaml);
        // Only the first document counts.
        for (;;) {
            Event event(parser, *this);
            const yaml_event_t& e = event.event;
            switch (e.type) {
                case YAML_STREAM_END_EVENT: return std::move(_result);
                case YAML_DOCUMENT_END_EVENT: return std::move(_result);
                case YAML_ALIAS_EVENT: OnAlias(e); break;
                case YAML_SCALAR_EVENT: OnScalar(e); break;
                case YAML_SEQUENCE_START_EVENT:
                    _open.push_back({New(Data::Kind::List, e.start_mark), AnchorOf(e.data.sequence_start.anchor)});
                    break;
                case YAML_MAPPING_START_EVENT:
                    _open.push_back({New(Data::Kind::Map, e.start_mark), AnchorOf(e.data.mapping_start.anchor)});
                    break;
                case YAML_SEQUENCE_END_EVENT:
                case YAML_MAPPING_END_EVENT: Close(); break;
                default: break;
            }
        }
    }

private:
    struct Parser {
        yaml_parser_t parser;
        explicit Parser(const std::string& yaml) {
            yaml_parser_initialize(&parser);
            // libyaml keeps a pointer to the text and does not copy it, so the string must outlive
            // the parser.
            yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.data()), yaml.size());
        }
        ~Parser() { yaml_parser_delete(&parser); }
        Parser(const Parser&) = delete;
        Parser& operator=(const Parser&) = delete;
    };

    struct Event {
        yaml_event_t event;
        Event(Parser& parser, const DataBuilder& builder) {
            if (!yaml_parser_parse(&parser.parser, &event)) {
                const yaml_mark_t mark = parser.parser.problem ? parser.parser.problem_mark : parser.parser.mark;
                std::string problem = parser.parser.problem ? parser.parser.problem : "cannot be read";
                if (parser.parser.context) problem = fmt::format("{} {}", parser.parser.context, problem);
                builder.New(Data::Kind::Null, mark).Fail(problem);
            }
        }
        ~Event() { yaml_event_delete(&event); }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
    };

    struct Open {
        Data data;
        std::string anchor;
        // A key waits here between its own event and that of its value. While this is empty, the
        // next value to arrive in a map is a key.
        std::optional<Data> key;
    };

    static std::string AnchorOf(const yaml_char_t* anchor) {
        return anchor ? reinterpret_cast<const char*>(anchor) : "";
    }

    void OnAlias(const yaml_event_t& event) {
        const auto found = _anchored.find(AnchorOf(event.data.alias.anchor));
        // A list or map gets its anchor only in Close, so an alias inside the very collection it
        // names finds nothing here, unless an earlier value used the same anchor.
        if (found == _anchored.end()) New(Data::Kind::Null, event.start_mark).Fail("an alias with no anchor");
        Add(found->second, {});
    }

    void OnScalar(const yaml_event_t& event) {
        const auto& scalar = event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Quotes or an explicit tag turn these words into text: null is Null, but "null" stays a
        // scalar.
        const bool plain = scalar.style == YAML_PLAIN_SCALAR_STYLE && !scalar.tag;
        if (plain && (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL")) {
            Add(New(Data::Kind::Null, event.start_mark), AnchorOf(scalar.anchor));
            return;
        }
        Data data = New(Data::Kind::Scalar, event.start_mark);
        data._text = text;
        Add(std::move(data), AnchorOf(scalar.anchor));
    }

    Data New(Data::Kind kind, const yaml_mark_t& mark) const {
        Data data;
        data._kind = kind;
        data._line = static_cast<int>(mark.line) + 1;
        data._file = _file;
        return data;
    }

    void Close() {
        // The collection leaves the stack before Add runs, since Add takes the top of the stack as
        // the parent.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    // Puts a finished value in its place: the root when nothing is open, otherwise the innermost
    // list or map. For "a: [1, 2]" the map takes "a" as its waiting key, the list takes 1 and 2,
    // and Close then brings the list here to be stored under "a".
    void Add(Data value, const std::string& anchor) {
        // The copy is made before the value has a key, so an alias can stand under a different
        // one. An anchor given again replaces the earlier value.
        if (!anchor.empty()) _anchored[anchor] = value;
        if (_open.empty()) {
            _result = std::move(value);
            return;
        }
        Open& parent = _open.back();
        if (parent.data.IsMap()) {
            if (!parent.key) {
                if (parent.data.Find(value.Text())) value.Fail("\"" + value.Text() + "\" is given twice");
                parent.key = std::move(value);
                return;
            }
            value._key = std::move(parent.key->_text);
            // Errors point at the key's line; a nested block map would otherwise report the line
            // of its first entry.
            value._line = parent.key->_line;
            parent.key.reset();
        }
        parent.data._children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<std::string, Data, std::less<>> _anchored;
    Data _result;
};

namespace {
template <class T>
void ReadNumber(const Data& data, T& value) {
    const std::string& text = data.Text();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Both checks are needed: ec catches text that is no number or is out of range, such as "-1"
    // for a uint32_t, while ptr catches a rest, such as the ".5" that reading "1.5" as an int32_t
    // leaves.
    if (result.ec != std::errc() || result.ptr != end)
        data.Fail(fmt::format("\"{}\" is not a {}number that fits here", text, std::is_integral_v<T> ? "whole " : ""));
}

template <class V>
void ReadVector(const Data& data, V& value) {
    if (data.IsScalar()) {
        value = V(data.As<float>());
        return;
    }
    if (std::ssize(data.Items()) != V::length()) data.Fail(fmt::format("expected {} numbers", V::length()));
    for (int i = 0; i < V::length(); ++i) data.Items()[i].Read(value[i]);
}
}  // namespace

Data Data::Parse(const std::string& yaml, std::string file) {
    return DataBuilder(std::move(file)).Parse(yaml);
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys and values");
    return _children;
}

const Data* Data::Find(std::string_view key) const {
    // Entries() throws for a scalar or a list, so a null pointer means only that the key is absent
    // from a map or an empty value. The pointer leads into _children and is valid only while they
    // stay unchanged.
    const auto found = std::ranges::find(Entries(), key, &Data::_key);
    return found == _children.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : Entries())
        if (std::ranges::find(keys, entry._key) == keys.end())
            entry.Fail(fmt::format("unknown key \"{}\" (known: {})", entry._key, fmt::join(keys, ", ")));
}

const std::string& Data::Text() const {
    // YAML takes a # after a space as the start of a comment, so "color: #ff0000" arrives as Null;
    // hence the hint about quotes.
    if (!IsScalar())
        Fail(IsNull() ? "expected a value (one that starts with # needs quotes)" : "expected a single value");
    return _text;
}

std::string Data::Where() const {
    return fmt::format("{}:{}", _file ? *_file : "?", _line);
}

void Data::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Data::Read(bool& value) const {
    static constexpr std::string_view NAMES[]{"false", "true"};
    // The position in NAMES is the value, so "false" has to stay first. Other spellings, such as
    // "yes" or "True", are errors.
    value = IndexIn(NAMES) == 1;
}

void Data::Read(int32_t& value) const {
    ReadNumber(*this, value);
}
void Data::Read(uint32_t& value) const {
    ReadNumber(*this, value);
}
void Data::Read(int64_t& value) const {
    ReadNumber(*this, value);
}
void Data::Read(uint64_t& value) const {
    ReadNumber(*this, value);
}
void Data::Read(float& value) const {
    ReadNumber(*this, value);
}
void Data::Read(double& value) const {
    ReadNumber(*this, value);
}
void Data::Read(Vec2& value) const {
    ReadVector(*this, value);
}
void Data::Read(Vec3& value) const {
    ReadVector(*this, value);
}
void Data::Read(Vec4& value) const {
    ReadVector(*this, value);
}

void Data::Read(Color& value) const {
    const auto color = Text().starts_with('#') ? Color::Parse(_text) : Color::Named(_text);
    if (!color) Fail(fmt::format("\"{}\" is neither \"#rrggbb\" nor a colour of the palette", _text));
    value = *color;
}

size_t Data::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, Text());
    // Enum lists may hold "" for unused values; without the second test an empty text would match
    // one of them and yield its index.
    if (found == names.end() || _text.empty())
        Fail(fmt::format("\"{}\" is not one of {}", _text, fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}
