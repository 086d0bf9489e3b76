#pragma once
// The pictures of glass, drawn once: a pane at each crack stage, and the
// shard that flies into the picture and bursts out when a pane breaks. White
// and translucent, tinted with the glass colour of the level.
#include <memory>
#include <vector>

#include "engine/Texture.h"

namespace hl {

struct GlassArt {
  // Stage 0 is the whole pane, each further one more cracked; the number
  // of stages is the number of hits a pane takes.
  std::vector<SpritePtr> Stages;
  SpritePtr Shard;

  // Panes that break at the hit after their last crack stage (1 to kMaxHits).
  static constexpr int kMaxHits = 9;
  static std::shared_ptr<const GlassArt> Make(int hits = 3);
  // Afresh, not shared (from the baked art where there is some).
  static std::shared_ptr<const GlassArt> Draw(int hits);
};

}  // namespace hl
