// The seam between Graphics and the GPU: the few GL operations the draw code needs.
// GlDevice issues them through OpenGL, gathering quads into batches; NullDevice
// (headless runs and unit tests) issues none and can record each frame's quads. Graphics
// holds every rule of what is drawn, so both devices see the same calls in the same order.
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

// One quad as the shaders see it: the unit quad's corners (x, y in [-0.5, 0.5]) through
// model, view and the program's "ortho"; the colour on 0..255 (the glyph tint for the
// text program); beginUV the texture point of the top-right corner, endUV that of the
// bottom-left one.
struct QuadDraw {
  uint32_t program = 0;
  uint32_t texture = 0;  // on unit 0; 0 for none (the colour program samples nothing)
  glm::mat4 model{1.0f};
  glm::mat4 view{1.0f};
  glm::vec4 color{0.0f};
  glm::vec2 beginUV{0.0f};
  glm::vec2 endUV{0.0f};
};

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
  // The buffers quads are drawn from (after the programs are built).
  virtual void CreateQuadBuffers() = 0;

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
  // The program whose uniforms SetMatrix sets.
  virtual void UseProgram(uint32_t program) = 0;
  // A matrix uniform of that program ("ortho"; the per-quad ones travel in QuadDraw).
  virtual void SetMatrix(const char* name, const glm::mat4& value) = 0;
  // One quad, drawn in order after the quads before it. A device may hold quads back and
  // draw a run of them at once; each shows as if drawn alone, with the uniforms in force
  // when it was given, by the next Present or ReadBackBuffer at the latest.
  virtual void DrawQuad(const QuadDraw& quad) = 0;
  // Shows the back buffer (the platform paces frames there).
  virtual void Present() = 0;
  // The back buffer as 8-bit RGBA rows, top row first. False when there is none.
  virtual bool ReadBackBuffer(int width, int height, std::vector<unsigned char>& rgba) = 0;
};
