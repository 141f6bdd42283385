/*
 * Evaluates a curve through keys sorted by time. A segment follows the ease named by the key at
 * its end, or without one a cubic whose slopes come from the neighboring keys.
 */
#include "engine/tween/Curve.h"

#include "engine/resources/Data.h"

// Unset is replaced here, because on a key it would select the smooth cubic.
Curve::Curve(Ease ease) : _keys{{0, 0}, {1, 1, ease == Ease::Unset ? Ease::OutQuad : ease}} {}

Curve Curve::FromData(const Data& data) {
    if (data.IsScalar()) return data.As<Ease>();

    Curve curve;
    curve._keys.clear();
    for (const Data& item : data.Items()) {
        const std::vector<Data>& parts = item.Items();
        if (parts.size() != 2 && parts.size() != 3) item.Fail("a key is [time, value] or [time, value, ease]");
        const Key key{parts[0].As<float>(), parts[1].As<float>(),
                      parts.size() == 3 ? parts[2].As<Ease>() : Ease::Unset};
        // Equal times are refused too, since Evaluate and SlopeAt divide by the difference.
        if (!curve._keys.empty() && key.time <= curve._keys.back().time) item.Fail("the times of a curve must rise");
        curve._keys.push_back(key);
    }
    if (curve._keys.empty()) data.Fail("a curve needs a key");
    return curve;
}

float Curve::Evaluate(float time) const {
    // Finds the first key later than the time, so a time exactly on a key belongs to the segment
    // that starts there.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin();
    if (next == 0) return _keys.front().value;
    if (next == _keys.size()) return _keys.back().value;

    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (to.ease != Ease::Unset) return from.value + (to.value - from.value) * Eased(to.ease, t);

    // A cubic Hermite segment.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
}

// The slope in value per unit of time, shared by both segments that meet at the key, which makes
// them join smoothly. An end key takes the slope of its one segment.
float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [this](size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    if (key == 0) return slopeAfter(0);
    const float before = slopeAfter(key - 1);
    if (key + 1 == _keys.size()) return before;
    // Level at a peak, else the harmonic mean: the curve then stays between its keys.
    const float after = slopeAfter(key);
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
