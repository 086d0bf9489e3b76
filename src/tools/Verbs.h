#pragma once
// The verbs of hueloop-author. Each runs inside CLI11's parse callback and
// throws on failure; main turns that into a message and a non-zero exit.
namespace CLI { class App; }

namespace hl {

void AddVerbs(CLI::App& app);

}  // namespace hl
