/*
 * Builds a row of items and circles from a list of states and keeps a slider's handle in step with
 * the active item. The selection is not stored apart: it is whichever item shows its active
 * picture, and the other methods work it out from there. A tap goes through OnItemClick and a drag
 * through Update; both raise OnSelectedState and end in SetOnlyActiveItem. While the handle is
 * pressed the slider's value picks the item, and otherwise the item draws the value towards its
 * index. Awake must have run before SetControlStates, which clones the templates found there.
 */
#include "ui/widgets/slider/SliderControl.h"

#include <fmt/core.h>

#include <set>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"

void SliderHandle::SetShowState(bool show) {
    Object()->SetActive(show);
}

bool SliderHandle::IsShowing() const {
    return Object()->IsActiveSelf();
}

void SliderHandle::SetHandleSprite(Sprite sprite) {
    if (_image) _image->SetSprite(std::move(sprite));
}

void CustomSlider::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields("sliderHandle", _sliderHandle);
}

void CustomSlider::OnPointerDown(const PointerEvent& event) {
    Slider::OnPointerDown(event);
    // This flag decides in SliderControl::Update who leads, the finger or the active item. A press
    // on a slider that is not interactable must not set it.
    if (_sliderHandle && IsInteractable()) _sliderHandle->HandleIsPressed = true;
}

void CustomSlider::OnPointerUp(const PointerEvent& event) {
    Slider::OnPointerUp(event);
    // Cleared without asking IsInteractable, or a slider switched off during a press would leave
    // the handle held.
    if (_sliderHandle) _sliderHandle->HandleIsPressed = false;
}

void SliderItem::Awake() {
    // Either picture may be missing from the template, so the lookup can give null and the methods
    // below check for it.
    auto image = [this](std::string_view path) {
        SceneObject* child = Object()->Find(path);
        return child ? child->GetComponent<Image>() : nullptr;
    };
    _activeImage = image("ActiveItemImg");
    _inactiveImage = image("InactiveItemImg");
    _button = GetComponent<Button>();
    // At once rather than when it starts, so that a selection made right after the copy is not undone.
    SetActiveState(false);
}

void SliderItem::SetActiveState(bool isActive) {
    if (_activeImage) _activeImage->Object()->SetActive(isActive);
    if (_inactiveImage) _inactiveImage->Object()->SetActive(!isActive);
}

bool SliderItem::IsActive() const {
    // Looks at the whole hierarchy, so an item under a hidden parent does not count as active. The
    // control then finds no selection, and Update hides the handle.
    return _activeImage && _activeImage->Object()->IsActiveInHierarchy();
}

Sprite SliderItem::ActiveSprite() const {
    return _activeImage ? _activeImage->GetSprite() : Sprite();
}

void SliderItem::SetSpritesForStates(Sprite activeSprite, Sprite inactiveSprite) {
    if (_activeImage) _activeImage->SetSprite(std::move(activeSprite));
    if (_inactiveImage) _inactiveImage->SetSprite(std::move(inactiveSprite));
}

void SliderControl::Describe(Fields& fields) {
    fields("circleBackgrounds", _circleBackgroundsParent)("circleForegrounds", _circleForegroundsParent);
    fields("line", _backgroundLine)("itemTemplate", _itemTemplate)("slider", _slider);
}

void SliderControl::Awake() {
    _circleBackgroundTemplate = _circleBackgroundsParent->Find("CircleTemplate");
    _circleForegroundTemplate = _circleForegroundsParent->Find("CircleTemplate");
    // The templates stay hidden and only their copies are shown, which is why CreateCircles
    // activates each copy.
    _circleBackgroundTemplate->SetActive(false);
    _circleForegroundTemplate->SetActive(false);
    _handle = _slider->Handle();
}

void SliderControl::Start() {
    _handle->SetShowState(false);
}

void SliderControl::SetControlStates(const std::vector<uint32_t>& states) {
    // A set drops repeats, so {1, 1, 2} gives 2 against 3 and throws. This comes before Refresh,
    // so a refused list leaves the present controls untouched. With a repeated id,
    // GetButtonFromState could reach only the first of its items.
    if (std::set(states.begin(), states.end()).size() != states.size())
        throw std::invalid_argument(fmt::format("a state is listed twice among {} states", states.size()));
    Refresh();
    CreateControls(states);
    const int count = static_cast<int>(states.size());
    _circlesBackground = CreateCircles(count, _circleBackgroundTemplate, _circleBackgroundsParent);
    _circlesForeground = CreateCircles(count, _circleForegroundTemplate, _circleForegroundsParent);
    // The line's width, the slider's width and its maximum follow over the next frames, so they
    // are not yet up to date when this method returns.
    StartRoutine(SyncWidths());
    SetItemListeners();
    _itemTemplate->SetActive(false);
}

void SliderControl::Refresh() {
    // Items and circles may already have been destroyed elsewhere, so each reference is checked
    // first.
    for (auto& [state, item] : _itemsDictionary)
        if (item) item->Object()->Destroy();
    _itemsDictionary.clear();
    for (auto* circles : {&_circlesBackground, &_circlesForeground}) {
        for (const Ref<SceneObject>& circle : *circles)
            if (circle) circle->Destroy();
        circles->clear();
    }
}

void SliderControl::CreateControls(const std::vector<uint32_t>& states) {
    constexpr size_t MAX_ITEMS = 3;
    _itemsDictionary.clear();
    // Only the items are capped. Five states give three items but five circles, and the slider
    // then runs from 0 to 4.
    for (size_t i = 0; i < std::min(states.size(), MAX_ITEMS); ++i) {
        SceneObject* copy = _itemTemplate->Clone(_itemTemplate->Parent());
        copy->SetName(fmt::format("Item{}", i));
        auto* item = copy->AddComponent<SliderItem>();
        copy->SetActive(true);
        _itemsDictionary.emplace_back(states[i], item);
    }
}

std::vector<Ref<SceneObject>> SliderControl::CreateCircles(int count, SceneObject* circleTemplate,
                                                           SceneObject* parent) {
    std::vector<Ref<SceneObject>> circles;
    for (int i = 0; i < count; ++i) {
        SceneObject* circle = circleTemplate->Clone(parent);
        circle->SetName(fmt::format("Circle{}", i));
        circle->SetActive(true);
        circles.emplace_back(circle);
    }
    return circles;
}

// The circles take their places at the end of the frame.
Routine SliderControl::SyncWidths() {
    co_await NextFrame();
    SyncLineWidth();
    co_await NextFrame();
    SyncSliderWidth();
}

float SliderControl::CirclesSpan() const {
    if (_circlesBackground.empty()) return 0;
    // Distance between the first and last circle: at x = -200, 0 and 200 it is 400, whichever way
    // the row runs. A single circle gives 0.
    return std::abs(RectTransform::Of(_circlesBackground.back())->AnchoredPosition().x -
                    RectTransform::Of(_circlesBackground.front())->AnchoredPosition().x);
}

void SliderControl::SyncLineWidth() {
    RectTransform::Of(_backgroundLine)->SetWidth(CirclesSpan());
}

void SliderControl::SyncSliderWidth() {
    const bool any = !_circlesBackground.empty();
    RectTransform::Of(_slider)->SetWidth(any ? CirclesSpan() + SLIDER_EXTRA_WIDTH : 0);
    // One unit for each gap between circles, so whole values fall on circles: three circles give a
    // maximum of 2. This is what lets an item's index serve as its slider value.
    _slider->SetMaxValue(any ? static_cast<float>(_circlesBackground.size() - 1) : 0);
}

void SliderControl::SetItemListeners() {
    for (auto& [state, item] : _itemsDictionary) item->OnClick.Connect(this, &SliderControl::OnItemClick);
}

void SliderControl::OnItemClick(SliderItem* item) {
    // Listeners are told before the item is activated, so GetActiveItem still gives the old one
    // during the event. Unlike a drag, a tap on the item that is already active raises the event
    // too.
    OnSelectedState(GetStateFromButton(item));
    SetActiveItemForState(GetStateFromButton(item));
}

void SliderControl::SetActiveItemForState(uint32_t state) {
    SetOnlyActiveItem(GetButtonFromState(state));
}

void SliderControl::SetOnlyActiveItem(SliderItem* item) {
    // Read before the loop changes the pictures, since the selection lives in them.
    const SliderItem* before = GetActiveItem();
    // A state without an item gives null here and leaves the selection as it was.
    if (!item || item == before) return;
    for (auto& [state, each] : _itemsDictionary) each->SetActiveState(each.Get() == item);
    _handle->SetHandleSprite(item->ActiveSprite());
    // The first selection puts the slider in place at once, as there is no old position to glide
    // from. Later ones are left to Update.
    if (!before) _slider->SetValue(static_cast<float>(GetActiveItemIndex()));
}

int SliderControl::GetActiveItemIndex() const {
    for (size_t i = 0; i < _itemsDictionary.size(); ++i)
        if (_itemsDictionary[i].second->IsActive()) return static_cast<int>(i);
    return -1;
}

SliderItem* SliderControl::GetActiveItem() const {
    const int index = GetActiveItemIndex();
    return index < 0 ? nullptr : GetItem(index);
}

float SliderControl::GetDesiredSliderValue() const {
    const int index = GetActiveItemIndex();
    // With nothing active the slider's own value is the target, so it has no reason to move.
    return index >= 0 ? static_cast<float>(index) : _slider->Value();
}

bool SliderControl::GetSliderValueRangeForItemIndex(int itemIndex, float& min, float& max) const {
    if (itemIndex < 0 || itemIndex >= ItemsCount()) return false;
    const auto index = static_cast<float>(itemIndex);
    // Each item owns half a unit on both sides of its index, cut off at the ends of the row. Three
    // items get 0 to 0.5, 0.5 to 1.5 and 1.5 to 2.
    min = itemIndex == 0 ? 0 : index - 0.5f;
    max = itemIndex == 0 ? 0.5f : itemIndex == ItemsCount() - 1 ? index : index + 0.5f;
    return true;
}

SliderItem* SliderControl::GetDesiredActiveItemFromSliderValue(float sliderValue) const {
    for (int i = 0; i < ItemsCount(); ++i) {
        float min = 0;
        float max = 0;
        // Neighbouring ranges share their edge and the first match wins, so 0.5 belongs to item 0.
        // A value past the last item, possible when there are more circles than items, matches
        // none and gives null.
        if (GetSliderValueRangeForItemIndex(i, min, max) && sliderValue >= min && sliderValue <= max) return GetItem(i);
    }
    return nullptr;
}

uint32_t SliderControl::GetStateFromButton(const SliderItem* item) const {
    for (const auto& [state, each] : _itemsDictionary)
        if (each.Get() == item) return state;
    // An item that is not in the list gives 0.
    return 0;
}

SliderItem* SliderControl::GetButtonFromState(uint32_t state) const {
    for (const auto& [each, item] : _itemsDictionary)
        if (each == state) return item.Get();
    return nullptr;
}

SliderItem* SliderControl::GetItem(int index) const {
    return index >= 0 && index < ItemsCount() ? _itemsDictionary[static_cast<size_t>(index)].second.Get() : nullptr;
}

void SliderControl::Update() {
    const bool show = HaveActiveItem();
    _handle->SetShowState(show);
    _slider->SetInteractable(show);
    if (!show) return;

    if (_handle->HandleIsPressed) {
        SliderItem* wanted = GetDesiredActiveItemFromSliderValue(_slider->Value());
        // Acts only when the drag enters another item's range, so the event is raised once for
        // each change and not on every frame of the press.
        if (wanted && wanted != GetActiveItem()) {
            OnSelectedState(GetStateFromButton(wanted));
            SetOnlyActiveItem(wanted);
        }
        // The finger sets the value while it holds the handle; gliding at the same time would pull
        // against it.
        return;
    }
    const float value = _slider->Value();
    const float desired = GetDesiredSliderValue();
    const float step = Time::Delta() * SLIDER_SPEED;
    // Moves by at most one step and lands exactly on the target once it is within reach, so it
    // does not swing around it. With a frame of 0.016 s the step is 0.32, and a glide from 1 to 2
    // goes 1.32, 1.64, 1.96, 2.
    _slider->SetValue(std::abs(desired - value) <= step ? desired : value + std::copysign(step, desired - value));
}
