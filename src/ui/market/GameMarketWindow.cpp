/*
 * Pairs a section button with a panel for each unit kind and keeps at most one panel open. Presses
 * on a section and on a panel's own close button both end in OnSectionSelected, which works as a
 * toggle. Purchases are passed out through OnClickBuyLevel and followed by a refresh. Apart from
 * that, KeepFresh repeats the refresh on a timer, since coins and grades change without any press
 * here.
 */
#include "ui/market/GameMarketWindow.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnits.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "ui/market/GameMarketContent.h"
#include "ui/market/GameMarketSection.h"

void GameMarketWindow::Describe(Fields& fields) {
    fields("aboveBanner", _bannerOffset)("buttons", _buttonsContainer)("contents", _contentsContainer);
    fields("section", _sectionPrefab)("content", _contentPrefab)("closeButton", _closeButton);
}

void GameMarketWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &GameMarketWindow::CloseAllSections);
}

void GameMarketWindow::InitView(GameMarket* market, const std::vector<const ConfFarm*>& listFarms) {
    // The list is emptied before the old objects are destroyed, so _kinds never refers to them. On
    // the first call there is nothing to remove.
    for (const Kind& old : std::exchange(_kinds, {})) {
        old.section->Object()->Destroy();
        old.content->Object()->Destroy();
    }
    for (const ConfFarm* config : listFarms) {
        const auto [type, section, content] =
            _kinds.emplace_back(Kind{config->type, Assets::Create(_sectionPrefab, _buttonsContainer),
                                     Assets::Create(_contentPrefab, _contentsContainer)});
        content->Object()->SetName(std::string(EnumName(type)));
        content->OnBuyClicked.Connect(this, &GameMarketWindow::OnSectionBuyClicked);
        content->OnSkillsReset.Connect(this, [this](EnumClickerType kind) { OnSkillsReset(kind); });
        // The event carries the kind of the open panel, and selecting an open kind closes it.
        content->OnCloseClick.Connect(this, &GameMarketWindow::OnSectionSelected);
        content->Init(market, *config);
        // Init leaves the panel's first table chosen, and hiding the panel afterwards keeps that
        // choice for its first opening. No OnSectionShow is sent for this.
        content->Hide();

        section->Object()->SetName(std::string(EnumName(type)));
        section->Init(*config);
        section->OnSelected.Connect(this, &GameMarketWindow::OnSectionSelected);
        section->Hide();
    }
}

void GameMarketWindow::OnShowed() {
    constexpr float BANNER_HEIGHT = 250;
    RectTransformExtensions::Bottom(_bannerOffset, BANNER_HEIGHT);
    StartRoutine(KeepFresh());
}

Routine GameMarketWindow::KeepFresh() {
    for (;;) {
        // Locks and savings are right as soon as the window shows, while the first check for
        // purchases comes 0.6 seconds later. From then on all three updates run together once per
        // pause.
        UpdateProgressOpenProgress();
        co_await Seconds(0.6);
        UpdateView();
        CheckContentForBuyAvailable();
    }
}

void GameMarketWindow::OnSectionSelected(EnumClickerType type) {
    bool opened = false;
    for (const Kind& kind : _kinds) {
        // With SIMPLE open, selecting PANZER hides the first, shows the second and reports true.
        // Selecting PANZER again fails the second test, so it is hidden too and the report is
        // false.
        if (kind.type == type && !kind.content->IsShowed()) {
            kind.content->Show();
            kind.section->Show();
            opened = true;
        } else {
            kind.content->Hide();
            kind.section->Hide();
        }
    }
    OnSectionShow(opened);
    _closeButton->Object()->SetActive(opened);
}

void GameMarketWindow::CloseAllSections() {
    for (const Kind& kind : _kinds) {
        kind.content->Hide();
        kind.section->Hide();
    }
    // Sent even when no section was open, so listeners must accept a repeated false. Hiding the
    // window comes through here as well.
    OnSectionShow(false);
    _closeButton->Object()->SetActive(false);
}

void GameMarketWindow::OnSectionBuyClicked(EnumClickerType type, GameMarketClickType clickType, uint32_t id,
                                           bool byReward) {
    // The request goes out before the refresh, so what a listener changes during the call is seen
    // at once and not at the next timed pass.
    OnClickBuyLevel(type, clickType, id, byReward);
    UpdateView();
    CheckContentForBuyAvailable();
}

void GameMarketWindow::UpdateView() {
    // The sections still work with the availability from the previous check here, as the new one
    // reaches them in CheckContentForBuyAvailable.
    for (const Kind& kind : _kinds) kind.section->UpdateView();
    for (const Kind& kind : _kinds) kind.content->UpdateView();
}

void GameMarketWindow::CheckContentForBuyAvailable() {
    // Has to follow UpdateView, because each panel answers with the result stored there. When one
    // button starts to shine, all the shining ones are restarted so that they run in step.
    for (const Kind& kind : _kinds)
        if (kind.section->SetUpgradeAvailability(kind.content->IsBuyAvailable())) SyncButtonsShine();
}

void GameMarketWindow::SyncButtonsShine() {
    for (const Kind& kind : _kinds) kind.section->ResetShine();
}

void GameMarketWindow::UpdateProgressOpenProgress() {
    for (const Kind& kind : _kinds) kind.section->UpdateOpenProgress();
}

SceneObject* GameMarketWindow::GetLootFlyTarget(EnumClickerType type) const {
    const auto kind = std::ranges::find(_kinds, type, &Kind::type);
    // A kind that was not in the list given to InitView is an error for the caller, not a null
    // target.
    if (kind == _kinds.end()) throw std::out_of_range(fmt::format("The market has no section for {}", EnumName(type)));
    return kind->section->LootFlyTarget();
}
