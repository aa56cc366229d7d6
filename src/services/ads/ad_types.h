#pragma once

#include <boost/describe/enum.hpp>

namespace Core::Ads::MediationStack {

/// Which ad currency the server credits for a video, if any.
BOOST_DEFINE_ENUM_CLASS(AdReward, Default, ExposedOnly, Empty)

/// Where a video was asked for.
enum class AdSource {
    Unknown = -1,
    QuestChange,
    PenaltySkip,
    EnergyRestore,
    FreeShop,
    ClearBuildpoint,
    DebugMenu,
    CompetitionsWindow,
    RefreshShopNfts,
};
BOOST_DESCRIBE_ENUM(AdSource, Unknown, QuestChange, PenaltySkip, EnergyRestore, FreeShop, ClearBuildpoint, DebugMenu,
                    CompetitionsWindow, RefreshShopNfts)

// The ad service takes these two as flags.
enum class AdInitType { None = 0, Interstitial = 1, Banner = 2, RewardedVideo = 4, Mrec = 8 };
BOOST_DESCRIBE_ENUM(AdInitType, None, Interstitial, Banner, RewardedVideo, Mrec)

enum class AdShowType {
    Interstitial = 1,
    BannerBottom = 2,
    BannerTop = 4,
    BannerLeft = 8,
    BannerRight = 16,
    RewardedVideo = 32,
};

} // namespace Core::Ads::MediationStack

using Core::Ads::MediationStack::AdReward, Core::Ads::MediationStack::AdSource;
