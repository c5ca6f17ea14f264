// The silent device and its recorder.
#include "graphics/NullDevice.h"

#include <cstring>

bool NullDevice::CompileShader(ShaderStage, const std::string&, uint32_t& shader, std::string&) {
  // Shaders, programs and textures share one counter that starts at 1, so no two get the same name
  // and 0 stays free for "none".
  shader = nextName_++;
  return true;
}

bool NullDevice::LinkProgram(uint32_t, uint32_t, uint32_t& program, std::string&) {
  program = nextName_++;
  return true;
}

uint32_t NullDevice::UploadTexture(int, int, PixelChannels, const unsigned char*, TextureUse) {
  return nextName_++;
}

void NullDevice::BeginFrame(const glm::vec4& clearRgba, int width, int height) {
  ++frames;
  lastClear = clearRgba;
  viewportWidth = width;
  viewportHeight = height;
  draws.clear();
}

void NullDevice::UseProgram(uint32_t program) {
  if (program == bound_) return;
  bound_ = program;
  // The first use of a program creates its entry with an identity ortho. The pointer stays good as
  // more programs are added, because a std::map does not move its elements.
  current_ = &uniforms_[program];
}

// The value goes to the program bound last, so UseProgram has to come first; before that it lands
// in the entry of program 0.
void NullDevice::SetMatrix(const char* name, const glm::mat4& value) {
  if (std::strcmp(name, "ortho") == 0)
    current_->ortho = value;
  else
    current_->others[name] = value;
}

glm::mat4 NullDevice::Matrix(uint32_t program, const std::string& name) const {
  auto p = uniforms_.find(program);
  if (p == uniforms_.end()) return glm::mat4(1.0f);
  if (name == "ortho") return p->second.ortho;
  auto m = p->second.others.find(name);
  return m == p->second.others.end() ? glm::mat4(1.0f) : m->second;
}

void NullDevice::DrawQuad(const QuadDraw& quad) {
  if (!recording) return;
  DrawRecord record;
  record.program = quad.program;
  record.texture = quad.texture;
  // Copied at the time of the draw, so a later SetMatrix does not alter quads already recorded.
  record.ortho = uniforms_[quad.program].ortho;
  record.view = quad.view;
  record.model = quad.model;
  record.color = quad.color;
  record.beginUV = quad.beginUV;
  record.endUV = quad.endUV;
  draws.push_back(record);
}
