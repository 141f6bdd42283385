// What both kinds of hangar do: take the camera there and back, lay out the tanks, and sell their next level.
#pragma once

#include "battle/hangar/HangarView.h"

class TankClickerGroup;
class TankMergeTotalDamageWindow;

class HangarBase : public Tracked {
public:
    void SetView(HangarView* view);
    bool IsOpen() const { return _isOpen; }
    void Open();
    void Close();

protected:
    // Once the camera has all but arrived.
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
    virtual void OnPointAddedTank(HangarPoint& point) = 0;

    static void IncTier(HangarContent* content);
    void Remove(HangarContent* content);
    void SaveTanksState() const;
    void OnGroupChangeStats() const;
    // Onto a free slot that is near, or else back onto its own.
    void ChangeTargetPositionForModel(HangarContent* content);

    Ref<HangarView> _view;

private:
    static Routine ShowWindows(Ref<HangarBase> hangar);
    void TakeGroup();
    float DamagePerSecond() const;
    void OnClickUpgrade(bool byReward);

    Ref<TankClickerGroup> _tankGroup;
    Ref<TankMergeTotalDamageWindow> _mergeTotalDamage;
    RoutineHandle _opening;
    float _lastScreenY = 0.5f;
    bool _isOpen = false;
};
