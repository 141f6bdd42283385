// The rows that appear once a kind is full, and lead to where its units are merged.
#pragma once

#include "ui/market/rows/GameMarketField.h"

class Button;
class Label;

class MergeInfoField : public GameMarketField {
public:
    virtual void OpenMergeHouse() = 0;

protected:
    void ShowOwnership(bool isOwned, std::string_view ownedTerm, std::string_view missingTerm);

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _mergeHouseButton;
    Ref<Label> _buttonText;
};

class GameMarketMergeInfoField : public MergeInfoField {
public:
    bool IsNeedShow(const ConfFarm&) const override;
    void OpenMergeHouse() override;

private:
    void Update() override;
};

class GameMarketTankMergeInfoField : public MergeInfoField {
public:
    bool IsNeedShow(const ConfFarm&) const override;
    void OpenMergeHouse() override;

private:
    void Update() override;
};
