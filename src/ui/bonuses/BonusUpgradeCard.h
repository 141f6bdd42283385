// One bonus in the card window: it takes cards until its level is full, and then sells the next level for coins.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class PlayerBonus;

class BonusUpgradeCard : public Component {
public:
    // A card was put in, or a level bought.
    Event<> OnUpgraded;

    void Init(PlayerBonus* bonus);
    void UpdateView();

private:
    void Describe(Fields& fields) override;
    void SetDefaultView();
    void OnUpgradePoints();
    void OnUpgrade();

    Ref<Label> _title;
    Ref<Label> _level;
    Ref<Label> _description;
    Ref<Image> _icon;
    Ref<Label> _damageHeader;
    Ref<Label> _damageText;
    Ref<SceneObject> _progressBar;
    Ref<Label> _progressFillerText;
    Ref<Image> _progressFiller;
    Ref<Button> _upgradePointsButton;
    Ref<Button> _upgradeButton;
    Ref<Label> _upgradePrice;
    Ref<SceneObject> _maxLevel;
    Ref<SceneObject> _disabledBackground;
    Ref<PlayerBonus> _bonus;
};
