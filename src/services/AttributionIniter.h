#pragma once
// Starts install attribution when the game starts. The app token is a setting
// of the build (HUELOOP_ATTRIBUTION_TOKEN), never part of the code; without a
// valid one attribution stays off and the game runs on.
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace hl {

class AttributionIniter : public Component {
 public:
  static constexpr std::string_view kTokenVariable = "HUELOOP_ATTRIBUTION_TOKEN";

  explicit AttributionIniter(std::string_view appToken);

  // The token set for this run; empty when none.
  static std::string TokenFromEnvironment();
  // Twelve lowercase letters or digits.
  static bool IsValidToken(std::string_view token);

  bool IsStarted() const { return _started; }

 private:
  bool _started = false;
};

}  // namespace hl
