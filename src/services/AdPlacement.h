#pragma once
// The places in the game that may ask for an ad.
#include <string_view>

namespace hl::AdPlacement {

// Interstitials, when the player leaves a level screen.
inline constexpr std::string_view kInterRestartLevel = "dots_inter_restart_level";
inline constexpr std::string_view kInterLoseLevel = "dots_inter_lose_level";
inline constexpr std::string_view kInterCompleteLevel = "dots_inter_complete_level";

// Rewarded videos.
inline constexpr std::string_view kReward10Moves = "dots_reward_10moves";
inline constexpr std::string_view kRewardBoosterShuffle = "reward_booster_shuffle";
inline constexpr std::string_view kRewardBoosterDeletePoint = "reward_booster_delete_point";
inline constexpr std::string_view kRewardBoosterSameColor = "reward_booster_same_color";
inline constexpr std::string_view kRewardBoosterDeleteLine = "reward_booster_delete_line";

// Banners, one per kind of screen.
inline constexpr std::string_view kBannerCore = "dots_banner_core";
inline constexpr std::string_view kBannerGallery = "dots_banner_gallery";
inline constexpr std::string_view kBannerLose = "dots_banner_lose";
inline constexpr std::string_view kBannerWin = "dots_banner_win";

}  // namespace hl::AdPlacement
