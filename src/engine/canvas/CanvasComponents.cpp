/*
 * Registers the canvas component types and a set of short keys with the templates. A short key
 * sets a field of one component type, goes to whichever fitting component the object has, or
 * changes the object itself. Keys of the first kind also give the object a RectTransform; the
 * shared ones need their component to be there already, so their place in a template matters.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/input/PointerTrigger.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/resources/Templates.h"

namespace {

// A key that sets one field of a T, and gives the object a rectangle for other components to refer to.
template <class T>
void RegisterRectKey(const char* key, const char* field) {
    // The lambda keeps the bare pointer, so the field name must outlive the registration, as a
    // string literal does.
    Templates::RegisterKey(key, [field](const TemplateObject& target, const Data& value) {
        RectTransform::Of(&target.object);
        target.SetField<T>(field, value);
        return true;
    });
}

template <class T>
void RegisterRectKeys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) RegisterRectKey<T>(key, key);
}

// A key that several kinds of component have: it goes to the one that the object has already.
template <class Base>
void RegisterSharedKey(const char* key) {
    Templates::RegisterKey(key, [key](const TemplateObject& target, const Data& value) {
        // A missing component and a failed cast both end as null, so one check covers them.
        auto* component = dynamic_cast<Component*>(target.object.GetComponent<Base>());
        if (!component) value.Fail(fmt::format("\"{}\" must come after the image, box, text or layout it is for", key));
        Fields::Of(*component).LoadOne(key, value, target.loader);
        return true;
    });
}

void RegisterKeys() {
    RegisterRectKeys<RectTransform>({"anchor", "pivot", "size", "margin", "ignoreLayout"});
    // The key differs from the field: "image" sets the sprite.
    RegisterRectKey<Image>("image", "sprite");
    RegisterRectKeys<Image>({"box", "fill", "fillAmount", "keepAspect", "slice"});
    RegisterRectKeys<Label>({"text", "term", "fontSize", "outline", "wrap", "upperCase", "sprites"});
    RegisterRectKey<Layout>("layout", "type");
    RegisterRectKeys<Layout>({"spacing", "padding", "cell", "columns"});
    RegisterRectKeys<CanvasGroup>({"alpha"});
    // CanvasGroup has a takesPointer field too, but this key sets the graphic's.
    for (const char* key : {"color", "outlineColor", "takesPointer"}) RegisterSharedKey<Graphic>(key);
    for (const char* key : {"align", "fit"}) RegisterSharedKey<ContentSize>(key);

    // A null value hides the object and any other shows it, so one key both picks the image and
    // switches the object.
    Templates::RegisterKey("shownImage", [](const TemplateObject& target, const Data& value) {
        target.SetField<Image>("sprite", value);
        target.object.SetActive(!value.IsNull());
        return true;
    });
    Templates::RegisterKey("position", [](const TemplateObject& target, const Data& value) {
        // [10, 20] becomes (10, 20, 0). A value of another shape returns false and leaves the
        // object where it was.
        if (!value.IsList() || value.Items().size() != 2) return false;
        target.object.SetLocalPosition({value.As<Vec2>(), 0});
        return true;
    });
    Templates::RegisterKey("angle", [](const TemplateObject& target, const Data& value) {
        // Replaces the whole local rotation with a turn in the canvas's plane.
        target.object.SetLocalRotation(AngleAxis(value.As<float>(), FORWARD_AXIS));
        return true;
    });
}

}  // namespace

void RegisterCanvasComponents() {
    Templates::Register<Button>();
    Templates::Register<Canvas>();
    Templates::Register<CanvasGroup>();
    Templates::Register<CanvasParticles>();
    Templates::Register<Dropdown>();
    Templates::Register<Image>();
    Templates::Register<Joystick>();
    Templates::Register<Label>();
    Templates::Register<Layout>();
    Templates::Register<Mask>();
    Templates::Register<PointerTrigger>();
    Templates::Register<RectTransform>();
    Templates::Register<ScrollView>();
    Templates::Register<Shine>();
    Templates::Register<Slider>();
    Templates::Register<TextInput>();
    Templates::Register<Toggle>();
    RegisterKeys();
}
