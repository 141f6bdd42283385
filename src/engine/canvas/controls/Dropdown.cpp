/*
 * Each click clones a new list from the template and fills it with one item for each option.
 * Choosing an item, pressing the cover, replacing the options and disabling all remove it through
 * Fold. SetValue keeps the index, the caption and the event in step.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Label.h"

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("options", _options)("value", _value)("caption", _caption)("list", _list);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Fold();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    Fold();
    // Fits the old index to the new options: 4 becomes 2 when three are left, and raises the
    // event. An unchanged index still refreshes the caption.
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    const int last = static_cast<int>(_options.size()) - 1;
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; the index is then 0.
    const int before = std::exchange(_value, std::clamp(index, 0, std::max(last, 0)));
    if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
    if (_value != before) OnValueChanged(_value);
}

void Dropdown::Clicked() {
    Fold();
    _unfolded = _list->Clone(Object());
    _unfolded->Find("Cover")->GetComponent<Button>()->OnClick.Connect(this, [this] { Fold(); });

    SceneObject& list = *_unfolded->Find("List");
    SceneObject& pattern = *list.Find("Item");
    for (int i = 0; i < std::ssize(_options); ++i) {
        SceneObject* item = pattern.Clone(&list);
        item->SetName(_options[i]);
        item->GetComponentInChildren<Label>()->SetText(_options[i]);
        item->GetComponent<Button>()->OnClick.Connect(this, [this, i] {
            Fold();
            SetValue(i);
        });
    }
    // Hidden only after the loop, so that the items are cloned from an active pattern.
    pattern.SetActive(false);
    Button::Clicked();
}

void Dropdown::Fold() {
    if (_unfolded) _unfolded->Destroy();
    _unfolded = {};
}
