// How a stand-in answers: in the next frame, whatever the time scale, unless `owner` has gone by then.
#pragma once

#include <functional>

class Tracked;

void CallLater(const Tracked* owner, std::function<void()> call);
