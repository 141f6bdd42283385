// A component that the 3D renderer draws while it is switched on.
#pragma once

#include "engine/scene/Component.h"

class DrawList;

class Visual : public Component {
public:
    virtual void AddTo(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
