/*
 * Lists the researches with their next level, price and duration, and starts one when the player
 * can pay for it. Each showing of the window calls UILabSection::Init, which rebuilds the rows and
 * subscribes to the end of research. A press checks that the lab is idle, spends the tokens,
 * starts the research and refreshes the rows, which then all become blocked. The row under
 * research counts down to UnlockTime in its own Update.
 */
#include "ui/city/LabWindow.h"

#include "battle/skills/SkillsSystem.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "core/time/NetTime.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/Input.h"
#include "engine/math/Saturate.h"
#include "engine/text/Localization.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/market/rows/GameMarketFieldView.h"

namespace {
std::string MinutesAndSeconds(TimeSpan span) {
    // Minutes are not folded into hours: 65 seconds give 1:05 and 3725 give 62:05.
    const auto seconds = Saturate<uint64_t>(span.TotalSeconds());
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}
}  // namespace

void UILabResearchElement::Describe(Fields& fields) {
    fields("view", _fieldView)("time", _time);
}

void UILabResearchElement::SetResearchItem(ResearchItem item) {
    // Stored first, because the refresh at the end reads the price from this field.
    _researchItem = item;
    const ConfPrice price = item.GetResearchPrice();
    const ConfSkill& skill = LabExtensions::GetSkillConf(item.Config());
    _fieldView->SetUpgradeText(skill.title, true);
    _fieldView->SetUpgradeDescription(skill.description, true);
    _fieldView->SetUpgradeIcon(skill.iconPath);
    _fieldView->SetLevelValue(item.Level());
    _fieldView->SetUpgradeInfo(SkillsSystem::GetSkillInfo(skill, item.Level()));
    _fieldView->SetUpgradeCost(std::to_string(price.amount));
    _fieldView->SetUpgradeCostIcon(ConfigExtensions::GetConsumable(price).icon);
    _time->SetText(MinutesAndSeconds(item.GetResearchPeriod()));
    RefreshPriceButtonInteractable();
}

void UILabResearchElement::SetIsBlocked(bool isBlocked) {
    _isBlocked = isBlocked;
    RefreshPriceButtonInteractable();
}

void UILabResearchElement::SetIsResearched(bool isResearched) {
    _isResearched = isResearched;
    // Only clearing is done here; while the research runs, Update writes the message every frame.
    if (!isResearched) _fieldView->SetDisabledMessage("");
}

void UILabResearchElement::SetCallback(const std::function<void()>& callback) {
    _fieldView->SetUpButtons(callback);
}

void UILabResearchElement::RefreshPriceButtonInteractable() {
    // Blocking comes before the price: a row stays disabled during a research even if the player
    // has enough tokens.
    if (_isBlocked) return _fieldView->SetDisabled();
    const ConfPrice price = _researchItem.GetResearchPrice();
    const EnumConsumable currency = ConfigExtensions::GetConsumable(price).type;
    _fieldView->SetAffordable(Save::Inventory().GetConsumableItemAmount(currency) >= price.amount);
}

void UILabResearchElement::Update() {
    // Both flags are needed: the other rows are blocked too, but only the one under research shows
    // the time left.
    if (!_isBlocked || !_isResearched) return;
    _fieldView->SetDisabledMessage(fmt::format("{}: {}", Localization::Translate("labResearchingTitle"),
                                               MinutesAndSeconds(UnlockTime - NetTime::Time())));
}

void UILabSection::Describe(Fields& fields) {
    fields("currency", _currencyAmountText)("container", _researchContainer)("row", _researchElementTpl);
}

void UILabSection::Init(Lab& lab) {
    _lab = &lab;
    for (UILabResearchElement* row : std::exchange(_elements, {})) row->Object()->Destroy();
    for (const ResearchItem& item : lab.ResearchItems()) {
        UILabResearchElement* row = Assets::Create(_researchElementTpl, _researchContainer);
        row->Object()->SetName(std::string(EnumName(item.Config().type)));
        // The item is read from the row at the moment of the press. RefreshItems replaces it after
        // each research, so a copy captured here would go on offering the old level.
        row->SetCallback([this, row] { OnPressStartResearchHandler(row->GetResearchItem()); });
        _elements.push_back(row);
    }

    const auto refresh = [this] {
        RefreshCurrency();
        RefreshItems();
    };
    refresh();
    // Init runs at every showing, so the old subscription is dropped first. Without this, three
    // showings would leave three refreshes for each research that ends.
    lab.OnResearchEnded.Disconnect(this);
    lab.OnResearchEnded.Connect(this, refresh);
}

void UILabSection::RefreshCurrency() {
    _currencyAmountText->SetText(
        std::to_string(Save::Inventory().GetConsumableItemAmount(EnumConsumable::RESEARCH_TOKEN)));
}

void UILabSection::RefreshItems() {
    // Rows and research items are matched by index, so the lab's list must keep its order and must
    // not shrink between calls to Init.
    for (size_t i = 0; i < _elements.size(); ++i) {
        const EnumSkillType type = _lab->ResearchItems()[i].Config().type;
        UILabResearchElement& row = *_elements[i];
        // The list's item only supplies the type; the row shows and sells whatever FindNextUpgrade
        // returns for it.
        row.SetResearchItem(_lab->FindNextUpgrade(type));
        row.SetIsBlocked(_lab->HasResearch());
        // The first condition guards the second: the researched item is asked for only while there
        // is one.
        row.SetIsResearched(_lab->HasResearch() && _lab->ResearchedItem().Config().type == type);
        row.UnlockTime = _lab->GetResearchEndTime();
    }
}

void UILabSection::OnPressStartResearchHandler(ResearchItem item) {
    // This check stands before the spending, so no tokens are taken while another research is
    // running.
    if (_lab->HasResearch()) return;
    if (Save::Inventory().TrySpend(EnumConsumable::RESEARCH_TOKEN, item.GetResearchPrice().amount)) {
        _lab->StartResearch(item);
        RefreshItems();
    }
    // The balance is redrawn whether or not the payment went through.
    RefreshCurrency();
}

void LabWindow::Describe(Fields& fields) {
    fields("section", _labSection)("closeButton", _closeButton);
}

void LabWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &LabWindow::Close);
}

void LabWindow::OnShowed() {
    _labSection->Init(Save::Lab());
}

void LabWindow::Update() {
    if (GAME_IS_DEV && Input::WasKeyPressed(Key{'e'}))
        Save::Inventory().AddConsumableItem(EnumConsumable::RESEARCH_TOKEN, 1);
}
