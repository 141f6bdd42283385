// Decides when an interstitial, the ad break before it and the cross-promotion come up by themselves.
#pragma once

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/remote/IRemoteListener.h"

class Window;

class AdsTimer : public Component, public IRemoteListener {
public:
    static constexpr float DEFAULT_TIMER_INTERVAL = 60;
    static constexpr char PLACEMENT[] = "timer";

    std::vector<std::string> RemoteKeys() const override;
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

    // Starts the wait for the next interstitial over.
    void Reset() { _interstitialTimer.Reset(); }

private:
    enum class AdBreak { NONE, BUTTON, GIFT };

    void Awake() override;
    void Update() override;
    bool IsTooEarly() const;
    void SetAdBreakType(int64_t type);
    void TryShowInterAfterCloseWindow(Window* closed);
    void BeginBreak();
    void ShowInterstitial();
    Routine ShowAdBreakWindow(AdBreak type);
    Routine InterWaitingRoutine();
    Routine ShowCrossPromo();

    Timer _interstitialTimer{DEFAULT_TIMER_INTERVAL};
    Timer _crossPromoTimer{DEFAULT_TIMER_INTERVAL};
    RoutineHandle _crossPromoRoutine;
    // Since the player's first entry.
    double _timeBeforeFirstInter = DEFAULT_TIMER_INTERVAL;
    float _crossPromoDuration = 30;
    AdBreak _adBreakType = AdBreak::NONE;
    bool _needWaitingBeforeInter = true;
    bool _needWaitingForCloseAnyWindow = false;
    bool _crossPromoEnabled = false;
    bool _tryingOpenWindow = false;
};
