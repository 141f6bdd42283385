// A value over time, shaped by a designer. As a field it is written in one of three ways:
//
//     OutBack                                   an ease, from (0, 0) to (1, 1)
//     [[0, 0], [0.2, 1], [1, 0]]                keys of time and value, joined smoothly and without overshoot
//     [[0, 0], [0.2, 1, OutQuad], [1, 0]]       a key can name the ease that leads to it
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/Ease.h"

class Data;

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Unset;  // Unset joins smoothly
    };

    Curve(Ease ease = Ease::Linear);
    // Times must rise.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    static Curve FromData(const Data& data);

    // Level before the first key and after the last.
    float Evaluate(float time) const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Key> _keys;
};
