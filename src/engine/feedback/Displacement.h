// Keeps an object's rest placement while feedback steps push it about, so that any number of them can overlap and it
// still ends where it began. What other code sets meanwhile becomes the new rest.
#pragma once

#include "engine/scene/Component.h"

class Displacement : public Component {
public:
    // Each replaces that source's earlier push; zero withdraws it.
    void Shift(const Tracked& source, Vec3 offset);
    void Turn(const Tracked& source, Vec3 degrees);
    // As a share of the rest scale.
    void Stretch(const Tracked& source, Vec3 share);

private:
    template <class T>
    struct Channel {
        // Returns the sum of all pushes.
        Vec3 Push(const Tracked& source, Vec3 amount, T current);

        std::vector<std::pair<Lifetime, Vec3>> pushes;
        T rest{};
        std::optional<T> written;
    };

    Channel<Vec3> _position;
    Channel<Quat> _rotation;
    Channel<Vec3> _scale;
};
