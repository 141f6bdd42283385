/*
 * Runs the car round its route in one endless routine, which ends at once if there are no points.
 */
#include "battle/props/CarControl.h"

Routine CarControl::Drive() {
    constexpr float ARRIVED = 0.1f;
    while (!_destinationPoints.empty()) {
        co_await Seconds(_timeBeforeSpawn);
        // Snapping to the exact point removes the gap of up to 0.1 that the last leg left.
        Object()->SetLocalPosition(_destinationPoints[_id]);
        // The index wraps, so three points are driven 0, 1, 2 and back to 0.
        _id = (_id + 1) % _destinationPoints.size();
        const Vec3 goal = _destinationPoints[_id];
        Object()->SetLocalRotation(LookRotation(goal - Object()->LocalPosition()));
        while (glm::distance(Object()->LocalPosition(), goal) > ARRIVED) {
            Object()->SetLocalPosition(MoveTowards(Object()->LocalPosition(), goal, _carSpeeed * Time::Delta()));
            co_await NextFrame();
        }
    }
}
