// The seam between Graphics and the GPU: the few GL operations the draw code needs.
// GlDevice issues them through OpenGL; NullDevice (headless runs and unit tests) issues
// none and can record each frame's draw calls. Graphics holds every rule of what is
// drawn, so both devices see the same calls in the same order.
#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "graphics/MipChain.h"

enum class ShaderStage { Vertex, Fragment };

// How a texture is uploaded: a sprite image keeps the GL defaults (mipmapped
// minification, repeat) and gets mipmaps; a glyph is clamped and linearly filtered.
enum class TextureUse { Sprite, Glyph };

// Channels per pixel of an upload: 1 (GL_RED), 3 (GL_RGB) or 4 (GL_RGBA).
using PixelChannels = int;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // The GL context on the game window; false when there is none.
  virtual bool CreateContext(bool vsync) = 0;
  // Loads the GL entry points (glewInit). False with error set when that fails or
  // leaves a GL error pending.
  virtual bool LoadEntryPoints(std::string& error) = 0;
  // False when shaders are not compiled from their source files at all (no GPU).
  virtual bool CompilesShaders() const = 0;
  // A shader object from source; on failure log holds the driver's info log (at most
  // 512 bytes). The shader name is set in both cases.
  virtual bool CompileShader(ShaderStage stage, const std::string& source, uint32_t& shader,
                             std::string& log) = 0;
  // A program from two shaders; the program name is set in both cases.
  virtual bool LinkProgram(uint32_t vertexShader, uint32_t fragmentShader, uint32_t& program,
                           std::string& log) = 0;
  // Vertex array, vertex buffer and index buffer of the quad; attribute 0 is 3 floats.
  virtual void CreateQuad(const float (&vertices)[12], const uint32_t (&indices)[6], uint32_t& vao,
                          uint32_t& vbo, uint32_t& ebo) = 0;

  virtual void SetUnpackAlignment(int alignment) = 0;
  // A 2-D texture from tightly packed rows (top row first); pixels may be null on the
  // null device. Returns the texture name.
  virtual uint32_t UploadTexture(int width, int height, PixelChannels channels,
                                 const unsigned char* pixels, TextureUse use) = 0;
  // Gives texture (a name UploadTexture made without pixels) the images of levels, level 0
  // first: a sprite and the mipmaps made with it. The texture bound before stays bound.
  virtual void FillTexture(uint32_t texture, PixelChannels channels,
                           const std::vector<ImageLevel>& levels) = 0;
  // Frees a texture and its name (a picture no loaded level shows).
  virtual void DeleteTexture(uint32_t texture) = 0;
  // False when image files need not be decoded (nothing is uploaded).
  virtual bool WantsPixels() const = 0;
  // False when draw calls reach no screen and no one watches them (the null device
  // while it does not record): per-glyph work can then be left out.
  virtual bool Draws() const = 0;

  // Clear to rgba (0..1), back-face culling, blending, the viewport.
  virtual void BeginFrame(const glm::vec4& clearRgba, int viewportWidth, int viewportHeight) = 0;
  virtual void EnableBlending() = 0;
  virtual void UseProgram(uint32_t program) = 0;
  // Uniforms of the bound program, looked up by name.
  virtual void SetMatrix(const char* name, const glm::mat4& value) = 0;
  virtual void SetVec4(const char* name, const glm::vec4& value) = 0;
  virtual void SetVec2(const char* name, const glm::vec2& value) = 0;
  virtual void SetSampler(const char* name, int unit) = 0;
  // Texture unit 0, GL_TEXTURE_2D.
  virtual void BindTexture(uint32_t texture) = 0;
  // One glDrawElements of the quad's six indices.
  virtual void DrawQuad(uint32_t vao, uint32_t vbo, uint32_t ebo) = 0;
  // Shows the back buffer (the platform paces frames there).
  virtual void Present() = 0;
  // The back buffer as 8-bit RGBA rows, top row first. False when there is none.
  virtual bool ReadBackBuffer(int width, int height, std::vector<unsigned char>& rgba) = 0;
};
