// Each provider starts one outside analytics SDK for the publisher.
#pragma once

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
};

class AttributionAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Initialize() override;
};

class SecondAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Initialize() override;
};

class SocialAnalyticsProvider final : public IAnalyticsProvider {
public:
    void Initialize() override;
};
