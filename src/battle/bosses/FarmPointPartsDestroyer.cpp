/*
 * Hides parts by scaling them to zero and moves one shared explosion to each. The scale is the
 * only record of what is gone, so Restore just sets it back to one.
 */
#include "battle/bosses/FarmPointPartsDestroyer.h"

#include <algorithm>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"

bool FarmPointPart::IsGone() const {
    // The limit is on the squared length, so a scale shorter than 0.00001 counts as gone.
    return SqrMagnitude(View->LocalScale()) < 1e-10f;
}

void FarmPointPartsDestroyer::Describe(Fields& fields) {
    fields("explosionFX", _explosionFX)("parts", _parts);
}

void FarmPointPartsDestroyer::Awake() {
    std::ranges::stable_sort(_parts, {}, &FarmPointPart::Order);
}

void FarmPointPartsDestroyer::OnDisable() {
    Tweens::Kill(this, true);
}

void FarmPointPartsDestroyer::Restore() {
    for (const FarmPointPart& part : _parts) part.View->SetLocalScale(Vec3(1));
}

void FarmPointPartsDestroyer::Destroy() {
    const auto part = std::ranges::find_if_not(_parts, &FarmPointPart::IsGone);
    if (part != _parts.end()) BlowOff(*part);
}

void FarmPointPartsDestroyer::Destroy(int order) {
    // Parts still waiting in an earlier sequence are not gone yet, and would be queued a second
    // time if it ran on.
    Tweens::Kill(this, true);
    Sequence sequence = Tweens::NewSequence(this);
    // With orders 1, 2 and 3, Destroy(2) blows off the first part at once and the second 0.3
    // seconds later.
    for (const FarmPointPart& part : _parts)
        if (part.Order <= order && !part.IsGone())
            sequence.AppendCallback([this, part] { BlowOff(part); }).AppendInterval(0.3f);
}

void FarmPointPartsDestroyer::BlowOff(const FarmPointPart& part) {
    part.View->SetLocalScale(Vec3(0));
    _explosionFX->Object()->SetPosition(part.View->Position());
    _explosionFX->Play();
}
