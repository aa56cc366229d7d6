#pragma once

#include "minigame/model/store/purchaser.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// The shop: a list of blocks whose units look after themselves.
class StoreWindow final : public FeatureWindow<StoreWindow> {
public:
    enum class BlockType { Offer, Chests, Timeskips, Scales, Crystals };
    BOOST_DESCRIBE_NESTED_ENUM(BlockType, Offer, Chests, Timeskips, Scales, Crystals)

    struct Block {
        StoreWindow::BlockType BlockType{};
        /// With its pivot at the top.
        Ref<ui::Box> RectTransform;
    };

    Ref<ui::ScrollView> _scrollRect;
    std::vector<Block> _blocks;
    Ref<ui::Text> _offerPrice;
    Ref<ui::Button> _offer;
    IAPID _offerId{};
    Ref<ui::Box> _freeLootbox, _freeTimeskip;

    /// Brings the block to the top of the list, as far as the list reaches.
    void Scroll(BlockType block);
    ui::Box& FreeLootbox() const { return *_freeLootbox; }
    ui::Box& FreeTimeskip() const { return *_freeTimeskip; }

private:
    void OnStart() override;
};

} // namespace Emberfold
