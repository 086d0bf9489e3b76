#pragma once
// A burst of particles: on Play every particle starts at the node with a
// random direction and speed, falls, spins and fades over its life. Uses its
// own random stream so effects never shift the game's random draws.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace hl {

struct ParticleSettings {
  int count = 40;
  float lifetime = 1.2f;            // seconds
  float speedMin = 2, speedMax = 6; // units per second
  float sizeMin = 0.08f, sizeMax = 0.18f;  // units
  float angle = 0, spread = 360;    // degrees: mean direction (0 = up) and full width
  float gravity = 6;                // units per second squared, down
  float spin = 360;                 // degrees per second at most, either way
  bool fadeOut = true;
  bool playOnStart = true;          // plays on its first update
  bool destroyWhenDone = false;     // the node goes when the last particle dies
  std::vector<Color> palette;       // per particle, at random; empty: the start colour
};

class ParticleBurst : public Renderer {
 public:
  ParticleBurst() = default;
  ParticleBurst(ParticleSettings settings, SpritePtr sprite = nullptr)
      : settings_(std::move(settings)), sprite_(std::move(sprite)) {}

  ParticleSettings& Settings() { return settings_; }
  Color GetStartColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  // A square of the start colour when absent.
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }

  void Play();
  void Stop() { particles_.clear(); }
  bool IsPlaying() const { return !particles_.empty(); }
  size_t GetParticleCount() const { return particles_.size(); }

  bool WantsUpdate() const override { return true; }
  void Update() override;
  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, size, angle, spin;
    Color color;
  };
  float Next01();

  ParticleSettings settings_;
  SpritePtr sprite_;
  Color startColor_ = Color::White();
  std::vector<Particle> particles_;
  bool started_ = false;
  uint64_t rng_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace hl
