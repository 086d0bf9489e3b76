/*
 * Spawns a batch of particles at the node, moves them on every update and hands one textured quad
 * per particle to the draw list. Play only appends, so calling it again adds a burst to the
 * particles still in flight. Positions are kept in world space from the moment of spawning, so a
 * node that moves later doesn't drag them along.
 */
#include "engine/ParticleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/Shapes.h"
#include "engine/Time.h"

namespace hl {

float ParticleBurst::Next01() {
  // splitmix64: small, and its own stream.
  uint64_t z = (rng_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return float(z >> 40) / float(1 << 24);
}

void ParticleBurst::Play() {
  started_ = true;
  const ParticleSettings& s = settings_;
  const Vec3 origin = GetNode().GetWorldPosition();
  const float deg = std::numbers::pi_v<float> / 180;
  for (int i = 0; i < s.count; ++i) {
    Particle p;
    p.position = origin;
    // With angle 0 and spread 360, a draw of 0.75 gives 90 degrees, which the next lines turn into
    // a velocity pointing left.
    const float dir = (s.angle + (Next01() - 0.5f) * s.spread) * deg;
    const float speed = s.speedMin + (s.speedMax - s.speedMin) * Next01();
    p.velocity = {-std::sin(dir) * speed, std::cos(dir) * speed, 0};
    p.age = 0;
    // Lives run from 70% to 100% of the lifetime, 0.84 to 1.2 seconds by default, so the burst
    // thins out gradually.
    p.life = s.lifetime * (0.7f + 0.3f * Next01());
    p.size = s.sizeMin + (s.sizeMax - s.sizeMin) * Next01();
    p.angle = Next01() * 360;
    p.spin = (Next01() * 2 - 1) * s.spin;
    p.color = s.palette.empty() ? startColor_ : s.palette[size_t(Next01() * s.palette.size()) % s.palette.size()];
    particles_.push_back(p);
  }
}

void ParticleBurst::Update() {
  if (!started_ && settings_.playOnStart) Play();
  const float dt = Time::DeltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings_.gravity * dt;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  // Without the started_ test, a node still waiting for its Play would be destroyed at once. Stop
  // also empties the list, so the node then goes on the next update.
  if (started_ && particles_.empty() && settings_.destroyWhenDone) GetNode().Destroy();
}

void ParticleBurst::Submit(DrawList& out, const ViewTransform& view) {
  const SpritePtr& sprite = sprite_ ? sprite_ : Shapes::White();
  const Texture* tex = sprite->texture.get();
  const float tw = float(tex->Width()), th = float(tex->Height());
  const Rect& r = sprite->rect;
  // Bottom left, bottom right, top right, top left: the same order as the corners in px, or the
  // sprite would come out twisted.
  const Vec2 uvs[4] = {{r.x / tw, (r.y + r.h) / th}, {(r.x + r.w) / tw, (r.y + r.h) / th}, {(r.x + r.w) / tw, r.y / th},
                       {r.x / tw, r.y / th}};
  const float deg = std::numbers::pi_v<float> / 180;
  for (const Particle& p : particles_) {
    Color c = p.color;
    if (settings_.fadeOut) c.a *= 1 - p.age / p.life;
    const Vec2 centre = view.Apply(p.position);
    const float half = 0.5f * p.size * view.PixelsPerUnit();
    const float cs = std::cos(p.angle * deg) * half, sn = std::sin(p.angle * deg) * half;
    // Turned in world orientation (y up), then flipped into target pixels (y down).
    auto corner = [&](float lx, float ly) { return Vec2{centre.x + lx * cs - ly * sn, centre.y - (lx * sn + ly * cs)}; };
    const Vec2 px[4] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    out.AddQuad(tex, px, uvs, Rgba8::From(c));
  }
}

}  // namespace hl
