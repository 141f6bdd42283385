// What stands above a table of skills: the points left to spend, or the robots' power.
#pragma once

#include "ui/market/rows/GameMarketField.h"

class Button;
class Label;

// Gets its market through Init like a row, but has no visibility check and no purchase event.
class GameMarketSkillsHeader : public GameMarketTableElement {
public:
    // By default the first fill is just an update. An override that adds setup has to call
    // UpdateView itself, as the points header does.
    virtual void InitView(const ConfFarm& config) { UpdateView(config); }
    virtual void UpdateView(const ConfFarm& config) = 0;
};

class GameMarketDefaultSkillsHeader : public GameMarketSkillsHeader {
public:
    // Carries the kind whose points are to be reset; the header only reports the click and resets
    // nothing.
    Event<EnumClickerType> OnResetClick;

    void InitView(const ConfFarm& config) override;
    void UpdateView(const ConfFarm& config) override;

private:
    void Describe(Fields& fields) override;

    Ref<Label> _skillsText;
    Ref<Button> _resetButton;
};

class GameMarketRobotSkillsHeader : public GameMarketSkillsHeader {
public:
    void UpdateView(const ConfFarm& config) override;

private:
    void Describe(Fields& fields) override;

    Ref<Label> _text;
};
