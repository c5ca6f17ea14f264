// OpenGL calls of the render device.
#include "graphics/GlDevice.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Diagnostic.h"
#include "platform/Platform.h"

namespace {

constexpr GLsizei kInfoLogBytes = 512;

GLenum Format(PixelChannels channels) {
  switch (channels) {
    case 1:
      return GL_RED;
    case 3:
      return GL_RGB;
    default:
      return GL_RGBA;
  }
}

}  // namespace

bool GlDevice::CreateContext(bool vsync) {
  context_ = platform_ && platform_->CreateGLContext(vsync);
  if (platform_ && !context_) Diagnose("GlDevice", "", "%s", platform_->LastError().c_str());
  return context_;
}

bool GlDevice::LoadEntryPoints(std::string& error) {
  const GLenum status = glewInit();
  if (status != GLEW_OK) {
    error = reinterpret_cast<const char*>(glewGetErrorString(status));
    return false;
  }
  const GLenum pending = glGetError();
  if (pending != GL_NO_ERROR) {
    char text[48];
    std::snprintf(text, sizeof text, "GL error 0x%04X pending", pending);
    error = text;
    return false;
  }
  return true;
}

bool GlDevice::CompileShader(ShaderStage stage, const std::string& source, uint32_t& shader,
                             std::string& log) {
  shader = glCreateShader(stage == ShaderStage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return true;
  char info[kInfoLogBytes] = {};
  glGetShaderInfoLog(shader, kInfoLogBytes, nullptr, info);
  log = info;
  return false;
}

bool GlDevice::LinkProgram(uint32_t vertexShader, uint32_t fragmentShader, uint32_t& program,
                           std::string& log) {
  program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char info[kInfoLogBytes] = {};
  glGetProgramInfoLog(program, kInfoLogBytes, nullptr, info);
  log = info;
  return false;
}

void GlDevice::SetUnpackAlignment(int alignment) { glPixelStorei(GL_UNPACK_ALIGNMENT, alignment); }

uint32_t GlDevice::UploadTexture(int width, int height, PixelChannels channels,
                                 const unsigned char* pixels, TextureUse use) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  SetOpaque(texture, use == TextureUse::Sprite && channels == 3);
  glBindTexture(GL_TEXTURE_2D, texture);
  const GLenum format = Format(channels);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
               GL_UNSIGNED_BYTE, pixels);
  if (use == TextureUse::Glyph) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // No mipmaps: a GL_LINEAR minification filter never samples them.
  } else if (pixels && width > 0 && height > 0) {
    // The default filter samples mipmaps, so a sprite needs them. They are made by the
    // box filter of MipChain rather than by glGenerateMipmap, which on the software
    // renderer is slow for sizes that are not powers of two.
    ImageLevel level{width, height, {pixels, pixels + static_cast<size_t>(width) * height * channels}};
    for (GLint n = 1; level.width > 1 || level.height > 1; ++n) {
      level = MipChain::Half(level, channels);
      glTexImage2D(GL_TEXTURE_2D, n, static_cast<GLint>(format), level.width, level.height, 0,
                   format, GL_UNSIGNED_BYTE, level.pixels.data());
    }
  }
  return texture;
}

void GlDevice::FillTexture(uint32_t texture, PixelChannels channels,
                           const std::vector<ImageLevel>& levels) {
  Flush();  // a held-back run shows the texture as it was
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, texture);
  const GLenum format = Format(channels);
  for (size_t n = 0; n < levels.size(); ++n) {
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(n), static_cast<GLint>(format), levels[n].width,
                 levels[n].height, 0, format, GL_UNSIGNED_BYTE, levels[n].pixels.data());
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void GlDevice::DeleteTexture(uint32_t texture) {
  Flush();  // a held-back run may still name it
  SetOpaque(texture, false);  // the name may be given again
  const GLuint name = texture;
  glDeleteTextures(1, &name);
}

void GlDevice::BeginFrame(const glm::vec4& clearRgba, int viewportWidth, int viewportHeight) {
  Flush();
  glClearColor(clearRgba.r, clearRgba.g, clearRgba.b, clearRgba.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearDepth(1.0);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_TEXTURE_2D);
  EnableBlending();
  glViewport(0, 0, viewportWidth, viewportHeight);
}

void GlDevice::EnableBlending() {
  Flush();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  blending_ = true;
}

void GlDevice::SetOpaque(uint32_t texture, bool opaque) {
  if (texture >= opaque_.size()) opaque_.resize(texture + 1, false);
  opaque_[texture] = opaque;
}

void GlDevice::UseProgram(uint32_t program) {
  // Bound in GL only when a uniform is set or a run is drawn.
  program_ = program;
}

int GlDevice::Location(const char* name) {
  auto [entry, inserted] = locations_.try_emplace({program_, name}, -1);
  if (inserted) entry->second = glGetUniformLocation(program_, name);
  return entry->second;
}

void GlDevice::SetMatrix(const char* name, const glm::mat4& value) {
  // The quads given so far were given under the old value.
  Flush();
  if (glProgram_ != program_) {
    glUseProgram(program_);
    glProgram_ = program_;
  }
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlDevice::DrawQuad(const QuadDraw& quad) {
  // Every program multiplies its output alpha by the colour's; blending then leaves the
  // picture exactly as it was (a fade at 0, a cover drawn only to fade in later).
  if (!(quad.color.a > 0.0f)) return;
  // A picture without alpha at full colour alpha covers what lies below: blending would
  // write the texel itself, so it is left out (the software renderer then does not read
  // the frame back for those pixels).
  const bool blend = !(Opaque(quad.texture) && quad.color.a >= 255.0f);
  if (!batch_.Fits(quad, blend)) Flush();
  batch_.Add(quad, blend);
}

void GlDevice::Present() {
  Flush();
  if (platform_) platform_->SwapBuffers();
}

bool GlDevice::ReadBackBuffer(int width, int height, std::vector<unsigned char>& rgba) {
  if (!context_ || width <= 0 || height <= 0) return false;
  Flush();
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height));
  // Errors of earlier calls (a failed program bound, say) must not count against the read.
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL rows start at the bottom; image files start at the top.
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + row * static_cast<size_t>(height - 1 - y), row,
                rgba.data() + row * static_cast<size_t>(y));
  return true;
}
