#pragma once
// Starts the ad network when the game starts. Nothing is shown on this
// platform: the calls the network would get go to the debug log.
#include <string>

#include "engine/Node.h"

namespace hl {

class AdNetworkIniter : public Component {
 public:
  // The user id the network gets: made once per install, kept in the data folder.
  static constexpr std::string_view kUserIdFile = "install.id";

  AdNetworkIniter();

  void OpenDebugAdNetworkPanel();

  const std::string& GetUserId() const { return _userId; }
  bool IsInitialized() const { return _initialized; }

 private:
  void OnInitialized();

  std::string _userId;
  bool _initialized = false;
};

}  // namespace hl
