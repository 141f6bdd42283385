// The gauges that fill towards the helicopter's next salvo and the satellite's next sweep.
#pragma once

#include "ui/framework/Window.h"

class Helicopter;
class Image;
class RectTransform;
class SatelliteClicker;

// Its bar follows the helicopter.
class HelicopterWindow : public ParameterWindow<Helicopter*> {
public:
    int ZOrder() const override { return 1; }

private:
    void Describe(Fields& fields) override;
    void OnShow(Helicopter* helicopter) override;
    void LateUpdate() override;

    Ref<RectTransform> _progressBar;
    Ref<Image> _progressBarFiller;
    Ref<Helicopter> _helicopter;
};

class SatelliteWindow : public ParameterWindow<SatelliteClicker*> {
private:
    void Describe(Fields& fields) override;
    void OnShow(SatelliteClicker* satellite) override;
    void Update() override;

    Ref<Image> _filler;
    Ref<SatelliteClicker> _satellite;
};
