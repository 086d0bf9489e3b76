#pragma once
// The stored stock of the four boosts, "BoostsSaveData.dat".
#include <cstdint>
#include <deque>
#include <string_view>

namespace hl {

enum class BoostType : int32_t { MixDots = 0, RemoveOneDot = 1, RemoveOneColorDots = 2, RemoveLRTBDots = 3 };
constexpr std::string_view NrbfEnumClass(BoostType) { return "BoostType"; }

struct BoostData {
  static constexpr std::string_view kNrbfClass = "BoostData";

  BoostData() = default;
  BoostData(hl::BoostType boostType, int boostCount) : BoostType(boostType), Count(boostCount) {}

  hl::BoostType BoostType = hl::BoostType::MixDots;
  int Count = 0;

  static void NrbfMembers(auto& self, auto& v) {
    v("BoostType", self.BoostType);
    v("Count", self.Count);
  }
};

struct BoostsData {
  static constexpr std::string_view kNrbfClass = "BoostsData";

  // One entry per boost type, in the order they were first needed; a deque
  // keeps handed-out entries valid as more are added.
  std::deque<BoostData> BoostDatas;

  // The first entry of that type, appended with defaultCount when there is none.
  BoostData& GetBoostData(BoostType boostType, int defaultCount);
  // Sets the first entry of that type; nothing when there is none.
  void ChangeBoostCount(BoostType boostType, int newCount);

  static void NrbfMembers(auto& self, auto& v) { v("BoostDatas", self.BoostDatas); }
};

}  // namespace hl
