// The strip of the current location's bosses: the beaten ones, the one being fought, and those to come.
#pragma once

#include "foundation/records/Enums.h"
#include "ui/framework/Window.h"

class Image;
class Label;
class RectTransform;

// One boss in the strip. Its status decides its size, its mark and whether its health bar shows;
// the background is set separately, through ChangeBackground.
class EnvironmentProgressionItem : public Component {
public:
    enum class EnumProgressionItemStatus { COMPLETED, CURRENT, NEXT };
    enum class EnumProgressionItemView { DEFAULT, CURRENT };

    void Init(EnumBoss boss, EnumProgressionItemStatus status);
    void ChangeStatus(EnumProgressionItemStatus status);
    void ChangeBackground(EnumProgressionItemView view);
    void BossIsDeath();

    EnumBoss ObservableBoss() const { return _boss; }
    EnumProgressionItemStatus Status() const { return _status; }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void UpdateIcon();

    Ref<SceneObject> _defaultBack, _currentBack, _completeMark;
    Ref<Image> _bossImage, _healthBarFiller;
    Ref<RectTransform> _healthBar;
    Vec2 _activeSize{}, _disableSize{};

    // The bar's full size, read in Awake.
    Vec2 _healthBarDefaultSizeDelta{};
    EnumBoss _boss = EnumBoss::UNKNOWN;
    // Starts as NEXT, so an Init with CURRENT counts as a change and the health bar grows in.
    EnumProgressionItemStatus _status = EnumProgressionItemStatus::NEXT;
};

class EnvironmentProgressionWindow : public ParameterlessWindow {
public:
    const std::vector<Ref<EnvironmentProgressionItem>>& Items() const { return _items; }

private:
    void Describe(Fields& fields) override;
    void OnShowed() override;

    // Draws the current location's bosses, and follows that location from now on.
    void UpdateContent();
    void Fill(const std::vector<EnumBoss>& targets);
    // Makes the given boss's item CURRENT and turns the one that was CURRENT into COMPLETED,
    // without rebuilding the row.
    void UpdateProgress(EnumBoss boss);
    void OnBossEmptyHp();
    void UpdateItemsBackground();
    void FillProgression();
    void UpdateCounter();
    int Count(EnvironmentProgressionItem::EnumProgressionItemStatus status) const;

    Ref<SceneObject> _content;
    Ref<Label> _counter;
    Ref<Image> _progressionFill;
    Template<EnvironmentProgressionItem> _itemPrefab;
    float _spacing = 0;

    // In the order of the location's boss list. Fill replaces them all.
    std::vector<Ref<EnvironmentProgressionItem>> _items;
    // Kept apart because they are renewed at different times: _onChanger on each showing,
    // _onLocation on each redraw, which a change of location also brings about.
    Subscriptions _onChanger, _onLocation;
};
