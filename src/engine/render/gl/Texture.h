// A two-dimensional GL texture, filtered linearly and clamped at its edges.
#pragma once

class Texture {
public:
    enum class Format { Rgba, Red, Depth };

    // `pixels` are tightly packed rows; without them the content is undefined. A depth texture is read by comparison.
    Texture(int width, int height, Format format, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Upload(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0) const;

    unsigned Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    unsigned _id = 0;
    int _width;
    int _height;
    Format _format;
};
