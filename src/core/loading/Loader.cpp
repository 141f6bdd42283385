/*
 * Runs the loading screen: a bar, a hint that changes, and the move from the loader scene to the
 * game scene. Start launches LoadGameScene, Load moves the bar after each finished step, and Close
 * removes the loader scene.
 */
#include "core/loading/Loader.h"

#include "core/loading/ILoading.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/extensions/ArrayExtensions.h"

float LoaderView::Amount() const {
    return _filler->FillAmount();
}
void LoaderView::Fill(float value) {
    _filler->SetFillAmount(value);
}

void LoaderView::Describe(Fields& fields) {
    fields("filler", _filler)("message", _message)("messages", _messagesVariants)("interval", _updateMessageInterval);
}

void LoaderView::Update() {
    // Unscaled time keeps the hints changing whatever the game's time scale is. The timer starts
    // at 0, so the first update already shows one.
    _timer -= Time::UnscaledDelta();
    if (_timer > 0) return;
    _timer = _updateMessageInterval;
    _message->SetTerm(ArrayExtensions::RandomValue(_messagesVariants));
}

Routine Loader::LoadGameScene() {
    // The loading screen gets one frame to itself.
    co_await NextFrame();
    Scenes::Load("game");
    _view->Fill(FILL_VALUE_AFTER_LOAD_SCENE);
    Scenes::SetActive("game");
}

Routine Loader::Load(ILoading* target, float progress) {
    if (target) {
        co_await target->Load();
    } else {
        co_await NextFrame();
    }
    _view->Fill(progress);
}

Routine Loader::Close() {
    // With a single scene loaded, unloading would leave none to show.
    if (Scenes::Count() <= 1) co_return;
    co_await RealSeconds(FULL_BAR_SECONDS);
    Scenes::Unload("loader");
}
