#pragma once
// Makes tweens and advances them once per frame (Tweens::Update, after the
// routines and before drawing). Everything runs on the main thread; callbacks
// may make, kill or complete any tween, themselves included.
//
// Timing at a fixed step: a tween made during a frame first advances in that
// frame's Update (made inside Update: in the next one) by the frame's scaled
// delta time. It starts on the frame where its elapsed time reaches its delay
// and completes, once, on the frame where it reaches delay + duration, showing
// its end value there. Time scale 0 pauses it (unless SetUnscaled).
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/Types.h"

namespace hl {

enum class Axis { X, Y, Z };
enum class Space { World, Local };

class Tweens {
 public:
  // Node tweens: the node is their target.
  static Tween Move(Node& node, Vec3 to, float duration);       // world position
  static Tween MoveLocal(Node& node, Vec3 to, float duration);  // position in the parent
  // One coordinate only; the others stay free for other tweens.
  static Tween MoveAxis(Node& node, Axis axis, float to, float duration, Space space = Space::World);
  static Tween Scale(Node& node, Vec3 to, float duration);  // local scale
  static Tween Scale(Node& node, float to, float duration);
  // Local Euler angles in degrees, each moved by plain numbers: 0 to 350 turns 350 degrees.
  static Tween Rotate(Node& node, Vec3 eulerTo, float duration);

  // Shakes around the value found when the shake starts, and end back on it.
  // strength: the largest offset on each axis; vibrato: shakes per second;
  // randomness: how far (degrees) each shake turns away from straight back;
  // snapping: whole-unit values; fadeOut: the shakes die down towards the end.
  // Random directions come from the engine Random, so a seed repeats them.
  static Tween ShakePosition(Node& node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                             bool snapping = false, bool fadeOut = true);
  static Tween ShakeScale(Node& node, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                          bool snapping = false, bool fadeOut = true);

  // Any value: colours, fades, fill amounts, sizes. The start is read from
  // getter when the tween starts. Give it SetTarget(node) when the value
  // belongs to a node, so it is dropped with the node.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
  static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

  // An empty timeline; an empty one completes on its first advance. Tweens
  // joined or inserted at one time make a group that plays together.
  static Sequence NewSequence();

  // Once per frame.
  static void Update();

  static void KillAll(bool complete = false);
  // Kills the tweens whose target is node and stops sequences from touching
  // it; returns how many.
  static int Kill(const Node& node, bool complete = false);
  // Tweens alive outside sequences (a sequence counts once).
  static int Count();

 private:
  static Tween Adopt(const std::shared_ptr<detail::TweenCore>& core) { return Tween(core); }
};

}  // namespace hl
