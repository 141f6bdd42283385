#include "engine/resources/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <sstream>

// Builds Data straight from the parser's events, which is much quicker than going through its node tree.
class DataBuilder : public YAML::EventHandler {
public:
    explicit DataBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        _result._file = _file;
    }

    Data Parse(const std::string& yaml) && {
        std::istringstream stream(yaml);
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            New(Data::Kind::Null, error.mark).Fail(error.msg);
        }
        return std::move(_result);
    }

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    struct Open {
        Data data;
        Anchor anchor;
        std::optional<Data> key;
    };

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Add(New(Data::Kind::Null, mark), anchor); }
    void OnAlias(const Mark&, Anchor anchor) override { Add(_anchored[anchor], YAML::NullAnchor); }
    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Data scalar = New(Data::Kind::Scalar, mark);
        scalar._text = text;
        Add(std::move(scalar), anchor);
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        _open.push_back({New(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        _open.push_back({New(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data New(Data::Kind kind, const Mark& mark) const {
        Data data;
        data._kind = kind;
        data._line = mark.line + 1;
        data._file = _file;
        return data;
    }

    void Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data value, Anchor anchor) {
        if (anchor != YAML::NullAnchor) _anchored[anchor] = value;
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
            value._line = parent.key->_line;
            parent.key.reset();
        }
        parent.data._children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<Anchor, Data> _anchored;
    Data _result;
};

namespace {
template <class T>
void ReadNumber(const Data& data, T& value) {
    const std::string& text = data.Text();
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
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
    if (found == names.end() || _text.empty())
        Fail(fmt::format("\"{}\" is not one of {}", _text, fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}
