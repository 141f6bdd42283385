// The two ways of raising a tank's tier: by merging it with an equal, or by paying chips.
#pragma once

#include "battle/hangar/HangarBase.h"

class HangarWithUpgradeWindow;
class TankTierViewWindow;

class HangarWithMerge : public HangarBase {
    void OnOpen() override;
    void OnClose() override;
    void OnPointAddedTank(HangarPoint& point) override;
    void OnModelStartDragging(HangarContent* content);
    void OnModelEndDragging(HangarContent* content);
    void OnShowedAds();
    void Merge(HangarContent* first, HangarContent* second);
    void SetDefaultStateForModels();

    Ref<TankTierViewWindow> _tierViewWindow;
    Ref<HangarContent> _draggingModel;
};

class HangarWithUpgrade : public HangarBase {
    void OnOpen() override;
    void OnClose() override;
    void OnPointAddedTank(HangarPoint& point) override;
    void OnViewUpgradeClicked(HangarPoint& point);

    Ref<HangarWithUpgradeWindow> _window;
};
