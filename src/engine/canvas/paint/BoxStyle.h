// The shape and finish of a rounded box, in canvas units. Its colours are given when it is drawn, so one picture
// serves every colour.
#pragma once

struct Bitmap;
class Fields;

struct BoxStyle {
    float radius = 0;
    float outline = 0;
    // A darker lip along the bottom, which raises the face.
    float bevel = 0;
    // A darker lip along the top, which sinks it.
    float inset = 0;
    // 0 is matt, 1 a sweet wrapper.
    float gloss = 0;
    // How far a shadow shows below the box.
    float shadow = 0;
    // Rounds the top corners only, as on a tab.
    bool flatBottom = false;

    void Describe(Fields& fields);

    // In whole pixels, with a radius that a box of this size has room for.
    BoxStyle InPixels(float pixelsPerUnit, int width, int height) const;
    // The smallest box from which a larger one can be made by stretching its middle.
    int SmallestWidth() const;
    int SmallestHeight() const;

    // The channels are shares: red of the fill colour, green of the outline colour, blue of white, and what they
    // leave of alpha is the fill colour's shade. The shadow adds rows below `height`.
    Bitmap Rasterize(int width, int height) const;
};
