// The scorpion: it drops from the sky, and only threatens.
#pragma once

#include "battle/bosses/FallingBossView.h"
#include "engine/render/animation/Animator.h"

class ScorpionusFarmPoint : public FallingBossView {
    void StartFalling() override { _animator->Play("fall"); }
    bool FeelsEveryHit() const override { return true; }
};
