// The bases of what stands in a market table.
#pragma once

#include "engine/scene/Component.h"
#include "progression/market/GameMarket.h"

class GameMarketFieldView;
struct ConfFarm;

class GameMarketTableElement : public Component {
public:
    void Init(GameMarket* market);
    void SetYPosition(float y);
    float GetHeight();

protected:
    virtual void OnInit() {}

    Ref<GameMarket> Market;
};

// A row, which sells something or leads somewhere.
class GameMarketField : public GameMarketTableElement {
public:
    Event<GameMarketClickType, uint32_t, bool> OnBuyUpgrade;

    virtual bool IsNeedShow(const ConfFarm& /*clickerConfig*/) const { return true; }
    virtual void UpdateView(const ConfFarm& /*clickerConfig*/) {}
    virtual void UpdateBuyAvailableInfo(const ConfFarm& /*clickerConfig*/) {}
    bool IsBuyAvailable() const { return _isBuyAvailable; }

    // Each answers whether that changed anything.
    bool Show() { return SetShown(true); }
    bool Hide() { return SetShown(false); }
    bool SetShown(bool shown);

    GameMarketFieldView* View() const { return _view; }

protected:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<GameMarketFieldView> _view;
    bool _isBuyAvailable = false;
};
