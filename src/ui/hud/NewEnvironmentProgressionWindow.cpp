/*
 * Keeps three icons, for the previous, current and next location, and slides them along when the
 * level changes location. A showing rebuilds them from the saved data. After that, OnBeforeChange
 * shifts the icons and OnChange moves the boss subscription to the new location and rewrites the
 * count. The count is written to whichever icon is _currentEnv, so the shift has to come before
 * it. Hiding drops all the subscriptions through _onLevel.
 */
#include "ui/hud/NewEnvironmentProgressionWindow.h"

#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/EnvironmentsData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/scene/TransformExtensions.h"

void EnvironmentIconView::Describe(Fields& fields) {
    fields("icon", _icon)("text", _text);
}

void EnvironmentIconView::SetIcon(std::string_view path) {
    _icon->SetSprite(path);
}

void EnvironmentIconView::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void EnvironmentIconView::ShowText() {
    _text->Object()->SetActive(true);
}

void EnvironmentIconView::HideText() {
    _text->Object()->SetActive(false);
}

void EnvironmentIconView::SetPosition(Vec2 position) {
    RectTransform::Of(this)->SetAnchoredPosition(position);
}

void EnvironmentIconView::SetSize(float size) {
    RectTransform::Of(this)->SetSize(Vec2(size));
}

TweenHandle EnvironmentIconView::MovePosition(Vec2 position) {
    return Tweens::Property(RectTransform::Of(this), &RectTransform::AnchoredPosition,
                            &RectTransform::SetAnchoredPosition, position, 1);
}

TweenHandle EnvironmentIconView::ChangeSize(float size) {
    return Tweens::Property(RectTransform::Of(this), &RectTransform::Size, &RectTransform::SetSize, Vec2(size), 1);
}

void NewEnvironmentProgressionWindow::Describe(Fields& fields) {
    fields("container", _container)("bigSize", _bigSize)("smallSize", _smallSize)("icon", _envPrefab)("previousLine",
                                                                                                      _previousLine);
    fields("exit", _previousHidePlace)("previous", _previousEnvPlace)("current", _currentEnvPlace)(
        "next", _nextEnvPlace)("entry", _nextShowPlace);
}

void NewEnvironmentProgressionWindow::OnShowed() {
    CreateEnvironments();
    EnvironmentChanger& changer = *G::GetLevel()->Environment();
    changer.OnBeforeChange.Connect(_onLevel, [this] { UpdateEnvironments(); });
    changer.OnChange.Connect(_onLevel, [this] { OnEnvironmentChange(); });
    // The location already in place raises no change event for this showing, so its bosses are
    // connected and counted by hand.
    OnEnvironmentChange();
}

void NewEnvironmentProgressionWindow::CreateEnvironments() {
    // Clears the icons left from an earlier showing, which would otherwise lie under the new ones.
    TransformExtensions::DestroyChilds(_container);
    const EnvironmentsData& locations = Save::Environments();
    const ConfEnvironment* previous = locations.GetPreviousConf();
    _previousLine->SetActive(previous);
    // Null when there is no previous location; UpdateEnvironments checks for that.
    _previousEnv = previous ? CreateEnvironmentIcon(_previousEnvPlace, *previous, _smallSize) : nullptr;
    _currentEnv = CreateEnvironmentIcon(_currentEnvPlace, locations.GetCurrentConf(), _bigSize);
    _nextEnv = CreateEnvironmentIcon(_nextEnvPlace, locations.GetNextConf(), _smallSize);
    _currentEnv->ShowText();
}

EnvironmentIconView* NewEnvironmentProgressionWindow::CreateEnvironmentIcon(RectTransform* place,
                                                                            const ConfEnvironment& location,
                                                                            float size) {
    EnvironmentIconView* icon = Assets::Create(_envPrefab, _container);
    // The place only lends its anchored position. The icon itself is a child of _container, so
    // both need matching anchors and parent frames to line up.
    icon->SetPosition(place->AnchoredPosition());
    icon->SetIcon(location.icon);
    icon->SetSize(size);
    icon->HideText();
    return icon;
}

void NewEnvironmentProgressionWindow::OnEnvironmentChange() {
    LevelEnvironment* location = G::GetLevel()->Environment()->Current();
    if (!location) return;
    // Disconnecting first keeps a repeated call for the same location from updating the text twice
    // per boss.
    location->OnBossChange.Disconnect(_onLevel);
    location->OnBossChange.Connect(_onLevel, [this] { UpdateBossInfo(); });
    UpdateBossInfo();
}

void NewEnvironmentProgressionWindow::UpdateBossInfo() {
    const LevelEnvironment& location = *G::GetLevel()->Environment()->Current();
    // The index equals the number of bosses before the current one: index 2 of 5 reads "2/5". A
    // negative index reads as 0.
    _currentEnv->SetText(fmt::format("{0}/{1}", std::max(location.GetCurrentBossIdx(), 0), location.GetBossCount()));
}

void NewEnvironmentProgressionWindow::UpdateEnvironments() {
    // A local reference, because _previousEnv is given another icon below while this one is still
    // sliding out; the callback must destroy the old one.
    if (const Ref<EnvironmentIconView> leaving = _previousEnv) {
        leaving->ChangeSize(0);
        leaving->MovePosition(_previousHidePlace->AnchoredPosition()).OnComplete([leaving] {
            leaving->Object()->Destroy();
        });
    }
    // With icons A, B, C this makes B the previous and C the current one, and the next line
    // creates D. A is held only by the reference above.
    _previousEnv = std::exchange(_currentEnv, _nextEnv);
    // The saved locations must have moved on by now, or this would be the same location as the new
    // current one. The icon starts at the entry place and slides in from there.
    _nextEnv = CreateEnvironmentIcon(_nextShowPlace, Save::Environments().GetNextConf(), _smallSize);
    // After a move there is always a previous location, even if the strip was first drawn without
    // one.
    _previousLine->SetActive(true);

    _previousEnv->HideText();
    _previousEnv->MovePosition(_previousEnvPlace->AnchoredPosition());
    _previousEnv->ChangeSize(_smallSize);
    _currentEnv->ShowText();
    _currentEnv->MovePosition(_currentEnvPlace->AnchoredPosition());
    _currentEnv->ChangeSize(_bigSize);
    _nextEnv->MovePosition(_nextEnvPlace->AnchoredPosition());
}
