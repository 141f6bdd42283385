// Routines: timed sequences that read from top to bottom, as C++20 coroutines.
//
// Calling one does nothing yet. Component::StartRoutine runs it at once up to its first wait; `co_await` runs it
// inside another routine, which gets its result or its exception. Take parameters by value (objects as Refs), and
// never write one as a capturing lambda. A routine that is a method of something Tracked ends when that thing does.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/Ref.h"

// What a suspended routine waits for. Make one with the functions below it.
struct Wait {
    enum class Kind { Frame, FrameEnd, GameTime, RealTime, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}
// Game time. Even 0 waits for the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

// Checks `condition` at once and then every frame.
template <class Condition>
struct Until {
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    Condition condition;
};

// Anything with `bool IsRunning() const` that is cheap to copy, such as a routine's or a tween's handle.
template <class T>
concept RunningThing = requires(const T& thing) {
    { thing.IsRunning() } -> std::same_as<bool>;
};

template <class T>
class Task;

// The bookkeeping of one coroutine frame, which the scheduler reads.
struct RoutineFrame {
    RoutineFrame() = default;
    template <class Self, class... Parameters>
    explicit RoutineFrame(Self& self, Parameters&...) {
        if constexpr (std::derived_from<std::remove_cv_t<Self>, Tracked>) receiver = self.GetLifetime();
    }

    struct Suspend {
        bool skip = false;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    template <class T>
    struct Nested : Suspend {
        typename Task<T>::promise_type* frame;
        T await_resume() const {
            if (frame->failure) std::rethrow_exception(frame->failure);
            if constexpr (!std::is_void_v<T>) return std::move(*frame->result);
        }
    };

    Suspend initial_suspend() const noexcept { return {}; }
    Suspend final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Suspend await_transform(Wait what) {
        wait = what;
        return {};
    }

    template <class Condition>
    Suspend await_transform(const Until<Condition>& until) {
        if (until.condition()) return {.skip = true};
        condition = until.condition;
        return await_transform(Wait{Wait::Kind::Condition});
    }

    template <RunningThing Thing>
    Suspend await_transform(const Thing& thing) {
        return await_transform(Until([thing] { return !thing.IsRunning(); }));
    }

    template <class T>
    Nested<T> await_transform(Task<T>&& task) {
        auto* frame = static_cast<typename Task<T>::promise_type*>(task._frame);
        child = frame;
        return {{}, frame};
    }

    std::coroutine_handle<> handle;
    std::optional<Lifetime> receiver;
    Wait wait;
    std::function<bool()> condition;
    RoutineFrame* parent = nullptr;
    RoutineFrame* child = nullptr;
    std::exception_ptr failure;
};

template <class T>
struct RoutineResult : RoutineFrame {
    using RoutineFrame::RoutineFrame;
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct RoutineResult<void> : RoutineFrame {
    using RoutineFrame::RoutineFrame;
    void return_void() {}
};

// A routine that ends with `co_return` of a T.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineResult<T> {
        using RoutineResult<T>::RoutineResult;
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame->handle.destroy();
    }

private:
    friend RoutineFrame;
    friend class RoutineScheduler;
    explicit Task(RoutineFrame* frame) : _frame(frame) {}

    RoutineFrame* _frame;
};

using Routine = Task<void>;

struct RunningRoutine;

// A started routine, to stop or to `co_await`. An empty handle is simply not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;
    Ref<RunningRoutine> _routine;
};

// Starts a routine that belongs to a plain object and ends with it. Components have their own StartRoutine.
RoutineHandle StartRoutine(const Tracked* owner, Routine routine);
