// The bare reference programs of tools/bench: an SDL2 window with a GL context, as the
// game opens it, drawing quads and nothing else.
//   reference one FRAMES              one textured quad
//   reference naive QUADS FRAMES      QUADS quads, each its own texture, one draw each,
//                                     uniforms looked up by name (the game's way today)
//   reference batched QUADS FRAMES    the same quads from one atlas in a single draw
//   ... paced                         (after FRAMES) frames start on a 1/60 s grid, as the
//                                     game paces them, for the idle-CPU figure
// Prints "frame_ms <median of the frames after the first>" and exits.
#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The matrices apply from right to left: model sizes the quad, view places it, ortho maps window
// units to clip space.
const char* kVertex = R"(#version 130
in vec2 pos; in vec2 uv; out vec2 v_uv;
uniform mat4 model; uniform mat4 view; uniform mat4 ortho;
void main() { v_uv = uv; gl_Position = ortho * view * model * vec4(pos, 0.0, 1.0); })";
const char* kFragment = R"(#version 130
in vec2 v_uv; out vec4 color; uniform sampler2D tex; uniform vec4 tint;
void main() { color = texture(tex, v_uv) * tint; })";

GLuint Shader(GLenum stage, const char* source) {
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// Fills the four channels with one value, alpha included, so a low value is also nearly
// transparent. The new texture is left bound.
GLuint Texture(int w, int h, unsigned char value) {
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, value);
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // The default filter expects mipmaps. Only level 0 is uploaded, so without this line the texture
  // would be incomplete and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return t;
}

// Builds a scale and a shift; it is the identity only for 1, 1, 0, 0. OpenGL stores matrices by
// column, so the shift sits in elements 12 and 13 and the uploads pass GL_FALSE for transpose.
void Identity(float* m, float sx, float sy, float tx, float ty) {
  std::memset(m, 0, 16 * sizeof(float));
  m[0] = sx;
  m[5] = sy;
  m[10] = 1.0f;
  m[12] = tx;
  m[13] = ty;
  m[15] = 1.0f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: reference one FRAMES | naive|batched QUADS FRAMES\n");
    return 2;
  }
  // A mode that is neither "one" nor "batched" runs the naive path.
  const bool one = std::strcmp(argv[1], "one") == 0;
  const bool batched = std::strcmp(argv[1], "batched") == 0;
  // "one" takes no quad count, so its later arguments sit one place earlier: the frame count is
  // argument 2 instead of 3, and "paced" is 3 instead of 4.
  const int quads = one ? 1 : std::atoi(argv[2]);
  const int frames = std::atoi(argv[one ? 2 : 3]);
  const bool paced = argc > (one ? 3 : 4) && std::strcmp(argv[one ? 3 : 4], "paced") == 0;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  if (!window) return 3;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  // No waiting for the screen refresh, which would otherwise hide the drawing cost in the frame
  // time.
  SDL_GL_SetSwapInterval(0);
  // GLEW loads its function pointers from the current context, so this must follow the context's
  // creation and come before the shader calls.
  glewInit();
  GLuint program = glCreateProgram();
  glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragment));
  // Attribute locations take effect at link time, so they are bound before it. They must match the
  // 0 and 1 used for the vertex arrays below.
  glBindAttribLocation(program, 0, "pos");
  glBindAttribLocation(program, 1, "uv");
  glLinkProgram(program);
  glUseProgram(program);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  // Quads laid out like lines of text: 8 x 10 cells, 60 to a row.
  struct Quad {
    float x, y, w, h;
  };
  std::vector<Quad> layout;
  // x and y are quad centres, with the origin mid-window and y upwards. Quad 61 is second in the
  // second row: x = -600 + 20 = -580, y = 320 - 30 = 290.
  for (int i = 0; i < quads; ++i)
    layout.push_back({-600.0f + (i % 60) * 20.0f, 320.0f - (i / 60) * 30.0f, 16.0f, 20.0f});
  if (one) layout[0] = {0.0f, 0.0f, 1280.0f, 720.0f};

  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // Four floats per vertex, position then texture coordinates, so the second pair starts 8 bytes
  // in. These calls record the buffer bound at this moment, so it must be bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  std::vector<float> vertices;
  auto corner = [&](float x, float y, float u, float v) {
    vertices.insert(vertices.end(), {x, y, u, v});
  };
  std::vector<GLuint> textures;
  if (batched) {
    // Every quad already placed, its cell of one shared atlas.
    for (const Quad& q : layout) {
      // Positions are final here, so the whole set needs one pair of matrices and one draw call. v
      // is 1 at the bottom edge and 0 at the top.
      const float l = q.x - q.w / 2, r = q.x + q.w / 2, b = q.y - q.h / 2, t = q.y + q.h / 2;
      corner(l, b, 0, 1), corner(r, b, 1, 1), corner(r, t, 1, 0);
      corner(l, b, 0, 1), corner(r, t, 1, 0), corner(l, t, 0, 0);
    }
    textures.push_back(Texture(512, 512, 200));
  } else {
    // One unit square around the origin serves the whole layout; the matrices in the frame loop
    // stretch and move it.
    corner(-0.5f, -0.5f, 0, 1), corner(0.5f, -0.5f, 1, 1), corner(0.5f, 0.5f, 1, 0);
    corner(-0.5f, -0.5f, 0, 1), corner(0.5f, 0.5f, 1, 0), corner(-0.5f, 0.5f, 0, 0);
    // A separate texture per quad makes each draw need its own bind. The fill value wraps after
    // 255, so quad 256 is filled with 0 again.
    for (int i = 0; i < quads; ++i) textures.push_back(Texture(8, 10, static_cast<unsigned char>(i)));
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  float ortho[16];
  // Maps the 1280 by 720 window to -1..1: x = 640 gives 1, y = -360 gives -1.
  Identity(ortho, 2.0f / 1280.0f, 2.0f / 720.0f, 0.0f, 0.0f);
  float m[16];

  std::vector<double> times;
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    // Deadlines are counted from the common start, so one late frame does not shift the later
    // ones. begin is taken after the sleep, which keeps the wait out of the measured time.
    if (paced) std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * f);
    const auto begin = std::chrono::steady_clock::now();
    SDL_Event event;
    // Events are discarded, but the queue must be emptied so the system sees the window as
    // responsive.
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUniformMatrix4fv(glGetUniformLocation(program, "ortho"), 1, GL_FALSE, ortho);
    glUniform4f(glGetUniformLocation(program, "tint"), 1, 1, 1, 1);
    if (batched) {
      // The vertices are already placed, so the same identity matrix serves as model and view.
      Identity(m, 1, 1, 0, 0);
      glUniformMatrix4fv(glGetUniformLocation(program, "model"), 1, GL_FALSE, m);
      glUniformMatrix4fv(glGetUniformLocation(program, "view"), 1, GL_FALSE, m);
      glBindTexture(GL_TEXTURE_2D, textures[0]);
      // Four floats make a vertex and six vertices a quad: 10 quads hold 240 floats and draw 60
      // vertices.
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 4));
    } else {
      for (int i = 0; i < quads; ++i) {
        const Quad& q = layout[static_cast<size_t>(i)];
        glBindTexture(GL_TEXTURE_2D, textures[static_cast<size_t>(i)]);
        // The lookups by name are repeated for each quad on purpose: they are part of the cost
        // this mode measures.
        glUniform1i(glGetUniformLocation(program, "tex"), 0);
        // Size goes into model and position into view. m is reused because the upload copies it
        // before the next call fills it.
        Identity(m, q.w, q.h, 0, 0);
        glUniformMatrix4fv(glGetUniformLocation(program, "model"), 1, GL_FALSE, m);
        Identity(m, 1, 1, q.x, q.y);
        glUniformMatrix4fv(glGetUniformLocation(program, "view"), 1, GL_FALSE, m);
        glDrawArrays(GL_TRIANGLES, 0, 6);
      }
    }
    SDL_GL_SwapWindow(window);
    // Waits until the GPU has finished, so the time covers the drawing itself and not just the
    // queuing of commands.
    glFinish();
    times.push_back(std::chrono::duration<double, std::milli>(
                        std::chrono::steady_clock::now() - begin).count());
  }
  // The first frame carries one-off setup costs. It is kept only when it is the sole one.
  if (times.size() > 1) times.erase(times.begin());
  std::sort(times.begin(), times.end());
  // The median ignores a few slow outliers. With an even count it is the upper of the middle two:
  // of 4 times, the third smallest. No frames prints 0.
  std::printf("frame_ms %.3f\n", times.empty() ? 0.0 : times[times.size() / 2]);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
