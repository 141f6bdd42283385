// The lab's screen: the next level of each research, of which one can run at a time.
#pragma once

#include "progression/lab/Lab.h"
#include "ui/framework/Window.h"

class Button;
class GameMarketFieldView;
class Label;

class UILabResearchElement : public Component {
public:
    // When the running research ends.
    DateTime UnlockTime;

    const ResearchItem& GetResearchItem() const { return _researchItem; }
    void SetResearchItem(ResearchItem item);
    // Some research is running; and it is this one.
    void SetIsBlocked(bool isBlocked);
    void SetIsResearched(bool isResearched);

    void SetCallback(const std::function<void()>& callback);
    void RefreshPriceButtonInteractable();

private:
    void Describe(Fields& fields) override;
    void Update() override;

    Ref<GameMarketFieldView> _fieldView;
    Ref<Label> _time;

    ResearchItem _researchItem;
    bool _isBlocked = false;
    bool _isResearched = false;
};

class UILabSection : public Component {
public:
    void Init(Lab& lab);
    void RefreshCurrency();
    void RefreshItems();

private:
    void Describe(Fields& fields) override;
    void OnPressStartResearchHandler(ResearchItem item);

    Ref<Label> _currencyAmountText;
    Ref<SceneObject> _researchContainer;
    Template<UILabResearchElement> _researchElementTpl;

    Lab* _lab = nullptr;
    std::vector<Ref<UILabResearchElement>> _elements;
};

class LabWindow : public ParameterlessWindow {
private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void Update() override;

    Ref<UILabSection> _labSection;
    Ref<Button> _closeButton;
};
