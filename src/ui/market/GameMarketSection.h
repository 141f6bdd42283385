// The button that opens one kind's panel. It shows whether the kind is locked, being saved up for, or has something to
// buy.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

enum class EnumClickerType : int32_t;
class ExpProgressBar;
class Image;
class ProgressSectionCaptioned;
class UpgradeAvailability;
struct ConfFarm;

// Answers the press, not the release.
class GameMarketButton : public Component, public PointerHandler {
public:
    Event<> OnClicked;

    void Init(std::string_view iconPath);
    void SetActive(bool isActive) { _isActive = isActive; }
    void ShowIcon();
    void HideIcon();
    void EnableTutorial();
    void DisableTutorial();

    // True when it was not shining yet.
    bool TryStartShine();
    void StopShine();
    void ResetShine();

private:
    void Describe(Fields& fields) override;
    bool IsInteractable() const override { return _isActive; }
    void OnPointerDown(const PointerEvent&) override;

    Ref<Image> _icon;
    bool _isActive = false;
};

class GameMarketSection : public Component {
public:
    Event<EnumClickerType> OnSelected;

    void Init(const ConfFarm& config);
    SceneObject* LootFlyTarget() const { return _button->Object(); }
    // As the open section, or as a closed one.
    void Show();
    void Hide();

    void UpdateView();
    // True when that has just started its shine.
    bool SetUpgradeAvailability(bool isAvailable);
    void ResetShine() { _button->ResetShine(); }
    void UpdateOpenProgress();
    void SetProgress(uint64_t current, uint64_t target);
    void ShowClosedSection();
    void HideClosedSection();

private:
    void Describe(Fields& fields) override;

    Ref<GameMarketButton> _button;
    Ref<Image> _background;
    Color _activeBackground, _inactiveBackground;
    Ref<ProgressSectionCaptioned> _progress;
    Ref<SceneObject> _closedSection;
    Ref<UpgradeAvailability> _upgradeAvailability;
    Ref<ExpProgressBar> _expProgress;

    EnumClickerType _type{};
    bool _isUpgradeAvailability = false;
};
