#pragma once

#include "engine/ui/widgets.h"
#include "foundation/objects/animation_container.h"
#include "foundation/pools/object_pool.h"
#include "state/rewards/lootbox_reward.h"

using LootboxRewards = std::vector<Common::Windows::Lootbox::Reward>;

class RewardCollectionUnit : public Component {
public:
    AnimationContainer _rize;
    Ref<ui::Image> _image, _background;
    Ref<ui::Text> _amount;

    /// Stays out of sight for `rizeDelay` seconds.
    void Init(const Common::Windows::Lootbox::Reward& reward, float rizeDelay);
};

/// All the prizes of a chest, rising one after another.
class RewardCollection : public Component {
public:
    Ref<SceneObject> _root;
    ObjectPool<RewardCollectionUnit> _units;
    float _rizeDelay = 0.35f;

    void Hide() { _root->SetActive(false); }
    void Display(const LootboxRewards& rewards);
};

/// Fills in a collection on its own object.
void BuildRewardCollection(RewardCollection& collection);
