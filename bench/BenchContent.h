#pragma once
// Content for the benchmarks at the size of a finished game, made from the
// starter pictures: the content's groups again and again, each copy a group
// of its own on the map (rows alternating sides as the map has them), built
// once into the temp folder and kept for the next run.
#include <cstddef>
#include <filesystem>

namespace hl::bench {

// The built assets of the first `groups` groups; empty when they cannot be built.
std::filesystem::path GroupsContent(size_t groups);
// The built assets of as many groups as hold `levels` levels.
std::filesystem::path LevelsContent(size_t levels);

}  // namespace hl::bench
