// Multicast callbacks whose connections end with their owner.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

// An owner for connections made by something that is not Tracked itself: they end when it goes, or at Reset().
class Subscriptions {
public:
    operator const Tracked*() const { return _owner.get(); }
    void Reset() { _owner = std::make_unique<Tracked>(); }

private:
    std::unique_ptr<Tracked> _owner = std::make_unique<Tracked>();
};

// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    // Handlers belong to one event: a copy starts with none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) = delete;

    // Ends all of this owner's connections to the event, also in the middle of a dispatch.
    void Disconnect(const Tracked* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    struct Handler {
        Lifetime owner;
        std::function<void(void* arguments)> call;
    };

    void Add(const Tracked* owner, std::function<void(void*)> call);
    void Dispatch(void* arguments, const char* guardedAs = nullptr) const;

private:
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    // Replaced, never changed, so that a dispatch under way keeps its own snapshot.
    std::shared_ptr<const Handlers> _handlers;
};

// Handlers run in the order in which they were connected. One added during a dispatch misses that round; one removed
// is not called. An exception from a handler reaches whoever raised the event.
template <class... Args>
class Event : public EventBase {
public:
    // `handler` is a callable that takes the event's arguments, or none of them.
    template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>) void Connect(const Tracked* owner, Callable handler) {
        Add(owner, [handler = std::move(handler)](void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callable&, Args&...>) {
                std::apply(handler, *static_cast<Arguments*>(arguments));
            } else {
                handler();
            }
        });
    }

    // `method` takes the event's arguments, or none of them.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
            Connect(owner, [=](Args&... args) { (owner->*method)(args...); });
        } else {
            Connect(owner, [=] { (owner->*method)(); });
        }
    }

    void operator()(Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }

    // A handler that throws is logged and counted, and the rest still run.
    void RaiseGuarded(const char* where, Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments, where);
    }

private:
    using Arguments = std::tuple<Args&...>;
};
