/*
 * Passes both questions on to the slot's animator, so callers need neither Animator.h nor
 * ColorInfoComponent.h.
 */
#include "ClipProbe.h"

#include "engine/Animator.h"
#include "ui/ColorInfoComponent.h"

namespace hl::test {

std::string CurrentClip(const ColorInfoComponent& slot) { return slot.GetAnimator().GetCurrentClip(); }
bool IsClipPlaying(const ColorInfoComponent& slot) { return slot.GetAnimator().IsPlaying(); }

}  // namespace hl::test
