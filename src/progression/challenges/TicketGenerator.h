// Gives the player a challenge ticket every few minutes, up to a cap, and makes up for the time spent away.
#pragma once

#include <cstdint>
#include <optional>

#include "core/time/DateTime.h"
#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/remote/IRemoteListener.h"

class TicketGenerator : public Tracked, public IRemoteListener {
public:
    static constexpr float DEFAULT_SEC_FOR_GENERATE = 300;

    // Carries the new total.
    Event<int> OnGenerate;

    TicketGenerator();

    static uint64_t Amount();
    uint32_t MaxTicketCount() const { return _maxTicketCount; }
    bool IsFull() const { return Amount() >= _maxTicketCount; }
    float RemainingTime() const { return _timer.RemainingTime(); }
    float GetGenerateTime() const;

    void Tick(float delta);
    // A span that is shorter than the wait for the next ticket counts for nothing.
    void AddTicketsByTime(TimeSpan time);
    // Nothing at the cap; below it all of them, even if that passes the cap.
    bool TryGenerateTickets(uint32_t count);

    std::vector<std::string> RemoteKeys() const override { return {"TicketGenDelay", "MaxTicketCount"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    void ResumeTimer();
    // Within nothing and a whole interval of that moment.
    void Arm(float remaining);

    float _secForGenerate = DEFAULT_SEC_FOR_GENERATE;
    Timer _timer;
    uint32_t _maxTicketCount;
    // The time that the game was closed, kept until the remote values say what it is worth.
    std::optional<TimeSpan> _unpaidAbsence;
};
