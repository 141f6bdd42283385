/*
 * Connections are kept in a list that Add replaces, while the Handler items are shared between the
 * old list and the new. A dispatch under way therefore misses additions, but sees removals at
 * once, because those empty the owner in the shared item.
 */
#include "engine/scene/Event.h"

#include "engine/platform/EngineLog.h"

void EventBase::Add(const Tracked* owner, std::function<void(void*)> call) {
    if (!owner) ThrowEmptyRef();
    Handlers handlers = _handlers ? *_handlers : Handlers();
    // Ended connections are only swept out here, when a new one is made.
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    handlers.push_back(std::make_shared<Handler>(Handler{owner->GetLifetime(), std::move(call)}));
    _handlers = std::make_shared<const Handlers>(std::move(handlers));
}

void EventBase::Disconnect(const Tracked* owner) {
    if (!_handlers || !owner) return;
    for (const auto& handler : *_handlers)
        if (handler->owner == owner->GetLifetime()) handler->owner = {};
}

void EventBase::Clear() {
    if (!_handlers) return;
    // Dropping the list alone would not stop a dispatch that holds its own snapshot.
    for (const auto& handler : *_handlers) handler->owner = {};
    _handlers.reset();
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

void EventBase::Dispatch(void* arguments, const char* guardedAs) const {
    // Only the snapshot is touched from here on: a handler may destroy the event itself.
    const auto snapshot = _handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
        if (!handler->owner.IsAlive()) continue;
        if (guardedAs) {
            Guarded(guardedAs, [&] { handler->call(arguments); });
        } else {
            handler->call(arguments);
        }
    }
}
