/*
 * Keeps rasterised pictures in textures, to be found again by key. Small ones stand side by side
 * on shelves that are stacked down the shared texture, and large ones get their own, which
 * EndFrame drops after a spell without a Find. When Add finds no shelf it returns null, and only
 * Clear makes room again.
 */
#include "engine/canvas/paint/Atlas.h"

#include <algorithm>
#include <string_view>

#include "engine/text/Bitmap.h"

namespace {

constexpr int LARGEST_SHARED = 640;
constexpr int SHELF_STEP = 16;
constexpr int FRAMES_KEPT = 60;

Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.width, &padded.At(1, y + 1));
    }
    return padded;
}

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
    // The key is hashed as raw bytes, which works because an array of ints has no padding that
    // could differ between equal keys.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
}

const Atlas::Region* Atlas::Find(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastFrame = _frame;
    return &found->second.region;
}

const Atlas::Region* Atlas::Add(const Key& key, const Bitmap& bitmap) {
    const Bitmap padded = WithBorder(bitmap);
    Entry entry{{&_shared, {1, 1}, {bitmap.width, bitmap.height}, {bitmap.left, bitmap.top}}, nullptr, _frame};
    // The border counts: a bitmap 638 wide is 640 with it and is shared, one of 639 is not.
    if (std::max(padded.width, padded.height) > LARGEST_SHARED) {
        entry.ownTexture =
            std::make_unique<Texture>(padded.width, padded.height, Texture::Format::Rgba, padded.pixels.data());
        entry.region.texture = entry.ownTexture.get();
    } else {
        Shelf* shelf = ShelfFor(padded.width, padded.height);
        if (!shelf) return nullptr;
        _shared.Upload(shelf->used, shelf->y, padded.width, padded.height, padded.pixels.data());
        // The region already starts at (1, 1), past the border, so a shelf at y 48 with 100 used
        // gives (101, 49).
        entry.region.topLeft += Vec2(shelf->used, shelf->y);
        shelf->used += padded.width;
    }
    // The map keeps its entries in place as it grows, so this pointer holds until the entry is
    // erased or Clear is called.
    return &_entries.emplace(key, std::move(entry)).first->second.region;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        // A shelf may be up to a quarter too high: a picture of 60 is rounded up to 64 and may
        // stand on a shelf of 64 or 80.
        if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + width <= SIZE.x) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    return y + height <= SIZE.y ? &_shelves.emplace_back(Shelf{y, height, 0}) : nullptr;
}

void Atlas::Clear() {
    _entries.clear();
    _shelves.clear();
}

void Atlas::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](const auto& entry) {
        // A picture last used in frame 100 goes when the count reaches 161. Shared ones stay, as a
        // shelf cannot take back a single place.
        return entry.second.ownTexture && _frame - entry.second.lastFrame > FRAMES_KEPT;
    });
}
