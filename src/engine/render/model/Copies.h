// Where the parts of a model stand. One written part may appear many times, and the names of the joints in each copy
// tell the copies apart.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

class Data;

// One place where a part of a model appears.
struct Copy {
    Mat4 placement{1};
    // What the names of the joints in it end with: "2" and "L" in "Leg2L".
    std::string number;
    std::string side;
};

// Every copy that a part's `at`, `rot`, `scale`, `mirror`, `ring`, `scatter` and `repeat` make within `parent`.
std::vector<Copy> CopiesOf(const Data& part, const Copy& parent);
