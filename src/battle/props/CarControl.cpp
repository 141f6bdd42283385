#include "battle/props/CarControl.h"

Routine CarControl::Drive() {
    constexpr float ARRIVED = 0.1f;
    while (!_destinationPoints.empty()) {
        co_await Seconds(_timeBeforeSpawn);
        Object()->SetPosition(_destinationPoints[_id]);
        _id = (_id + 1) % _destinationPoints.size();
        const Vec3 goal = _destinationPoints[_id];
        Object()->LookAt(goal);
        while (glm::distance(Object()->Position(), goal) > ARRIVED) {
            Object()->SetPosition(MoveTowards(Object()->Position(), goal, _carSpeeed * Time::Delta()));
            co_await NextFrame();
        }
    }
}
