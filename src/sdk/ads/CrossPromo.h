// Another ad network's view, which promotes the publisher's other games. Before Initialize it ignores every call.
#pragma once

#include <optional>

// In percent of the screen, from its top left corner.
struct CrossPromoArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float rotation = 0;

    bool operator==(const CrossPromoArea&) const = default;
};

class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    virtual void Initialize() = 0;
    virtual void Show(const CrossPromoArea& area) = 0;
    virtual void Hide() = 0;
};

// Stands in for that view: it has nothing to promote, and keeps where it was asked to be.
class LocalCrossPromo final : public ICrossPromo {
public:
    void Initialize() override { _isInitialized = true; }
    void Show(const CrossPromoArea& area) override {
        if (_isInitialized) _shown = area;
    }
    void Hide() override { _shown.reset(); }

    const std::optional<CrossPromoArea>& Shown() const { return _shown; }

private:
    bool _isInitialized = false;
    std::optional<CrossPromoArea> _shown;
};
