// The render device of headless runs: no GL calls at all. Shader builds succeed without
// reading a file, textures get fresh names without pixels, and every uniform is kept per
// program, so that with recording on each draw call of a frame can be inspected (unit
// tests): its program, texture, matrices, colour and texture rectangle. The uniforms the
// shaders have sit in fixed slots: a headless frame sets thousands of them, and keying
// each by a string made them most of its cost.
#pragma once
#include <map>
#include <string>

#include "graphics/RenderDevice.h"

// One glDrawElements as the shaders would have seen it.
struct DrawRecord {
  uint32_t program = 0;
  uint32_t texture = 0;  // bound on unit 0 (0: none)
  glm::mat4 ortho{1.0f};
  glm::mat4 view{1.0f};
  glm::mat4 model{1.0f};
  glm::vec4 color{0.0f};  // "color", or "textColor" for the text program
  glm::vec2 beginUV{0.0f};
  glm::vec2 endUV{0.0f};
};

class NullDevice : public RenderDevice {
 public:
  bool CreateContext(bool) override { return true; }
  bool LoadEntryPoints(std::string&) override { return true; }
  bool CompilesShaders() const override { return false; }
  bool CompileShader(ShaderStage, const std::string&, uint32_t& shader, std::string&) override;
  bool LinkProgram(uint32_t, uint32_t, uint32_t& program, std::string&) override;
  void CreateQuad(const float (&)[12], const uint32_t (&)[6], uint32_t& vao, uint32_t& vbo,
                  uint32_t& ebo) override;
  void SetUnpackAlignment(int alignment) override { unpackAlignment = alignment; }
  uint32_t UploadTexture(int, int, PixelChannels, const unsigned char*, TextureUse) override;
  void FillTexture(uint32_t, PixelChannels, const std::vector<ImageLevel>&) override {}
  void DeleteTexture(uint32_t) override {}
  bool WantsPixels() const override { return false; }
  bool Draws() const override { return recording; }
  void BeginFrame(const glm::vec4& clearRgba, int viewportWidth, int viewportHeight) override;
  void EnableBlending() override {}
  void UseProgram(uint32_t program) override;
  void SetMatrix(const char* name, const glm::mat4& value) override;
  void SetVec4(const char* name, const glm::vec4& value) override;
  void SetVec2(const char* name, const glm::vec2& value) override;
  void SetSampler(const char*, int) override {}
  void BindTexture(uint32_t texture) override { texture_ = texture; }
  void DrawQuad(uint32_t, uint32_t, uint32_t) override;
  void Present() override { ++presented; }
  bool ReadBackBuffer(int, int, std::vector<unsigned char>&) override { return false; }

  // The program bound now, and a uniform matrix of a program (identity when never set).
  uint32_t BoundProgram() const { return bound_; }
  glm::mat4 Matrix(uint32_t program, const std::string& name) const;

  bool recording = false;         // keep the draw calls of the current frame
  std::vector<DrawRecord> draws;  // since the last BeginFrame, while recording
  int frames = 0;                 // BeginFrame calls
  int presented = 0;              // Present calls
  glm::vec4 lastClear{0.0f};      // the last clear colour, 0..1
  int viewportWidth = 0;
  int viewportHeight = 0;
  int unpackAlignment = 4;

 private:
  // A uniform's value and whether it was ever set.
  template <typename T>
  struct Slot {
    T value{};
    bool set = false;
  };
  struct Uniforms {
    Slot<glm::mat4> ortho, view, model;
    Slot<glm::vec4> color, textColor;
    Slot<glm::vec2> beginUV, endUV;
    // Names no shader of the game has.
    std::map<std::string, glm::mat4> otherMatrices;
    std::map<std::string, glm::vec4> otherVec4s;
    std::map<std::string, glm::vec2> otherVec2s;
  };
  static Slot<glm::mat4>* MatrixSlot(Uniforms& u, const char* name);
  std::map<uint32_t, Uniforms> uniforms_;
  Uniforms* current_ = &uniforms_[0];  // of the bound program
  uint32_t bound_ = 0;
  uint32_t texture_ = 0;
  uint32_t nextName_ = 1;
};
