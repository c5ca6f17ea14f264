// The drawing system: the render device (OpenGL, or the null device of headless runs),
// the three shader programs, the unit quad, the resource tables (textures, animations,
// fonts) and the two draw lists, drawn each frame through the camera and the screen
// projections.
#pragma once
#include <array>
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "engine/System.h"
#include "graphics/GraphicsResources.h"
#include "graphics/RenderDevice.h"

namespace Json {
class Value;
}

class DrawableObject;
class NullDevice;
class PictureStore;
class SpriteRenderer;
class TextRenderer;
class Transform;
struct Particle;

struct ShaderPrograms {
  uint32_t animProgram = 0;   // textured quads: sprites, textured particles
  uint32_t colorProgram = 0;  // flat-coloured quads
  uint32_t vertexShader = 0;  // of the program built last
  uint32_t fragmentShader = 0;
  uint32_t textProgram = 0;     // glyph quads
  bool vertexCompiled = false;  // never cleared once set
  bool fragmentCompiled = false;
};

class Graphics : public System {
 public:
  // The largest picture side read (a larger picture is refused before it is decoded), and
  // so also the most cells an animation sheet has on a side.
  static constexpr int kMaxPictureSide = 8192;

  // dataDir: the settings' "Level_dir" prefix, before "TextureAnim.json", "textures/"
  // and "fonts/". vsync is passed on to the GL context.
  Graphics(std::unique_ptr<RenderDevice> renderDevice, bool vsync, const std::string& dataDir);
  ~Graphics() override;

  // One frame: clear, world pass, UI pass, swap. Nothing at all (not even animation)
  // while the window is in the background.
  void Update(float dt) override;
  // A level's clear colour (ClearColorMsg); the client area read again after the
  // window's size or mode changed (WindowResizedMsg).
  void SendMessage(Message* message) override;
  // Context, shaders, quad, window projection, clear colour, then the resource tables.
  // A failed shader build stops it there for the whole run.
  void Initialize() override;
  // Reset: empties both draw lists; the resource tables stay.
  void Clear() override;

  void DrawSprite(const SpriteRenderer& sprite, const Transform& transform);
  void DrawParticle(const Particle& particle);
  void DrawText(const TextRenderer& text, const Transform& transform);
  // Stable sort of worldList, then uiList, by owner z plus the drawable's bias.
  void SortDrawLists();
  // Moves drawable to the list its ui flag names (from the other one), then sorts.
  void MoveToDrawList(DrawableObject* drawable);

  // Background colour on 0..255; the level system sets it from a level's "BG".
  void SetClearColor(const std::array<float, 4>& rgba) { clearColor = rgba; }
  // The drawable area of the window into clientRect (and so the viewport).
  void ReadClientRect();

  // The texture name of a texture or 0 when none was loaded under that name.
  uint32_t TextureName(const std::string& name) const;
  // The animation record of name, or null. The first lookup of an unknown name prints
  // one diagnostic; sprites and particles with such a name are not drawn and not
  // advanced.
  Animation* FindAnimation(const std::string& name);
  // The glyph of byte c in font, or null: unknown fonts, characters the font lacks and
  // bytes outside 7-bit ASCII have none (width 0, nothing drawn).
  const Glyph* FindGlyph(const std::string& font, unsigned char c) const;
  // The pen advance of c at scale, in world units (0 without a glyph).
  float CharWidth(const std::string& font, unsigned char c, float scale) const;

  // Resource loading (Initialize, in this order: fonts, textures, animations).
  void LoadFontList(const Json::Value& list, const std::string& dir);
  void LoadTextureList(const Json::Value& list, const std::string& dir);
  void LoadAnimationList(const Json::Value& list);
  bool LoadFont(const std::string& path, const std::string& name);
  bool LoadTexture(const std::string& path, const std::string& name, bool rgba);
  // framesX or framesY below 1 reads as 1, with a diagnostic.
  void AddAnimation(const std::string& name, const std::string& tex, int framesX, int framesY,
                    int start, int numframes);

  // The file's lines, each followed by "\n". ok is false (and the text empty) when the
  // file cannot be read.
  static std::string ReadShaderSource(const std::string& path, bool& ok);

  // With --screenshot: the last drawn frame as a PNG (rows top-down). False when no
  // frame was captured (no window, or nothing drawn).
  bool HasScreenshot() const { return !shot_.empty(); }
  // The last captured frame as a PNG at path; false with error set when it was not written.
  bool WriteScreenshot(const std::string& path, std::string& error) const;
  // The --shot frames due at the end of this frame's drawing, written at once.
  void WriteShotsOfThisFrame() const;

  // A switch to level is coming (a fade or a scene that ends in it has begun): its
  // pictures start decoding on the workers now, so its start only uploads them. Nothing
  // headless.
  void PrefetchLevel(const std::string& level);

  RenderDevice& Device() { return *device_; }
  // The pictures with a window (decoded when a level names them); null headless.
  PictureStore* Pictures() { return pictures_.get(); }
  // The recording device of headless runs; null with a real window.
  NullDevice* Recorder();

  bool buildShaders = true;  // cleared when a shader build fails
  std::unique_ptr<ShaderPrograms> programSet;
  float windowWidth = 0.0f;  // configured window size in pixels
  float windowHeight = 0.0f;
  std::array<float, 4> clearColor{0.0f, 0.0f, 0.0f, 0.0f};  // R, G, B, A on 0..255
  struct {
    int width = 0;
    int height = 0;
  } clientRect;  // drawable pixels, refreshed every frame
  int fontPixelSize = 100;
  std::map<std::string, std::map<unsigned char, Glyph>> fontTable;
  std::vector<DrawableObject*> worldList;  // not owned
  std::vector<DrawableObject*> uiList;     // not owned
  std::map<std::string, uint32_t> textureTable;
  // Owned records; a null record marks a name that was looked up but never loaded.
  std::map<std::string, std::unique_ptr<Animation>> animationTable;

 private:
  bool LoadShaders();
  bool BuildProgram(const std::string& vertexPath, const std::string& fragmentPath,
                    uint32_t& program);
  void LoadResources();
  // The pictures of the level that starts resident, those no loaded level names freed.
  void PicturesForLevelStart();
  // Sets "ortho" of the programs in the given order, each bound in turn. A rectangle of
  // width or height 0 is not applied: the last projection of the same kind stays.
  enum class Projection { Window, Camera, Ui };
  void ApplyOrtho(Projection kind, float left, float right, float bottom, float top);
  void SetOrtho(Projection kind, const glm::mat4& ortho);
  // model, view, colour and texture rectangle of one sprite record, then the quad.
  void DrawTexturedQuad(const SpriteRenderer& sprite, const glm::mat4& model,
                        const glm::mat4& view);
  void DrawGlyphs(const TextRenderer& text, const std::string& line, float x, float y);
  void DrawQuad(const QuadDraw& quad);

  std::unique_ptr<RenderDevice> device_;
  bool quadBuffers_ = false;  // made; not after a failed shader build
  std::unique_ptr<PictureStore> pictures_;
  // The pictures each loaded level names, found when it first starts.
  std::map<std::string, std::vector<std::string>> levelPictures_;
  std::string prefetched_;  // the level asked for ahead since the last level start
  bool vsync_;
  std::string dataDir_;
  // Last projection applied per kind, for the zero-size rule; a zero size is reported
  // once per kind until that kind is sized again.
  std::map<Projection, glm::mat4> lastOrtho_;
  DiagnoseOnce zeroSize_;
  DiagnoseOnce unknownNames_;  // textures and fonts drawn by a name no list holds
  // --screenshot: each drawn frame's back buffer, read before the swap.
  bool capture_ = false;
  std::vector<unsigned char> shot_;
  int shotWidth_ = 0;
  int shotHeight_ = 0;
};

extern Graphics* GRAPHICS;
