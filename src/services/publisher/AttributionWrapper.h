// Starts the attribution SDK.
#pragma once

class AttributionWrapper {
public:
    static void StartAttribution();
    static void Initialize() { StartAttribution(); }
};
