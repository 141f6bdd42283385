/*
 * Swings an arrow and finds the multiplier beneath it. The same progress gives both the arrow's
 * angle and the sector looked up, so the payout follows what is shown. Stop freezes the progress,
 * and Play puts it back to the middle.
 */
#include "ui/widgets/reward/HitGame.h"

#include <algorithm>

void HitGame::PingPongValue::Tick(float distance) {
    constexpr float CLOSE_ENOUGH = 0.01f;
    // The clamp prevents overshooting: at 0.03 on the way to 0, a distance of 0.05 moves the value
    // by only -0.03.
    value += std::clamp(target - value, -distance, distance);
    if (std::abs(value - target) < CLOSE_ENOUGH) target = 1 - target;
}

void HitGame::Describe(Fields& fields) {
    fields("minArrowLocalAngle", _minArrowLocalAngle)("maxArrowLocalAngle", _maxArrowLocalAngle);
    fields("arrow", _arrow)("sectors", _sectors)("speedScaler", _speedScaler);
}

void HitGame::Play() {
    _isPlaying = true;
    _progress = {};
}

void HitGame::Update() {
    if (!_isPlaying) return;
    _progress.Tick(Time::Delta() * _speedScaler);
    _arrow->SetLocalRotation(Euler({0, 0, GetAngleFromProgress(_progress.value)}));
}

int HitGame::Power() const {
    const SectorData* sector = GetActiveSector();
    return sector ? std::max(sector->Power, 1) : 1;
}

const SectorData* HitGame::GetActiveSector() const {
    const float angle = GetAngleFromProgress(_progress.value);
    for (const SectorData& sector : _sectors) {
        const auto [low, high] = std::minmax(sector.AnglesRange.x, sector.AnglesRange.y);
        // Both ends belong to a sector, so on a shared border the one earlier in the list wins.
        if (low <= angle && angle <= high) return &sector;
    }
    return nullptr;
}
