/*
 * Connects the boss to the screen in both directions: its health and damage go out to a bar and to
 * flying numbers, and touches come in as an event carrying the current target. The health window
 * polls two functions handed to it, while the damage numbers and the tutorial hint listen to the
 * target's OnApplyFarm. Those two must disconnect from a target themselves when they are done with
 * it.
 */
#include "ui/hud/TargetWindows.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/CanvasExtensions.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/FarmIndicator.h"
#include "ui/widgets/anchored/AnchoredWidgets.h"
#include "ui/widgets/progress/ProgressShiftFiller.h"

void MainFarmerHpWindow::Describe(Fields& fields) {
    fields("progress", _progressBar)("amount", _amount)("bar", _healthBar)("icon", _icon);
}

void MainFarmerHpWindow::OnInit() {
    Localization::OnLanguageChanged().Connect(this, [this] {
        if (_lastHealthValue >= 0) _amount->SetText(FloatExtension::Format(_lastHealthValue));
    });
}

void MainFarmerHpWindow::SetIcon(std::string_view iconPath) {
    _icon->SetSprite(iconPath);
}

void MainFarmerHpWindow::ShowBar() {
    _healthBar->SetActive(true);
    // Or it would show the last boss's empty bar for a frame.
    if (IsVisible()) Update();
}

void MainFarmerHpWindow::Update() {
    // Only the percent function is tested, so the amount function must be set by the time the
    // percent one is.
    if (!_healthPercent) return;
    _progressBar->SetProgress(_healthPercent());
    const float amount = _healthAmount();
    // The text is formatted again only when the amount differs from the last one shown.
    if (std::exchange(_lastHealthValue, amount) != amount) _amount->SetText(FloatExtension::Format(amount));
}

void FarmResultWindow::Describe(Fields& fields) {
    fields("number", _farmIndicatorPrefab);
}

void FarmResultWindow::SetTargetPoint(MainFarmPoint* point) {
    // Setting the same point twice must not give two numbers per hit. Other points set earlier
    // stay connected.
    point->OnApplyFarm.Disconnect(this);
    point->OnApplyFarm.Connect(this, &FarmResultWindow::OnTargetApplyFarm);
}

void FarmResultWindow::SetChallengeTargetPoint() {
    SetTargetPoint(G::GetLevel()->Challenge()->FarmPoint());
}

void FarmResultWindow::RemoveChallengeTargetPoint() {
    // Finds the point through the running challenge, so call it before that challenge goes away.
    G::GetLevel()->Challenge()->FarmPoint()->OnApplyFarm.Disconnect(this);
}

void FarmResultWindow::OnTargetApplyFarm(const ResultFarmInfo& info) {
    if (!IsVisible()) return;
    // The hit is stored relative to its receiver, so it is converted with the receiver's placement
    // at this moment.
    const Vec3 hit = info.Receiver->Object()->TransformPoint(info.SendInfo.LocalPosition);
    CreateFarmIndicator(info.SendInfo.TextData.Z)->Init(info, CanvasExtensions::WorldToCanvasPosition(hit));
}

FarmIndicator* FarmResultWindow::CreateFarmIndicator(int parentIndex) {
    FarmIndicator* number = Assets::Reuse(_farmIndicatorPrefab);
    // A reused number may come from another layer, so its parent is set every time. The index must
    // name an existing layer.
    number->Object()->SetParent(Object()->Children().at(0)->Children().at(parentIndex), Keep::LocalPlacement);
    return number;
}

void FarmUIHitBoxWindow::Describe(Fields& fields) {
    fields("hitBox", _hitBox);
}

void FarmUIHitBoxWindow::OnInit() {
    _hitBox->OnDown.Connect(this, [this] {
        if (const Level* level = G::GetLevel()) OnClickHitBoxEvent(level->CurrentTarget());
    });
}

void TutorialWindow::OnShow(MainFarmPoint* target) {
    // Shown again before any hit, the hint lets go of the old target first.
    if (_target) _target->OnApplyFarm.Disconnect(this);
    _target = target;
    _target->OnApplyFarm.Connect(this, &TutorialWindow::OnClickToTarget);
}

void TutorialWindow::OnClickToTarget() {
    UI::ShowWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    // Later hits on this target must not bring up the coin counter and close the window again.
    _target->OnApplyFarm.Disconnect(this);
    Close();
}
