#pragma once
// The clip a slot's animator plays. Kept apart from the fixture: the
// animator's keyframe template and the input's key enum share a name, so
// their headers cannot meet in one file.
#include <string>

namespace hl {
class ColorInfoComponent;
}

namespace hl::test {

std::string CurrentClip(const ColorInfoComponent& slot);
bool IsClipPlaying(const ColorInfoComponent& slot);

}  // namespace hl::test
