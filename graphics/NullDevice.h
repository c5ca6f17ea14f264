// The render device of headless runs: no GL calls at all. Shader builds succeed without
// reading a file, textures get fresh names without pixels, and every matrix uniform is
// kept per program, so that with recording on each quad of a frame can be inspected
// (unit tests): its program, texture, matrices, colour and texture rectangle. Quads are
// recorded one by one as given, never batched.
#pragma once
#include <map>
#include <string>

#include "graphics/RenderDevice.h"

// One quad as the shaders would have seen it.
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
  void CreateQuadBuffers() override {}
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
  void DrawQuad(const QuadDraw& quad) override;
  void Present() override { ++presented; }
  bool ReadBackBuffer(int, int, std::vector<unsigned char>&) override { return false; }

  // The program bound now, and a uniform matrix of a program (identity when never set).
  uint32_t BoundProgram() const { return bound_; }
  glm::mat4 Matrix(uint32_t program, const std::string& name) const;

  bool recording = false;         // keep the quads of the current frame
  std::vector<DrawRecord> draws;  // since the last BeginFrame, while recording
  int frames = 0;                 // BeginFrame calls
  int presented = 0;              // Present calls
  glm::vec4 lastClear{0.0f};      // the last clear colour, 0..1
  int viewportWidth = 0;
  int viewportHeight = 0;
  int unpackAlignment = 4;

 private:
  // The matrix uniforms set on a program; "ortho" in a slot of its own, as every
  // recorded quad reads it.
  struct Uniforms {
    glm::mat4 ortho{1.0f};
    std::map<std::string, glm::mat4> others;
  };
  std::map<uint32_t, Uniforms> uniforms_;
  Uniforms* current_ = &uniforms_[0];  // of the bound program
  uint32_t bound_ = 0;
  uint32_t nextName_ = 1;
};
