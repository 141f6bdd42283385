#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <deque>
#include <vector>

namespace {
// A cell counts the deaths of the things that have used it. Cells are never freed, so a Ref can always look.
struct Cells {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

Cells& TheCells() {
    static auto* cells = new Cells;
    return *cells;
}
}  // namespace

Tracked::Tracked() {
    Cells& cells = TheCells();
    if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back(0));
    _lifetime._cell = cells.unused.back();
    _lifetime._generation = *_lifetime._cell;
    cells.unused.pop_back();
}

Tracked::~Tracked() {
    ++*_lifetime._cell;
    TheCells().unused.push_back(_lifetime._cell);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view full = name ? name.get() : type.name();
    const size_t scope = full.substr(0, full.find('<')).rfind("::");
    return std::string(scope == full.npos ? full : full.substr(scope + 2));
}

void ThrowEmptyRef() {
    throw std::logic_error("Followed a reference that is empty or whose target was destroyed");
}
