/*
 * Settles in the constructor, once per object, whether install attribution runs: an empty or
 * malformed token leaves it off with a log line and a return, a well-formed one sets the started
 * flag.
 */
#include "services/AttributionIniter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"

namespace hl {

std::string AttributionIniter::TokenFromEnvironment() {
  const char* token = std::getenv(std::string(kTokenVariable).c_str());
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return token ? token : "";
}

bool AttributionIniter::IsValidToken(std::string_view token) {
  return token.size() == 12 &&
         std::all_of(token.begin(), token.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

AttributionIniter::AttributionIniter(std::string_view appToken) {
  // The token itself is never logged: it belongs to the build, not to a bug report.
  if (appToken.empty()) {
    HL_LOG(Info, "attribution: off, no app token set in " << kTokenVariable);
    return;
  }
  if (!IsValidToken(appToken)) {
    HL_LOG(Warning, "attribution: off, the app token in " << kTokenVariable << " is not 12 lowercase letters or digits");
    return;
  }
  HL_LOG(Debug, "attribution: start, production environment, log level info (may be suppressed), sending in background");
  _started = true;
}

}  // namespace hl
