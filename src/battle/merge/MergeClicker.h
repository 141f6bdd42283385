// One squad on the merge board.
#pragma once

#include "battle/merge/BoardPiece.h"

class MergeClickerView : public BoardPieceView {
public:
    void PlayTierUpFeedbacks() override;

private:
    void Start() override;
};

class MergeClicker : public BoardPiece {
public:
    uint32_t Tier() const override { return _tier; }
    void SetTier(uint32_t tier);
    void IncTier();

    // Its slot, to which it moves at once.
    void SetTargetPosition(Vec3 position);
    void ReturnToTargetPosition() { Object()->SetPosition(_targetPosition); }
    void SetRotation(Quat rotation) { Object()->SetRotation(rotation); }

private:
    float TargetY() const override { return _targetPosition.y + (_isPressed ? 1.f : 0.f); }

    uint32_t _tier = 0;
    Vec3 _targetPosition{0};
};
