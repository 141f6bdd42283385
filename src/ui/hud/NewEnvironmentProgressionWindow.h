// The strip of locations: the last one, this one with its count of beaten bosses, and the next.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "ui/framework/Window.h"

class Image;
class Label;
class RectTransform;
struct ConfEnvironment;

class EnvironmentIconView : public Component {
public:
    void SetIcon(std::string_view path);
    void SetText(std::string text);
    void ShowText();
    void HideText();
    void SetPosition(Vec2 position);
    void SetSize(float size);
    // Both take a second.
    TweenHandle MovePosition(Vec2 position);
    TweenHandle ChangeSize(float size);

private:
    void Describe(Fields& fields) override;

    Ref<Image> _icon;
    Ref<Label> _text;
};

class NewEnvironmentProgressionWindow : public ParameterlessWindow {
    void Describe(Fields& fields) override;
    void OnShowed() override;
    void OnHidden() override { _onLevel.Reset(); }

    // From the saved locations, so the strip catches up with whatever happened while it was hidden.
    void CreateEnvironments();
    EnvironmentIconView* CreateEnvironmentIcon(RectTransform* place, const ConfEnvironment& location, float size);
    void OnEnvironmentChange();
    void UpdateBossInfo();
    // Slides everything one place to the left.
    void UpdateEnvironments();

    Ref<SceneObject> _container;
    float _bigSize = 0, _smallSize = 0;
    Ref<RectTransform> _previousHidePlace, _previousEnvPlace, _currentEnvPlace, _nextEnvPlace, _nextShowPlace;
    Template<EnvironmentIconView> _envPrefab;
    Ref<SceneObject> _previousLine;

    Ref<EnvironmentIconView> _previousEnv, _currentEnv, _nextEnv;
    Subscriptions _onLevel;
};
