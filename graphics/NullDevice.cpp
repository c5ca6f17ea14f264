// The silent device and its recorder.
#include "graphics/NullDevice.h"

bool NullDevice::CompileShader(ShaderStage, const std::string&, uint32_t& shader, std::string&) {
  shader = nextName_++;
  return true;
}

bool NullDevice::LinkProgram(uint32_t, uint32_t, uint32_t& program, std::string&) {
  program = nextName_++;
  return true;
}

void NullDevice::CreateQuad(const float (&)[12], const uint32_t (&)[6], uint32_t& vao,
                            uint32_t& vbo, uint32_t& ebo) {
  vao = nextName_++;
  vbo = nextName_++;
  ebo = nextName_++;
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

void NullDevice::SetMatrix(const char* name, const glm::mat4& value) {
  uniforms_[bound_].matrices[name] = value;
}

void NullDevice::SetVec4(const char* name, const glm::vec4& value) {
  uniforms_[bound_].vec4s[name] = value;
}

void NullDevice::SetVec2(const char* name, const glm::vec2& value) {
  uniforms_[bound_].vec2s[name] = value;
}

glm::mat4 NullDevice::Matrix(uint32_t program, const std::string& name) const {
  auto p = uniforms_.find(program);
  if (p == uniforms_.end()) return glm::mat4(1.0f);
  auto m = p->second.matrices.find(name);
  return m == p->second.matrices.end() ? glm::mat4(1.0f) : m->second;
}

void NullDevice::DrawQuad(uint32_t, uint32_t, uint32_t) {
  if (!recording) return;
  DrawRecord record;
  record.program = bound_;
  record.texture = texture_;
  const Uniforms& u = uniforms_[bound_];
  auto matrix = [&](const char* name) {
    auto it = u.matrices.find(name);
    return it == u.matrices.end() ? glm::mat4(1.0f) : it->second;
  };
  auto vec4 = [&](const char* name, glm::vec4& out) {
    auto it = u.vec4s.find(name);
    if (it != u.vec4s.end()) out = it->second;
  };
  auto vec2 = [&](const char* name) {
    auto it = u.vec2s.find(name);
    return it == u.vec2s.end() ? glm::vec2(0.0f) : it->second;
  };
  record.ortho = matrix("ortho");
  record.view = matrix("view");
  record.model = matrix("model");
  vec4("color", record.color);
  vec4("textColor", record.color);
  record.beginUV = vec2("beginUV");
  record.endUV = vec2("endUV");
  draws.push_back(record);
}
