/*
 * Refills the dropdown each time that the object is enabled, and passes the player's choice on to
 * Localization. The dropdown's options are the language names themselves, so an index into them is
 * enough to find the language.
 */
#include "ui/widgets/settings/ChangeLanguage.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Dropdown.h"

void ChangeLanguage::Describe(Fields& fields) {
    fields("activeItemText", _activeItemText);
}

void ChangeLanguage::OnEnable() {
    _dropdown = GetComponent<Dropdown>();
    if (!_dropdown) return;
    const std::vector<std::string> languages = Localization::Languages();
    const std::string current = Localization::CurrentLanguage();
    // Disconnected while the list is filled, so that setting the options and value is not taken
    // for a choice, and so that enabling the object again does not connect a second time.
    _dropdown->OnValueChanged.Disconnect(this);
    _dropdown->SetOptions(languages);
    _dropdown->SetValue(static_cast<int>(std::ranges::find(languages, current) - languages.begin()));
    _dropdown->OnValueChanged.Connect(this, &ChangeLanguage::OnValueChanged);
    _activeItemText->SetText(current);
}

void ChangeLanguage::OnValueChanged(int index) {
    if (index < 0) return _dropdown->SetValue(0);
    Localization::SetCurrentLanguage(_dropdown->Options().at(index));
    // Reads the language back from Localization, so the label shows what is in force there.
    _activeItemText->SetText(Localization::CurrentLanguage());
}
