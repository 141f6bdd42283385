/*
 * Adds up the displacements that several sources give one object and applies the sum to its pose
 * at rest, separately for position, rotation and scale.
 */
#include "engine/feedback/Displacement.h"

template <class T>
Vec3 Displacement::Channel<T>::Push(const Tracked& source, Vec3 amount, T current) {
    // Something else has moved the object since the last write, so where it stands now is the new
    // rest.
    if (written != current) rest = current;
    // A source's new push replaces its old one.
    std::erase_if(pushes,
                  [&](const auto& push) { return !push.first.IsAlive() || push.first == source.GetLifetime(); });
    pushes.emplace_back(source.GetLifetime(), amount);

    Vec3 sum{0};
    for (const auto& push : pushes) sum += push.second;
    return sum;
}

void Displacement::Shift(const Tracked& source, Vec3 offset) {
    const Vec3 sum = _position.Push(source, offset, Object()->LocalPosition());
    Object()->SetLocalPosition(_position.rest + sum);
    _position.written = Object()->LocalPosition();
}

void Displacement::Turn(const Tracked& source, Vec3 degrees) {
    const Vec3 sum = _rotation.Push(source, degrees, Object()->LocalRotation());
    Object()->SetLocalRotation(_rotation.rest * Euler(sum));
    _rotation.written = Object()->LocalRotation();
}

void Displacement::Stretch(const Tracked& source, Vec3 share) {
    const Vec3 sum = _scale.Push(source, share, Object()->LocalScale());
    // Shares of 0.1 and 0.2 give 1.3 times the rest.
    Object()->SetLocalScale(_scale.rest * (1.f + sum));
    _scale.written = Object()->LocalScale();
}
