// A selector of up to three states laid out along a line: an item to tap for each, a circle on the line for each,
// and a handle that sits on the chosen state, can be dragged to another and glides home when let go.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class Button;
class Image;

class SliderHandle : public Component {
public:
    bool HandleIsPressed = false;

    void SetShowState(bool show);
    bool IsShowing() const;
    void SetHandleSprite(Sprite sprite);

private:
    void Describe(Fields& fields) override { fields("image", _image); }
    void OnDisable() override { HandleIsPressed = false; }

    Ref<Image> _image;
};

// Tells its handle while the finger holds it.
class CustomSlider : public Slider {
public:
    SliderHandle* Handle() const { return _sliderHandle.Get(); }

private:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<SliderHandle> _sliderHandle;
};

// Put on each copy of the control's item template.
class SliderItem : public Component, public PointerHandler {
public:
    Event<SliderItem*> OnClick;

    void SetActiveState(bool isActive);
    bool IsActive() const;
    Sprite ActiveSprite() const;
    void SetSpritesForStates(Sprite activeSprite, Sprite inactiveSprite);

private:
    void Awake() override;
    void OnPointerDown(const PointerEvent&) override { OnClick(this); }

    Ref<Image> _activeImage;
    Ref<Image> _inactiveImage;
    Ref<Button> _button;
};

class SliderControl : public Component {
public:
    // In slider units a second.
    static constexpr float SLIDER_SPEED = 20;
    // How much wider the slider is than the line: room for the handle at both ends.
    static constexpr float SLIDER_EXTRA_WIDTH = 217;

    // The state that the player chose.
    Event<uint32_t> OnSelectedState;

    // Replaces the items and circles with one circle for each state and an item for each of the first three.
    // The ids must differ.
    void SetControlStates(const std::vector<uint32_t>& states);

    void SetActiveItemForState(uint32_t state);
    int GetActiveItemIndex() const;
    SliderItem* GetActiveItem() const;
    bool HaveActiveItem() const { return GetActiveItem() != nullptr; }
    float GetDesiredSliderValue() const;
    SliderItem* GetDesiredActiveItemFromSliderValue(float sliderValue) const;
    // False for an index that has no item.
    bool GetSliderValueRangeForItemIndex(int itemIndex, float& min, float& max) const;
    uint32_t GetStateFromButton(const SliderItem* item) const;
    SliderItem* GetButtonFromState(uint32_t state) const;
    SliderItem* GetItem(int index) const;
    int ItemsCount() const { return static_cast<int>(_itemsDictionary.size()); }
    CustomSlider* GetSlider() const { return _slider.Get(); }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Refresh();
    void CreateControls(const std::vector<uint32_t>& states);
    static std::vector<Ref<SceneObject>> CreateCircles(int count, SceneObject* circleTemplate, SceneObject* parent);
    Routine SyncWidths();
    void SyncLineWidth();
    void SyncSliderWidth();
    float CirclesSpan() const;
    void SetItemListeners();
    void OnItemClick(SliderItem* item);
    void SetOnlyActiveItem(SliderItem* item);

    Ref<SceneObject> _circleBackgroundsParent;
    Ref<SceneObject> _circleForegroundsParent;
    Ref<SceneObject> _circleBackgroundTemplate;
    Ref<SceneObject> _circleForegroundTemplate;
    std::vector<Ref<SceneObject>> _circlesForeground;
    std::vector<Ref<SceneObject>> _circlesBackground;
    Ref<SceneObject> _backgroundLine;
    Ref<SceneObject> _itemTemplate;
    Ref<CustomSlider> _slider;
    Ref<SliderHandle> _handle;
    // In the order of the states.
    std::vector<std::pair<uint32_t, Ref<SliderItem>>> _itemsDictionary;
};
