// One upgrade row outside the market, which keeps itself current by asking its owner's callbacks every frame.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class GameMarketFieldView;

// UpdateView calls GetLevel, GetPrice, GetInfo and HasMoney in every frame, so these must be set,
// as an empty std::function throws when called, and they should be cheap.
struct ViewData {
    std::function<uint32_t()> GetLevel;
    // Of the next level.
    std::function<float()> GetPrice;
    std::function<std::string(uint32_t level)> GetDescription;
    // Given the current level, as returned by GetLevel.
    std::function<std::string(uint32_t level)> GetInfo;
    std::function<bool(float price)> HasMoney;
};

struct FieldData {
    uint32_t ID = 0;
    // Terms.
    std::string Name;
    std::string Description;
    std::string ShopIconPath;
    ViewData Data;
};

class UpgradeField : public Component {
public:
    using ClickCallback = std::function<void(UpgradeField* field, bool byReward)>;

    void InitView(FieldData data);
    // Draws the data that it is given without storing it, so after InitView the next Update draws
    // the stored data over it.
    void UpdateView(const ViewData& data);
    void SetClickCallback(ClickCallback callback) { _clickCallback = std::move(callback); }

    // Call this and ID only after InitView: before it the optional holds nothing to read. The
    // price is asked afresh at each call.
    float Price() const { return _fieldData->Data.GetPrice(); }
    uint32_t ID() const { return _fieldData->ID; }

private:
    void Describe(Fields& fields) override;
    void Update() override;

    Ref<GameMarketFieldView> _view;
    ClickCallback _clickCallback;
    // Empty until InitView, which is how Update knows that there is something to show.
    std::optional<FieldData> _fieldData;
};
