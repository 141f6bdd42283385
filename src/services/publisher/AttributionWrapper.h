#pragma once

// Starts the attribution SDK.
class AttributionWrapper {
public:
    static void StartAttribution();
    static void Initialize() { StartAttribution(); }
};
