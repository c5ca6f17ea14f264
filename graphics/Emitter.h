// The base of the four particle emitters. An emitter owns a fixed pool of particles,
// spawns at most one per drawn frame at its rate from its shape's spawn point, blends
// each particle's colour, size, speed and frame time from spawn to end values over its
// life and draws the live ones. It simulates only inside Draw: hidden or inactive, it
// freezes. Random numbers come from the C library's rand(), never seeded, so runs repeat.
#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "graphics/DrawableObject.h"
#include "graphics/SpriteRenderer.h"

inline constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct Particle {
  glm::vec3 size{0.0f};      // x, y: the quad's scale
  glm::vec3 position{0.0f};  // x, y place the quad; z is carried along
  float age = 0.0f;          // seconds lived
  float lifetime = 0.0f;     // seconds to live
  bool alive = false;
  float speed = 0.0f;
  double direction = 0.0;    // radians
  glm::vec3 velocity{0.0f};  // z stays 0
  glm::vec3 startSize{0.0f};
  glm::vec3 endSize{0.0f};
  glm::vec4 startColor{0.0f};
  glm::vec4 endColor{0.0f};
  float startSpeed = 0.0f;
  float endSpeed = 0.0f;
  float startFrameTime = 0.0f;
  float endFrameTime = 0.0f;
  SpriteRenderer sprite;  // the picture; registered nowhere, flipX never set
};

// Where a particle starts and which way it flies (radians).
struct SpawnPlace {
  glm::vec3 position{0.0f};
  double direction = 0.0;
};

class Emitter : public DrawableObject {
 public:
  static constexpr ComponentType kType = ComponentType::Emitter;
  static constexpr const char* kTypeName = "Emitter";

  Emitter() : DrawableObject(kType) {}

  // The block is the shape's class name. Common keys: "name", "isAnimation", "rate",
  // "maxparticles", "lifetime_min"/"_max", "spawnspeed_min"/"_max", "fps_min"/"_max",
  // "endspeed", "endfps", and the grouped "spawncolor_min"/"_max", "endcolor" {R, G,
  // B, A}, "spawnsize_min"/"_max", "endsize" {x, y, z}; "UI" beside the block. The
  // instance wins key by key (grouped keys whole); without an instance block everything,
  // "UI" included, comes from the archetype. Then the shape's own keys.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  void Dump(Json::Value& out) const override;
  void Uses(NameUses& out) const override;
  void Draw(float dt) override;
  float DrawOrderBias() const override { return 0.01f; }

  // The common keys; the pool is resized to maxParticles (new entries empty).
  virtual void ReadEmitter(const Json::Value& archetype, const Json::Value& instance,
                           const char* key);
  virtual void ReadEmitter(const Json::Value& value, const char* key);
  virtual void ReadEmitterFile(const std::string& path, const char* key);
  virtual SpawnPlace SpawnPoint() { return {}; }

  // Moves, ages and blends the live particles, then spawns into the first free entry
  // when the timer (before this frame's dt) has reached 1 / rate.
  void UpdateParticles(float dt);

  // A value in [min, max): min when the range is empty or its truncated width is 0 (no
  // rand() drawn), else min + rand() % trunc(max - min).
  static float RandomIn(float min, float max);
  // rand() % trunc(extent), or 0 without drawing when trunc(extent) is 0.
  static int RandomBelow(float extent);

  std::vector<Particle> particles;  // the pool; maxParticles entries after Serialize
  int aliveCount = 0;
  int maxParticles = 0;     // 0 to kMaxParticles
  // The most particles one emitter holds; a larger "maxparticles" is read as this.
  static constexpr int kMaxParticles = 10000;
  float spawnTimer = 0.0f;  // seconds since the last spawn
  std::string name;         // texture or animation of every particle
  bool isAnimation = false;
  float rate = 0.0f;  // spawns per second; 0: none
  float lifetimeMin = 0.0f;
  float lifetimeMax = 0.0f;
  float spawnSpeedMin = 0.0f;
  float spawnSpeedMax = 0.0f;
  float fpsMin = 0.0f;  // sprite frame time range at spawn, seconds per cell
  float fpsMax = 0.0f;
  glm::vec4 spawnColorMin{0.0f};
  glm::vec4 spawnColorMax{0.0f};
  glm::vec3 spawnSizeMin{0.0f};
  glm::vec3 spawnSizeMax{0.0f};
  float endSpeed = 0.0f;
  float endFps = 0.0f;
  glm::vec4 endColor{0.0f};
  glm::vec3 endSize{0.0f};

 protected:
  struct ShapeKey {
    const char* key;
    float* field;
  };
  // The shape's own number keys and where they go.
  virtual std::vector<ShapeKey> ShapeKeys() = 0;

 private:
  void Spawn(Particle& p);
  void ResizePool();
};
