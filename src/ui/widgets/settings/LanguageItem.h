// An entry of the language list, whose text stays as it is whatever the language.
#pragma once

#include "engine/canvas/Label.h"

class LanguageItem : public Component {
public:
    const std::string& Term() const { return _term; }
    void SetTextFromTerm(std::string term) { _text->SetText(std::move(term)); }

private:
    void Describe(Fields& fields) override { fields("text", _text); }

    void Start() override {
        _term = _text->Text();
        SetTextFromTerm(_term);
    }

    Ref<Label> _text;
    std::string _term;
};
