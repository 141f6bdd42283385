// The start-up step that starts the analytics facades and the social SDK. It waits for none of them.
#pragma once

#include "core/loading/ILoading.h"

class SDK final : public ILoading {
public:
    Routine Load() override;
    static void InitSocial();
    // For every pause and resume.
    static void Reconnect();
};
