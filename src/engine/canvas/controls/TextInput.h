// One line that the player types into, from a press on it until Enter or a press elsewhere.
#pragma once

#include <string>

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/input/Input.h"

class Label;

class TextInput : public Control {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    // The one being edited, if any.
    static TextInput* Focused();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void Type(std::string_view text);
    void Press(Key key);
    void EndEdit();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override { EndEdit(); }
    void OnPointerDown(const PointerEvent& event) override;
    void Show();

    std::string _text;
    int _maxLength = 120;
    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    // A child of the label.
    Ref<SceneObject> _caret;
};
