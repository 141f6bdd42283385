// Takes the camera to the city and back to the battle.
#pragma once

#include "ui/framework/Window.h"

class ChangeLocationWindow : public ParameterlessWindow {
public:
    enum class EnumCurrentLocation { MAIN, HOUSES };

    EnumCurrentLocation CurrentLocation() const { return _currentLocation; }
    void SetLocation(EnumCurrentLocation location, bool needCloseExtraUI);

private:
    EnumCurrentLocation _currentLocation = EnumCurrentLocation::MAIN;
};
