// A challenge's prizes as the popups before and after a run show them.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class Image;
class Label;
struct ConfChallengeReward;
struct ConfChallengeTier;

// An icon with its amount, or with "New" for what is won only once.
class ChallengeRewardItem : public Component {
public:
    void Init(const ConfChallengeReward& reward);

private:
    void Describe(Fields& fields) override;

    Ref<Image> _icon;
    Ref<Label> _count;
    Color _consumableColor;
    Color _uniqColor;
};

using ChallengeResultItem = ChallengeRewardItem;

class ChallengeRewardTier : public Component {
public:
    void Init(const ConfChallengeTier& tier, int number);

private:
    void Describe(Fields& fields) override;

    Ref<SceneObject> _content;
    Ref<Label> _tier;
    Template<ChallengeRewardItem> _itemPrefab;
};
