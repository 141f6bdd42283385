// Makes the dropdown on its object the choice of the game's language.
#pragma once

#include "engine/scene/Component.h"

class Dropdown;
class Label;

class ChangeLanguage : public Component {
private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnValueChanged(int index);

    Ref<Label> _activeItemText;
    Ref<Dropdown> _dropdown;
};
