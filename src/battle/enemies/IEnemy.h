// What a death zone can kill.
#pragma once

class IEnemy {
public:
    virtual void Kill() = 0;

protected:
    ~IEnemy() = default;
};
