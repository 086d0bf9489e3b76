#include "services/AdNetworkIniter.h"

#include <algorithm>
#include <optional>
#include <random>

#include "engine/Log.h"
#include "engine/Store.h"

namespace hl {
namespace {

constexpr size_t kUserIdLength = 32;

bool IsUserId(std::string_view id) {
  return id.size() == kUserIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Not from the game's seeded generator: a seeded run must not give two
// installs the same id.
std::string MakeUserId() {
  std::random_device device;
  std::string id;
  while (id.size() < kUserIdLength) id += "0123456789abcdef"[device() & 15];
  return id;
}

std::string LoadOrMakeUserId() {
  std::optional<std::string> stored = Store::App().Read(AdNetworkIniter::kUserIdFile);
  if (stored && IsUserId(*stored)) return *stored;
  if (stored) Store::App().SetAside(AdNetworkIniter::kUserIdFile, "not a user id");
  std::string id = MakeUserId();
  Store::App().Write(AdNetworkIniter::kUserIdFile, id);
  return id;
}

}  // namespace

AdNetworkIniter::AdNetworkIniter() : _userId(LoadOrMakeUserId()) {
  // The id names the player to the network, so it stays out of the log.
  HL_LOG(Debug, "ad network: user id set");
  HL_LOG(Debug, "ad network: verbose logging on");
  HL_LOG(Debug, "ad network: initialise, no ad units");
  OnInitialized();
}

void AdNetworkIniter::OnInitialized() {
  _initialized = true;
  HL_LOG(Debug, "ad network: initialised");
}

void AdNetworkIniter::OpenDebugAdNetworkPanel() { HL_LOG(Debug, "ad network: mediation debugger opened"); }

}  // namespace hl
