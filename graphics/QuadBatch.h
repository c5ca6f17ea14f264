// The quads GlDevice has been given and not drawn yet: a run of one program and one
// texture, written four corners a quad into a streaming vertex buffer and drawn with one
// glDrawElements. Each corner carries its quad's matrices, colour and texture rectangle,
// so the shaders compute exactly what they computed when those were uniforms of one
// draw per quad, and the picture stays the same to the bit.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/RenderDevice.h"

class QuadBatch {
 public:
  // The vertex array, the streaming vertex buffer and the index buffer (the GL context
  // is current).
  void Create();
  bool Empty() const { return quads_ == 0; }
  // True when quad can join the run (same program, texture and blending, or the run is
  // empty).
  bool Fits(const QuadDraw& quad, bool blend) const;
  void Add(const QuadDraw& quad, bool blend);
  // Draws the run with its program, texture and blending and empties it. boundProgram
  // and blending are GL's state, kept up to date.
  void Flush(uint32_t& boundProgram, bool& blending);

 private:
  // One corner: where it lies on the unit quad, then its quad's data.
  struct Vertex {
    float position[3];
    float model[16];
    float view[16];
    float color[4];
    float uv[4];  // beginUV, endUV
  };
  void GrowIndices(size_t quads);

  std::vector<Vertex> vertices_;
  size_t quads_ = 0;
  size_t indexedQuads_ = 0;  // quads the index buffer holds indices for
  uint32_t program_ = 0;
  uint32_t texture_ = 0;
  bool blend_ = true;
  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  uint32_t ebo_ = 0;
};
