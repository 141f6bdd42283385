/*
 * Passes each reported creation on to a run-scoped list of listeners. The list holds bare
 * pointers, so a listener must remove itself before it dies.
 */
#include "core/CreatedObjectNotifier.h"

#include <algorithm>

#include "engine/platform/RunScoped.h"

void INotifyCreation::OnCreated() {
    // Only looks the notifier up: if none was made, nobody is listening.
    if (auto* notifier = FindRunScoped<CreatedObjectNotifier>()) notifier->NotifyListeners(this);
}

CreatedObjectNotifier& CreatedObjectNotifier::Instance() {
    return RunScoped<CreatedObjectNotifier>();
}

void CreatedObjectNotifier::AddListener(INotifyCreationListener* listener) {
    if (std::count(_listeners.begin(), _listeners.end(), listener) == 0) _listeners.push_back(listener);
}

void CreatedObjectNotifier::RemoveListener(INotifyCreationListener* listener) {
    std::erase(_listeners, listener);
}

void CreatedObjectNotifier::NotifyListeners(INotifyCreation* object) {
    // Runs from the back, so a listener that removes itself shifts only those already told.
    for (size_t i = _listeners.size(); i-- > 0;) _listeners[i]->OnObjectCreated(object);
}
