/*
 * Holds the widgets of a rating row and of its reward badge, together with the colours that Init
 * picks from. A template must fill the widgets and palettes before Init uses them.
 */
#pragma once

#include "state/contests/contest_room_manager.h"
#include "windows/lootbox/reward_collection.h"

class RatingRewardUnit : public Component {
public:
    Ref<ui::Image> _image;
    Ref<ui::Text> _amount;

    void Init(const Common::Windows::Lootbox::Reward& reward);
};

/// One member's row of the rating.
class RatingWindowUnit : public Component {
public:
    struct Palette {
        Color Background;
        Color Text;
    };

    // Applies a palette to the background and the listed texts; a text left out keeps its own
    // colour.
    struct Colorizer {
        Ref<ui::Image> _background;
        std::vector<Ref<ui::Text>> _texts;

        void Color(const Palette& palette) const;
    };

    Ref<ui::Text> _place, _name, _clan, _points;
    Ref<ui::Image> _avatar;
    Colorizer _colorizer;
    Palette _default, _prize, _player;
    /// Shows the first prize; the chest stands for the others.
    ObjectPool<RatingRewardUnit> _rewards;
    Ref<SceneObject> _chest;

    void Init(const ContestRoomManager::Member& member, const LootboxRewards& rewards, bool player);
};
