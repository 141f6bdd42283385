// The row of section buttons along the bottom of the HUD, and the panel that rises above the open one.
// It only shows and asks: GameMarket does the buying.
#pragma once

#include "progression/market/GameMarket.h"
#include "ui/framework/Window.h"

class Button;
class GameMarketContent;
class GameMarketSection;
class RectTransform;
struct ConfFarm;

class GameMarketWindow : public ParameterlessWindow {
public:
    Event<EnumClickerType, GameMarketClickType, uint32_t, bool> OnClickBuyLevel;
    Event<EnumClickerType> OnSkillsReset;
    Event<bool> OnSectionShow;

    // Replaces the sections of an earlier market.
    void InitView(GameMarket* market, const std::vector<const ConfFarm*>& listFarms);
    void UpdateView();
    void CloseAllSections();
    // Opens that kind's section, or closes it when it is the open one.
    void OnSectionSelected(EnumClickerType type);
    SceneObject* GetLootFlyTarget(EnumClickerType type) const;

    int ZOrder() const override { return -6; }

private:
    struct Kind {
        EnumClickerType type;
        Ref<GameMarketSection> section;
        Ref<GameMarketContent> content;
    };

    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void OnHidden() override { CloseAllSections(); }

    Routine KeepFresh();
    void OnSectionBuyClicked(EnumClickerType type, GameMarketClickType clickType, uint32_t id, bool byReward);
    void CheckContentForBuyAvailable();
    void SyncButtonsShine();
    void UpdateProgressOpenProgress();

    Ref<RectTransform> _bannerOffset;
    Ref<SceneObject> _buttonsContainer, _contentsContainer;
    Template<GameMarketSection> _sectionPrefab;
    Template<GameMarketContent> _contentPrefab;
    Ref<Button> _closeButton;

    std::vector<Kind> _kinds;
};
