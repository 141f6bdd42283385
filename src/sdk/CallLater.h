#pragma once

#include <functional>

class Tracked;

// How a stand-in answers: in the next frame, whatever the time scale, unless `owner` has gone by then.
void CallLater(const Tracked* owner, std::function<void()> call);
