// The pictures that the canvas has rasterised, packed into one texture so that a frame needs few draw calls.
// A large picture gets a texture of its own, for as long as it is in use.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/gl/Texture.h"

struct Bitmap;

class Atlas {
public:
    // All that a picture's pixels depend on.
    using Key = std::array<int, 10>;

    // In texels. A clear border one texel wide lies around it.
    struct Region {
        const Texture* texture = nullptr;
        Vec2 topLeft{0};
        Vec2 size{0};
        Vec2 bearing{0};
    };

    const Region* Find(const Key& key);
    // Null when the shared texture is full; after Clear there is room.
    const Region* Add(const Key& key, const Bitmap& bitmap);
    void Clear();
    void EndFrame();

private:
    // The whole game, every window opened, fills less than half as much; each texel costs memory on a software GPU.
    static constexpr glm::ivec2 SIZE{2048, 1024};

    struct Entry {
        Region region;
        std::unique_ptr<Texture> ownTexture;
        int lastFrame = 0;
    };
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    Shelf* ShelfFor(int width, int height);

    Texture _shared{SIZE.x, SIZE.y, Texture::Format::Rgba};
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    int _frame = 0;
};
