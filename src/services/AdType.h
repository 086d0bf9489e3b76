#pragma once
#include <cstdint>
#include <string_view>

namespace hl {

enum class AdType : int32_t { Interstitial = 0, rewarded = 1 };

// As the events carry it.
constexpr std::string_view AdTypeName(AdType type) { return type == AdType::rewarded ? "rewarded" : "Interstitial"; }

}  // namespace hl
