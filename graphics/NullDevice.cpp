// The silent device and its recorder.
#include "graphics/NullDevice.h"

#include <cstring>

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

void NullDevice::UseProgram(uint32_t program) {
  if (program == bound_) return;
  bound_ = program;
  current_ = &uniforms_[program];
}

NullDevice::Slot<glm::mat4>* NullDevice::MatrixSlot(Uniforms& u, const char* name) {
  if (std::strcmp(name, "model") == 0) return &u.model;
  if (std::strcmp(name, "view") == 0) return &u.view;
  if (std::strcmp(name, "ortho") == 0) return &u.ortho;
  return nullptr;
}

void NullDevice::SetMatrix(const char* name, const glm::mat4& value) {
  if (Slot<glm::mat4>* slot = MatrixSlot(*current_, name))
    *slot = {value, true};
  else
    current_->otherMatrices[name] = value;
}

void NullDevice::SetVec4(const char* name, const glm::vec4& value) {
  if (std::strcmp(name, "color") == 0)
    current_->color = {value, true};
  else if (std::strcmp(name, "textColor") == 0)
    current_->textColor = {value, true};
  else
    current_->otherVec4s[name] = value;
}

void NullDevice::SetVec2(const char* name, const glm::vec2& value) {
  if (std::strcmp(name, "beginUV") == 0)
    current_->beginUV = {value, true};
  else if (std::strcmp(name, "endUV") == 0)
    current_->endUV = {value, true};
  else
    current_->otherVec2s[name] = value;
}

glm::mat4 NullDevice::Matrix(uint32_t program, const std::string& name) const {
  auto p = uniforms_.find(program);
  if (p == uniforms_.end()) return glm::mat4(1.0f);
  Uniforms& u = const_cast<Uniforms&>(p->second);
  if (const Slot<glm::mat4>* slot = MatrixSlot(u, name.c_str()))
    return slot->set ? slot->value : glm::mat4(1.0f);
  auto m = u.otherMatrices.find(name);
  return m == u.otherMatrices.end() ? glm::mat4(1.0f) : m->second;
}

void NullDevice::DrawQuad(uint32_t, uint32_t, uint32_t) {
  if (!recording) return;
  DrawRecord record;
  record.program = bound_;
  record.texture = texture_;
  const Uniforms& u = *current_;
  auto matrix = [](const Slot<glm::mat4>& s) { return s.set ? s.value : glm::mat4(1.0f); };
  auto vec2 = [](const Slot<glm::vec2>& s) { return s.set ? s.value : glm::vec2(0.0f); };
  record.ortho = matrix(u.ortho);
  record.view = matrix(u.view);
  record.model = matrix(u.model);
  if (u.color.set) record.color = u.color.value;
  if (u.textColor.set) record.color = u.textColor.value;
  record.beginUV = vec2(u.beginUV);
  record.endUV = vec2(u.endUV);
  draws.push_back(record);
}
