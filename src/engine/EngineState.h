#pragma once
// Every static of the engine back to how a fresh process finds it: clock,
// input, frame rate, random generator, screen, pending captures, tweens and
// audio. Scenes and cameras clear their own pointers when they go.
namespace hl {

void ResetEngineState();

}  // namespace hl
