// Filling and drawing a run of quads.
#include "graphics/QuadBatch.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The unit quad's corners and its two triangles, as one quad was always drawn: the same
// corners in the same order keep every edge and every interpolated value as it was.
constexpr float kCorners[4][3] = {
    {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
constexpr uint32_t kCornerIndices[6] = {3, 2, 1, 3, 1, 0};
constexpr size_t kFirstIndexedQuads = 1024;

// Attribute locations, as the shaders declare them; a mat4 takes four in a row.
enum Attribute : GLuint { kPosition = 0, kModel = 1, kView = 5, kColor = 9, kUv = 10 };

}  // namespace

void QuadBatch::Create() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attribute = [](GLuint location, GLint floats, size_t offset) {
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(location);
  };
  attribute(kPosition, 3, offsetof(Vertex, position));
  for (GLuint column = 0; column < 4; ++column) {
    attribute(kModel + column, 4, offsetof(Vertex, model) + column * 4 * sizeof(float));
    attribute(kView + column, 4, offsetof(Vertex, view) + column * 4 * sizeof(float));
  }
  attribute(kColor, 4, offsetof(Vertex, color));
  attribute(kUv, 4, offsetof(Vertex, uv));
  GrowIndices(kFirstIndexedQuads);
}

void QuadBatch::GrowIndices(size_t quads) {
  std::vector<uint32_t> indices(quads * 6);
  for (size_t q = 0; q < quads; ++q)
    for (size_t i = 0; i < 6; ++i) indices[q * 6 + i] = static_cast<uint32_t>(q * 4) + kCornerIndices[i];
  // The element buffer is part of the vertex array's state.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  indexedQuads_ = quads;
}

bool QuadBatch::Fits(const QuadDraw& quad, bool blend) const {
  return quads_ == 0 || (quad.program == program_ && quad.texture == texture_ && blend == blend_);
}

void QuadBatch::Add(const QuadDraw& quad, bool blend) {
  program_ = quad.program;
  texture_ = quad.texture;
  blend_ = blend;
  Vertex v{};
  std::copy_n(glm::value_ptr(quad.model), 16, v.model);
  std::copy_n(glm::value_ptr(quad.view), 16, v.view);
  std::copy_n(glm::value_ptr(quad.color), 4, v.color);
  v.uv[0] = quad.beginUV.x;
  v.uv[1] = quad.beginUV.y;
  v.uv[2] = quad.endUV.x;
  v.uv[3] = quad.endUV.y;
  for (const auto& corner : kCorners) {
    std::copy_n(corner, 3, v.position);
    vertices_.push_back(v);
  }
  ++quads_;
}

void QuadBatch::Flush(uint32_t& boundProgram, bool& blending) {
  if (quads_ == 0) return;
  if (quads_ > indexedQuads_) GrowIndices(std::max(quads_, indexedQuads_ * 2));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // New storage each run: the driver never waits for a draw still reading the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  if (boundProgram != program_) {
    glUseProgram(program_);
    boundProgram = program_;
  }
  if (blending != blend_) {
    if (blend_)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    blending = blend_;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_ * 6), GL_UNSIGNED_INT, nullptr);
  vertices_.clear();
  quads_ = 0;
}
