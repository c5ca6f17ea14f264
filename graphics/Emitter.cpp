// Emitter reading, the particle update and the spawn order of rand() calls.
#include "graphics/Emitter.h"

#include <cmath>
#include <cstdlib>

#include "engine/Diagnostic.h"
#include "engine/Fatal.h"
#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"

namespace {

using J = JsonRead;

glm::vec3 ReadSize(const Json::Value& v) {
  return {J::Float(v, "x"), J::Float(v, "y"), J::Float(v, "z")};
}

// min + r % trunc(max - min) for a value r already drawn; min for an empty range.
float RangeWith(int r, float min, float max) {
  if (min == max) return min;
  const int k = static_cast<int>(max - min);
  if (k == 0) return min;
  return min + static_cast<float>(r % k);
}

}  // namespace

float Emitter::RandomIn(float min, float max) {
  if (min == max) return min;
  const int k = static_cast<int>(max - min);
  if (k == 0) return min;
  return min + static_cast<float>(std::rand() % k);
}

int Emitter::RandomBelow(float extent) {
  const int k = static_cast<int>(extent);
  return k == 0 ? 0 : std::rand() % k;
}

void Emitter::Serialize(const Json::Value& A, const Json::Value& I) {
  const char* key = TypeName();
  ReadEmitter(A, I, key);
  // Without an instance block the single-value overload reads everything from the archetype, shape
  // keys included. With one, each shape key is looked up in the instance block first.
  if (!J::Has(I, key)) {
    Serialize(A);
    return;
  }
  const Json::Value& ib = J::Object(I, key);
  const Json::Value& ab = J::Object(A, key);
  for (const ShapeKey& k : ShapeKeys()) *k.field = J::Float(J::Has(ib, k.key) ? ib : ab, k.key);
}

void Emitter::Serialize(const Json::Value& value) {
  const char* key = TypeName();
  ReadEmitter(value, key);
  const Json::Value& block = J::Object(value, key);
  for (const ShapeKey& k : ShapeKeys()) *k.field = J::Float(block, k.key);
}

void Emitter::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Graphics");
}

void Emitter::ReadEmitter(const Json::Value& A, const Json::Value& I, const char* key) {
  if (!J::Has(I, key)) {
    ReadEmitter(A, key);
    return;
  }
  const Json::Value& ib = J::Object(I, key);
  const Json::Value& ab = J::Object(A, key);
  // Picks the block per key, not per part: an instance "endcolor" holding only R hides the
  // archetype's whole colour, and G, B and A read as 0.
  auto from = [&](const char* k) -> const Json::Value& { return J::Has(ib, k) ? ib : ab; };
  auto number = [&](const char* k) { return J::Float(from(k), k); };
  auto block = [&](const char* k) -> const Json::Value& { return J::Object(from(k), k); };
  name = J::String(from("name"), "name");
  isAnimation = J::Bool(from("isAnimation"), "isAnimation");
  rate = number("rate");
  lifetimeMin = number("lifetime_min");
  lifetimeMax = number("lifetime_max");
  spawnSpeedMin = number("spawnspeed_min");
  spawnSpeedMax = number("spawnspeed_max");
  fpsMin = number("fps_min");
  fpsMax = number("fps_max");
  spawnColorMin = ReadColor(block("spawncolor_min"));
  spawnColorMax = ReadColor(block("spawncolor_max"));
  spawnSizeMin = ReadSize(block("spawnsize_min"));
  spawnSizeMax = ReadSize(block("spawnsize_max"));
  endSpeed = number("endspeed");
  endFps = number("endfps");
  endColor = ReadColor(block("endcolor"));
  endSize = ReadSize(block("endsize"));
  maxParticles = J::Int(from("maxparticles"), "maxparticles");
  ResizePool();
  ui = J::Bool(I, "UI");
  if (ui) MoveToDrawList();
}

void Emitter::ReadEmitter(const Json::Value& value, const char* key) {
  const Json::Value& b = J::Object(value, key);
  name = J::String(b, "name");
  isAnimation = J::Bool(b, "isAnimation");
  rate = J::Float(b, "rate");
  lifetimeMin = J::Float(b, "lifetime_min");
  lifetimeMax = J::Float(b, "lifetime_max");
  spawnSpeedMin = J::Float(b, "spawnspeed_min");
  spawnSpeedMax = J::Float(b, "spawnspeed_max");
  fpsMin = J::Float(b, "fps_min");
  fpsMax = J::Float(b, "fps_max");
  spawnColorMin = ReadColor(J::Object(b, "spawncolor_min"));
  spawnColorMax = ReadColor(J::Object(b, "spawncolor_max"));
  spawnSizeMin = ReadSize(J::Object(b, "spawnsize_min"));
  spawnSizeMax = ReadSize(J::Object(b, "spawnsize_max"));
  endSpeed = J::Float(b, "endspeed");
  endFps = J::Float(b, "endfps");
  endColor = ReadColor(J::Object(b, "endcolor"));
  endSize = ReadSize(J::Object(b, "endsize"));
  maxParticles = J::Int(b, "maxparticles");
  ui = J::Bool(value, "UI");
  if (ui) MoveToDrawList();
  ResizePool();
}

void Emitter::ReadEmitterFile(const std::string& path, const char* key) {
  const Json::Value value = J::ParseFileOrFail(path, "!fst.fail()", "Graphics");
  J::Source source(path);
  ReadEmitter(value, key);
}

void Emitter::ResizePool() {
  // Both limits are applied before the resize; a negative count cast to size_t would ask for an
  // enormous pool.
  if (maxParticles < 0) {
    Diagnose("Emitter", J::CurrentSource(), "\"maxparticles\" %d on %s read as 0", maxParticles,
             owner ? ("object \"" + owner->name + "\"").c_str() : "an emitter");
    maxParticles = 0;
  }
  if (maxParticles > kMaxParticles) {
    Diagnose("Emitter", J::CurrentPlace(), "\"maxparticles\" %d on %s is over the most an emitter holds; read as %d",
             maxParticles, owner ? ("object \"" + owner->name + "\"").c_str() : "an emitter", kMaxParticles);
    maxParticles = kMaxParticles;
  }
  particles.resize(static_cast<size_t>(maxParticles));
}

void Emitter::Uses(NameUses& out) const {
  if (!name.empty()) out.push_back({isAnimation ? "animation" : "texture", name});
}

void Emitter::Dump(Json::Value& out) const {
  out["rate"] = rate;
  out["aliveCount"] = aliveCount;
}

void Emitter::Draw(float dt) {
  UpdateParticles(dt);
  for (const Particle& p : particles)
    if (p.alive) GRAPHICS->DrawParticle(p);
}

void Emitter::UpdateParticles(float dt) {
  // The test uses the timer from earlier frames only.
  bool spawnNow = rate != 0.0f && spawnTimer >= 1.0f / rate;
  // Added after the test, so at rate 4 and dt 0.125 the timer reads 0.125, then 0.25, and the
  // third frame spawns. The spawn sets it to 0 rather than subtracting the interval, so this
  // repeats every three frames.
  spawnTimer += dt;
  // aliveCount must match the alive flags: at 0 with nothing to spawn, the pool is not walked.
  if (!spawnNow && aliveCount == 0) return;
  for (Particle& p : particles) {
    if (p.alive) {
      p.position.x += p.velocity.x * dt;
      p.position.y += p.velocity.y * dt;
      p.position.z += p.velocity.z * dt;
      p.sprite.Animate(dt);
      // Blending uses the age before this frame's dt. A particle with lifetime 2 and age 0.5 has t
      // 0.25, so a speed going from 100 to 20 is now 80. The zero test avoids dividing by 0.
      const float t = p.lifetime == 0.0f ? 0.0f : p.age / p.lifetime;
      p.sprite.color = p.startColor + (p.endColor - p.startColor) * t;
      p.speed = p.startSpeed + (p.endSpeed - p.startSpeed) * t;
      p.size = p.startSize + (p.endSize - p.startSize) * t;
      p.sprite.frameTime = p.startFrameTime + (p.endFrameTime - p.startFrameTime) * t;
      // The speed is added every frame, without dt: particles accelerate.
      p.velocity.x += std::cos(p.direction) * p.speed;
      p.velocity.y += std::sin(p.direction) * p.speed;
      p.age += dt;
      // A living particle skips the spawn test. One that has just died falls through, so its entry
      // can be filled again in this same frame.
      if (!(p.age > p.lifetime)) continue;
      p.alive = false;
      --aliveCount;
    }
    // Clearing spawnNow limits the walk to one spawn. With a full pool the timer is not reset, so
    // the spawn happens in the first frame that frees an entry.
    if (spawnNow && aliveCount < maxParticles) {
      Spawn(p);
      spawnNow = false;
      spawnTimer = 0.0f;
    }
  }
}

// The order of the random draws is part of the effect: lifetime, speed, the shared value for size
// and frame time, the spawn point, then the colour. Moving, adding or removing a draw shifts the
// rand() values that follow, in other emitters too.
void Emitter::Spawn(Particle& p) {
  p.alive = true;
  p.lifetime = RandomIn(lifetimeMin, lifetimeMax);
  p.speed = RandomIn(spawnSpeedMin, spawnSpeedMax);
  p.sprite.SetTexture(name, isAnimation);
  if (isAnimation) {
    // Without these an animated particle would show its first cell for its whole life.
    p.sprite.play = true;
    p.sprite.loop = true;
  }
  // One value serves the three size components and the frame time.
  const int r = std::rand();
  // Equal ranges give equal results: 10 to 20 in both x and y with r 37 gives 17 for both, so a
  // square stays square.
  p.size.x = RangeWith(r, spawnSizeMin.x, spawnSizeMax.x);
  p.size.y = RangeWith(r, spawnSizeMin.y, spawnSizeMax.y);
  p.size.z = RangeWith(r, spawnSizeMin.z, spawnSizeMax.z);
  // The width is truncated here as well: 0.05 to 0.2 has width 0, hence fpsMin.
  p.sprite.frameTime = RangeWith(r, fpsMin, fpsMax);
  const SpawnPlace place = SpawnPoint();
  p.position = place.position;
  p.direction = place.direction;
  // Each channel is drawn on its own, so the hue can vary; a channel whose minimum equals its
  // maximum takes no draw.
  for (int c = 0; c < 4; ++c) p.sprite.color[c] = RandomIn(spawnColorMin[c], spawnColorMax[c]);
  p.velocity = glm::vec3(std::cos(p.direction) * p.speed, std::sin(p.direction) * p.speed, 0.0f);
  // The start values are copied once the draws are done, because UpdateParticles overwrites the
  // current ones each frame and blends from these.
  p.startSize = p.size;
  p.endSize = endSize;
  p.startColor = p.sprite.color;
  p.endColor = endColor;
  p.startSpeed = p.speed;
  p.endSpeed = endSpeed;
  p.startFrameTime = p.sprite.frameTime;
  p.endFrameTime = endFps;
  p.age = 0.0f;
  ++aliveCount;
}
