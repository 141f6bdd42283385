// What each kind of unit deals in a second, and the whole army.
#pragma once

#include "ui/framework/Window.h"

// Naming the underlying type lets the enum be passed by value without its full definition; it has
// to match the one given there.
enum class EnumClickerType : int32_t;
class Button;
class Image;
class Label;
class Player;

// One row.
class ClickInfo : public Component {
public:
    void Init(EnumClickerType clickerType, float clickerPower);

private:
    void Describe(Fields& fields) override;

    Ref<Image> _icon;
    Ref<Label> _clicker;
    Ref<Label> _value;
};

class StatsWindow : public ParameterWindow<Player*> {
public:
    int ZOrder() const override { return -7; }
    // Uses the current global player, whoever the last showing was for.
    void ShowAgain() override;

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow(Player* player) override;
    void OnHidden() override;

    Ref<Button> _closeButton;
    Template<ClickInfo> _clickInfo;
    // Parent of the cloned rows. Hiding destroys all its children, so nothing permanent belongs
    // under it.
    Ref<SceneObject> _armyStats;
    Ref<Label> _totalDamage;
};
