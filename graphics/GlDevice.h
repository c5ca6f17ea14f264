// The render device of a real window: OpenGL through GLEW on the compatibility context
// that the platform layer creates; buffer swaps (and frame pacing) go through it too.
// Quads are gathered into runs of one program and texture (QuadBatch); a run is drawn
// when the next quad cannot join it, before a uniform changes, and before the frame is
// read back or shown.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/QuadBatch.h"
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
  void CreateQuadBuffers() override { batch_.Create(); }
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
  void DrawQuad(const QuadDraw& quad) override;
  void Present() override;
  bool ReadBackBuffer(int width, int height, std::vector<unsigned char>& rgba) override;

 private:
  // The location of a uniform of program_, asked of GL once per program and name.
  int Location(const char* name);
  void Flush() { batch_.Flush(glProgram_, blending_); }
  // Whether texture is a sprite picture without an alpha channel (every texel opaque).
  bool Opaque(uint32_t texture) const { return texture < opaque_.size() && opaque_[texture]; }
  void SetOpaque(uint32_t texture, bool opaque);

  Platform* platform_;      // not owned; the window's
  uint32_t program_ = 0;    // whose uniforms SetMatrix sets
  uint32_t glProgram_ = 0;  // bound in GL now
  bool context_ = false;
  bool blending_ = false;   // GL_BLEND as GL has it
  QuadBatch batch_;
  std::vector<bool> opaque_;  // by texture name
  std::map<std::pair<uint32_t, std::string>, int> locations_;
};
