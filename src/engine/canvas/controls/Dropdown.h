// A button that shows the chosen one of several options, and unfolds the list of them when clicked.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Button.h"

class Label;

class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Raises OnValueChanged when that is a change.
    void SetValue(int index);

private:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Clicked() override;
    void Fold();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    // The template of the unfolded list: a canvas with a button "Cover" over the screen and a "List" of one "Item".
    Template<> _list;
    Ref<SceneObject> _unfolded;
};
