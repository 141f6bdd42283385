/*
 * One reference for the whole run names the field being edited, so focus is never on two at once.
 * Typing and Backspace build a changed copy of the text and hand it to SetText, which updates the
 * label before raising OnValueChanged. Show is called whenever text or focus changes here, as the
 * placeholder depends on both.
 */
#include "engine/canvas/controls/TextInput.h"

#include "engine/canvas/Label.h"
#include "engine/platform/RunScoped.h"
#include "engine/text/Utf8.h"

namespace {

struct TextFocus {
    Ref<TextInput> field;
};

}  // namespace

TextInput* TextInput::Focused() {
    return RunScoped<TextFocus>().field.Get();
}

void TextInput::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", _text)("maxLength", _maxLength)("label", _label)("placeholder", _placeholder)("caret", _caret);
}

void TextInput::Awake() {
    Control::Awake();
    // Typed markup is to appear as it was typed.
    _label->SetRichText(false);
    Show();
}

void TextInput::Update() {
    if (!_caret) return;
    // Lit for the first 0.6 of each second, and only in the focused field.
    const bool isLit = Focused() == this && std::fmod(Time::UnscaledNow(), 1.0) < 0.6;
    _caret->SetActive(isLit);
    if (isLit) _caret->SetLocalPosition({_label->TextBounds().max.x, 0, 0});
}

void TextInput::SetText(std::string text) {
    // Equal text raises no event, so Backspace in an empty field is silent.
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged(_text);
}

void TextInput::Type(std::string_view text) {
    std::string longer = _text;
    // Text beyond the limit is dropped, and control characters such as line breaks are skipped.
    // The limit holds for typing only; SetText takes any length.
    while (!text.empty() && Utf8::Length(longer) < _maxLength) {
        if (const char32_t character = Utf8::TakeFirst(text); character >= ' ') Utf8::Append(longer, character);
    }
    SetText(std::move(longer));
}

void TextInput::Press(Key key) {
    // Escape ends the edit just as Enter does and keeps the text.
    if (key == Key::Enter || key == Key::Escape) EndEdit();
    if (key != Key::Backspace) return;
    std::string shorter = _text;
    Utf8::RemoveLast(shorter);
    SetText(std::move(shorter));
}

void TextInput::EndEdit() {
    // Lets OnDisable call this on a field that is not being edited.
    if (Focused() != this) return;
    // Cleared first, so that Show can bring the placeholder back and listeners of OnEndEdit no
    // longer find this field focused.
    RunScoped<TextFocus>().field = {};
    Show();
    OnEndEdit(_text);
}

void TextInput::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    RunScoped<TextFocus>().field = this;
    Show();
}

void TextInput::Show() {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && Focused() != this);
}
