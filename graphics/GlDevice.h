// The render device of a real window: OpenGL through GLEW on the compatibility context
// that the platform layer creates; buffer swaps (and frame pacing) go through it too.
#pragma once
#include "graphics/RenderDevice.h"

class Platform;

class GlDevice : public RenderDevice {
 public:
  explicit GlDevice(Platform* windowPlatform) : platform_(windowPlatform) {}

  bool CreateContext(bool vsync) override;
  bool LoadEntryPoints(std::string& error) override;
  bool CompilesShaders() const override { return true; }
  bool CompileShader(ShaderStage stage, const std::string& source, uint32_t& shader,
                     std::string& log) override;
  bool LinkProgram(uint32_t vertexShader, uint32_t fragmentShader, uint32_t& program,
                   std::string& log) override;
  void CreateQuad(const float (&vertices)[12], const uint32_t (&indices)[6], uint32_t& vao,
                  uint32_t& vbo, uint32_t& ebo) override;
  void SetUnpackAlignment(int alignment) override;
  uint32_t UploadTexture(int width, int height, PixelChannels channels, const unsigned char* pixels,
                         TextureUse use) override;
  void FillTexture(uint32_t texture, PixelChannels channels,
                   const std::vector<ImageLevel>& levels) override;
  void DeleteTexture(uint32_t texture) override;
  bool WantsPixels() const override { return true; }
  bool Draws() const override { return true; }
  void BeginFrame(const glm::vec4& clearRgba, int viewportWidth, int viewportHeight) override;
  void EnableBlending() override;
  void UseProgram(uint32_t program) override;
  void SetMatrix(const char* name, const glm::mat4& value) override;
  void SetVec4(const char* name, const glm::vec4& value) override;
  void SetVec2(const char* name, const glm::vec2& value) override;
  void SetSampler(const char* name, int unit) override;
  void BindTexture(uint32_t texture) override;
  void DrawQuad(uint32_t vao, uint32_t vbo, uint32_t ebo) override;
  void Present() override;
  bool ReadBackBuffer(int width, int height, std::vector<unsigned char>& rgba) override;

 private:
  int Location(const char* name) const;

  Platform* platform_;    // not owned; the window's
  uint32_t program_ = 0;  // bound now
  bool context_ = false;
};
