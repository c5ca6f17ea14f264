// Start-up of the drawing system (context, shaders, quad, projections), the frame with
// its two passes, the draw order and the quad draws of sprites, particles and glyphs.
#include "graphics/Graphics.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Message.h"
#include "engine/RunOptions.h"
#include "engine/WindowsSystem.h"
#include "graphics/DrawableObject.h"
#include "graphics/Emitter.h"
#include "graphics/NullDevice.h"
#include "graphics/PictureStore.h"
#include "graphics/PngFile.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"

// Carries drawing from start-up to the buffer swap. Initialize makes the context, the programs and
// the quad buffers in that order, then loads the resources. Each Update sets the camera projection
// and walks worldList, then sets the screen projection and walks uiList. Sprites and particles
// meet in DrawTexturedQuad and text in DrawGlyphs; both pass their quads to the device through
// DrawQuad and leave the anim program bound, which is the state each pass starts from.
Graphics* GRAPHICS = nullptr;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Fonts hold glyphs of the 7-bit codes only (see FindGlyph).
constexpr unsigned char kLastGlyphCode = 127;

// kind indexes the names, so their order must follow the Projection enumerators: Window, Camera,
// Ui. The names also serve as the keys under which zeroSize_ remembers what it has reported.
const char* ProjectionName(int kind) {
  static const char* const kNames[] = {"window", "\"Camera\"", "\"Canvas\" or window"};
  return kNames[kind];
}

}  // namespace

Graphics::Graphics(std::unique_ptr<RenderDevice> renderDevice, bool vsync,
                   const std::string& dataDir)
    : device_(std::move(renderDevice)), vsync_(vsync), dataDir_(dataDir) {
  // The newest instance takes the global; the destructor clears it only while it still points to
  // the object being destroyed.
  GRAPHICS = this;
}

Graphics::~Graphics() {
  // GL objects and the context go with the process (and the platform's window).
  if (GRAPHICS == this) GRAPHICS = nullptr;
}

NullDevice* Graphics::Recorder() { return dynamic_cast<NullDevice*>(device_.get()); }

void Graphics::Initialize() {
  // --screenshot reads each drawn frame back, even after a failed shader build.
  capture_ = ENGINE && (!ENGINE->options->screenshotPath.empty() || !ENGINE->options->shots.empty()) &&
             !Recorder();
  device_->CreateContext(vsync_);
  if (buildShaders) {
    programSet = std::make_unique<ShaderPrograms>();
    if (!LoadShaders()) {
      // Returning here leaves quadBuffers_ false and the resource tables unloaded. programSet
      // stays set, so the null checks on it still pass and it is quadBuffers_ that stops the
      // quads.
      buildShaders = false;
      Diagnose("Graphics", "", "shader build failed; nothing will be drawn this run");
      return;
    }
  }
  device_->CreateQuadBuffers();
  quadBuffers_ = true;
  // Without a window both sizes are 0; ApplyOrtho then reports the zero size and, having no
  // earlier window projection to fall back on, sets nothing.
  windowWidth = WINDOW ? static_cast<float>(WINDOW->width) : 0.0f;
  windowHeight = WINDOW ? static_cast<float>(WINDOW->height) : 0.0f;
  ApplyOrtho(Projection::Window, 0.0f, windowWidth, 0.0f, windowHeight);
  clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
  ReadClientRect();
  LoadResources();
}

bool Graphics::LoadShaders() {
  std::string error;
  if (!device_->LoadEntryPoints(error)) {
    Diagnose("Graphics", "", "glewInit failed: %s", error.c_str());
    return false;
  }
  // The chain stops at the first program that fails, so the later ones keep the name 0.
  return BuildProgram("Shaders/anim.v", "Shaders/anim.f", programSet->animProgram) &&
         BuildProgram("Shaders/color.v", "Shaders/color.f", programSet->colorProgram) &&
         BuildProgram("Shaders/text.v", "Shaders/text.f", programSet->textProgram);
}

// ok tells only whether the file opened: an empty file gives ok with empty text. A last line
// without a newline gains one.
std::string Graphics::ReadShaderSource(const std::string& path, bool& ok) {
  std::ifstream file(path);
  ok = file.is_open();
  std::string text;
  std::string line;
  // getline fails at the end of the file and on any read error alike: the read ends.
  while (std::getline(file, line)) text += line + "\n";
  return text;
}

bool Graphics::BuildProgram(const std::string& vertexPath, const std::string& fragmentPath,
                            uint32_t& program) {
  std::string vertexText;
  std::string fragmentText;
  // A device that does not compile is handed empty sources, so such a run needs no shader files on
  // disk.
  if (device_->CompilesShaders()) {
    for (const std::string* path : {&vertexPath, &fragmentPath}) {
      bool ok = false;
      // The addresses are compared, not the strings, so the right text is filled even if both
      // paths are equal.
      std::string& text = path == &vertexPath ? vertexText : fragmentText;
      text = ReadShaderSource(*path, ok);
      if (!ok) {
        Diagnose("Graphics", "", "cannot read shader file %s", path->c_str());
        return false;
      }
    }
  }
  ShaderPrograms& p = *programSet;
  std::string log;
  if (!device_->CompileShader(ShaderStage::Vertex, vertexText, p.vertexShader, log)) {
    Diagnose("", "", "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n%s", log.c_str());
    return false;
  }
  p.vertexCompiled = true;
  if (!device_->CompileShader(ShaderStage::Fragment, fragmentText, p.fragmentShader, log)) {
    Diagnose("", "", "ERROR::SHADER::FRAGMENT::COMPILATION_FAILED\n%s", log.c_str());
    return false;
  }
  p.fragmentCompiled = true;
  // The shader lines keep the form tools grep for; a link failure reports under the
  // vertex message.
  if (!device_->LinkProgram(p.vertexShader, p.fragmentShader, program, log)) {
    Diagnose("", "", "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n%s", log.c_str());
    return false;
  }
  if (device_->CompilesShaders())
    Diagnose("", "", "GLSL Compiled: %s   %s", vertexPath.c_str(), fragmentPath.c_str());
  return true;
}

void Graphics::ReadClientRect() {
  if (WINDOW && WINDOW->platform)
    WINDOW->platform->GetDrawableSize(clientRect.width, clientRect.height);
}

void Graphics::ApplyOrtho(Projection kind, float left, float right, float bottom, float top) {
  if (right - left == 0.0f || top - bottom == 0.0f) {
    // A zero-sized projection would divide by zero: keep the last one of this kind.
    zeroSize_.Report(ProjectionName(static_cast<int>(kind)), "Graphics", "",
                     "the %s projection has zero width or height (%g x %g); keeping the last one",
                     ProjectionName(static_cast<int>(kind)), right - left, top - bottom);
    // All three kinds write the same "ortho" uniform, so the remembered matrix must be set again.
    // Otherwise a camera scaled to zero would leave the world drawn with the screen projection of
    // the previous frame's UI pass.
    auto last = lastOrtho_.find(kind);
    if (last != lastOrtho_.end()) SetOrtho(kind, last->second);
    return;
  }
  zeroSize_.Forget(ProjectionName(static_cast<int>(kind)));
  const glm::mat4 ortho = glm::ortho(left, right, bottom, top, -1.0f, 1.0f);
  lastOrtho_[kind] = ortho;
  SetOrtho(kind, ortho);
}

// Uniforms belong to the program bound at the time, so every program is bound before its matrix is
// set.
void Graphics::SetOrtho(Projection kind, const glm::mat4& ortho) {
  if (!programSet) return;
  const ShaderPrograms& p = *programSet;
  switch (kind) {
    case Projection::Window:
      for (uint32_t program : {p.animProgram, p.colorProgram, p.textProgram}) {
        device_->UseProgram(program);
        device_->SetMatrix("ortho", ortho);
        device_->UseProgram(0);
      }
      break;
    case Projection::Camera:
      // Leaves the text program bound; Update binds the anim program before it walks worldList.
      for (uint32_t program : {p.animProgram, p.colorProgram, p.textProgram}) {
        device_->UseProgram(program);
        device_->SetMatrix("ortho", ortho);
      }
      break;
    case Projection::Ui:
      // Ends with the anim program bound, as the UI pass expects.
      for (uint32_t program : {p.textProgram, p.colorProgram, p.animProgram}) {
        device_->UseProgram(program);
        device_->SetMatrix("ortho", ortho);
      }
      break;
  }
}

void Graphics::SendMessage(Message* message) {
  // The id alone decides the cast, so a message with the ClearColor id must really be a
  // ClearColorMsg.
  if (message->id == MessageId::ClearColor)
    SetClearColor(static_cast<ClearColorMsg*>(message)->color);
  else if (message->id == MessageId::WindowResized)
    ReadClientRect();
  else if (message->id == MessageId::LevelStart)
    PicturesForLevelStart();
}

void Graphics::Update(float dt) {
  if (!ENGINE->windowActive) return;
  // Read before BeginFrame, so that the viewport and any screenshot of this frame use the current
  // drawable size.
  ReadClientRect();
  device_->BeginFrame(
      glm::vec4(clearColor[0], clearColor[1], clearColor[2], clearColor[3]) / 255.0f,
      clientRect.width, clientRect.height);
  if (GameObject* camera = FindObject("Camera")) {
    // An object named "Camera" must carry a Transform. Its scale is the visible size of the world:
    // x = 10 with scale.x = 20 shows 0 to 20.
    const Transform& T = *camera->GetComponent<Transform>();
    ApplyOrtho(Projection::Camera, T.position.x - T.scale.x / 2.0f, T.position.x + T.scale.x / 2.0f,
               T.position.y - T.scale.y / 2.0f, T.position.y + T.scale.y / 2.0f);
  }
  // Without a camera the world keeps the projection the programs received last.
  const uint32_t anim = programSet ? programSet->animProgram : 0;
  device_->UseProgram(anim);
  device_->EnableBlending();

  // Draw may not change the lists; the index walk keeps a mistake from invalidating it.
  for (size_t i = 0; i < worldList.size(); ++i)
    if (worldList[i]->active) worldList[i]->Draw(dt);

  // Without a "Canvas" the UI is measured in window pixels. The origin is the centre either way:
  // 800 x 600 spans -400 to 400 and -300 to 300.
  float uiWidth = windowWidth;
  float uiHeight = windowHeight;
  if (GameObject* canvas = FindObject("Canvas")) {
    const Transform& T = *canvas->GetComponent<Transform>();
    uiWidth = T.scale.x;
    uiHeight = T.scale.y;
  }
  ApplyOrtho(Projection::Ui, -uiWidth / 2.0f, uiWidth / 2.0f, -uiHeight / 2.0f, uiHeight / 2.0f);
  // ApplyOrtho binds nothing when the size is zero and no earlier UI projection exists, so the
  // anim program is bound here in any case.
  device_->UseProgram(anim);
  for (size_t i = 0; i < uiList.size(); ++i)
    if (uiList[i]->active) uiList[i]->Draw(dt);

  device_->UseProgram(0);
  // The read must come before Present, since the content of the back buffer is not defined after a
  // swap.
  if (capture_ && device_->ReadBackBuffer(clientRect.width, clientRect.height, shot_)) {
    // The size is kept with the pixels because clientRect may change before WriteScreenshot uses
    // them.
    shotWidth_ = clientRect.width;
    shotHeight_ = clientRect.height;
    WriteShotsOfThisFrame();
  }
  device_->Present();
}

void Graphics::Clear() {
  worldList.clear();
  uiList.clear();
  // Every level is unloaded: what the next level start names is decoded again.
  levelPictures_.clear();
  if (pictures_) pictures_->Cancel();
}

// Sorts by ascending key, so greater depths are drawn later: z = 1 with a bias of 0.5 comes after
// a plain z = 1 and before z = 2. The keys are worked out once per drawable, not at each
// comparison.
void Graphics::SortDrawLists() {
  std::vector<std::pair<float, DrawableObject*>> keyed;
  for (std::vector<DrawableObject*>* list : {&worldList, &uiList}) {
    keyed.clear();
    for (DrawableObject* d : *list)
      keyed.emplace_back(d->OwnerTransform().position.z + d->DrawOrderBias(), d);
    // Stable: drawables of equal depth keep their order, so they never swap places.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) (*list)[i] = keyed[i].second;
  }
}

// The caller sets the ui flag first; the drawable is then sought in the opposite list. If it is
// not there, nothing changes, so a second call does no harm. Appending before the stable sort puts
// it behind drawables of equal depth.
void Graphics::MoveToDrawList(DrawableObject* drawable) {
  std::vector<DrawableObject*>& from = drawable->ui ? worldList : uiList;
  std::vector<DrawableObject*>& to = drawable->ui ? uiList : worldList;
  auto found = std::find(from.begin(), from.end(), drawable);
  if (found == from.end()) return;
  from.erase(found);
  to.push_back(drawable);
  SortDrawLists();
}

void Graphics::DrawQuad(const QuadDraw& quad) {
  // Without the quad buffers (a failed shader build) there is nothing to draw with.
  if (quadBuffers_) device_->DrawQuad(quad);
}

void Graphics::DrawTexturedQuad(const SpriteRenderer& s, const glm::mat4& model,
                                const glm::mat4& view) {
  if (!programSet) return;
  QuadDraw quad;
  // A sprite without a name is a flat-coloured quad and needs neither a texture nor a texture
  // rectangle.
  if (s.name.empty()) {
    quad.program = programSet->colorProgram;
  } else {
    // Names are not copied: a frame draws hundreds of sprites.
    const std::string* texture = &s.name;
    if (s.isAnimation) {
      const Animation* a = FindAnimation(s.name);
      // An unknown animation draws nothing.
      if (!a) return;
      texture = &a->texture;
    }
    if (!textureTable.count(*texture)) {
      // Drawn as before (no texture bound), but a misspelt name must not pass unseen.
      unknownNames_.Report("texture " + *texture, "Graphics", "texture \"" + Printable(*texture) + "\"",
                           "not in the texture list; the sprite shows no picture");
    }
    quad.program = programSet->animProgram;
    quad.texture = TextureName(*texture);
    // beginUV takes the right edge of the picture and endUV the left, the same order as in
    // DrawGlyphs; flipX swaps only these two and leaves the vertical values alone.
    quad.beginUV = {s.flipX ? s.uvLeft : s.uvRight, s.uvTop};
    quad.endUV = {s.flipX ? s.uvRight : s.uvLeft, s.uvBottom};
  }
  quad.model = model;
  quad.view = view;
  quad.color = s.color;
  device_->UseProgram(quad.program);
  DrawQuad(quad);
  device_->UseProgram(programSet->animProgram);
}

void Graphics::DrawSprite(const SpriteRenderer& sprite, const Transform& t) {
  // glm multiplies on the right, so the quad is scaled before it is turned: a 4 x 2 sprite rotated
  // by 90 degrees covers 2 x 4 without skew.
  const glm::mat4 model = glm::scale(
      glm::rotate(glm::mat4(1.0f), t.rotation * kDegreesToRadians, {0.0f, 0.0f, 1.0f}), t.scale);
  // position.z is left out of the matrix; it counts only as the sort key in SortDrawLists.
  const glm::mat4 view = glm::translate(glm::mat4(1.0f), {t.position.x, t.position.y, 0.0f});
  DrawTexturedQuad(sprite, model, view);
}

void Graphics::DrawParticle(const Particle& p) {
  const glm::mat4 model = glm::scale(glm::mat4(1.0f), p.size);
  const glm::mat4 view = glm::translate(glm::mat4(1.0f), {p.position.x, p.position.y, 0.0f});
  DrawTexturedQuad(p.sprite, model, view);
}

void Graphics::DrawText(const TextRenderer& text, const Transform& t) {
  // Text without lines is not reported, as it would show nothing with a known font either.
  if (!text.lines.empty() && !fontTable.count(text.font)) {
    unknownNames_.Report("font " + text.font, "Graphics", "font \"" + Printable(text.font) + "\"",
                         "not in the font list; its text shows nothing");
  }
  const float step = text.lineHeight * static_cast<float>(text.size);
  // The first baseline lies one line below the top edge.
  float y = t.position.y + t.scale.y / 2.0f + text.offsetY - step;
  const float bottom = t.position.y - t.scale.y / 2.0f;
  for (const TextLine& line : text.lines) {
    DrawGlyphs(text, line.text, line.x + t.position.x, y);
    // With the top edge at 120, the bottom at 80, no offset and a step of 10, baselines 110, 100
    // and 90 are drawn; y then reaches 80 and truncation ends the loop.
    y -= step;
    // The first line is always drawn.
    if (text.truncate && y <= bottom) break;
  }
}

void Graphics::DrawGlyphs(const TextRenderer& text, const std::string& line, float x, float y) {
  if (!programSet) return;
  auto font = fontTable.find(text.font);
  auto glyphOf = [&](unsigned char c) -> const Glyph* {
    if (c == 0 || c > kLastGlyphCode || font == fontTable.end()) return nullptr;
    auto g = font->second.find(c);
    return g == font->second.end() ? nullptr : &g->second;
  };
  // Even when nothing is drawn, the anim program is bound at the end, as on the drawing path.
  if (!device_->Draws()) {
    // Nothing sees these glyphs.
    device_->UseProgram(programSet->animProgram);
    return;
  }
  device_->UseProgram(programSet->textProgram);
  QuadDraw quad;
  quad.program = programSet->textProgram;
  quad.color = text.color;
  // Glyph measures are in pixels at fontPixelSize: text of size 50 with glyphs made at 100 is
  // drawn at scale 0.5.
  const float scale = static_cast<float>(text.size) / static_cast<float>(fontPixelSize);
  for (unsigned char c : line) {
    const Glyph* g = glyphOf(c);
    // A byte without a glyph also moves the pen by nothing, so the next glyph takes its place.
    if (!g) continue;
    quad.texture = g->textureId;
    quad.model = glm::scale(
        glm::mat4(1.0f),
        {static_cast<float>(g->width) * scale, static_cast<float>(g->height) * scale, 1.0f});
    // Places the quad by its centre, half a glyph right of the left bearing and half a glyph below
    // the top bearing. The halves are whole pixels: bearingX = 2 and width = 7 give 5, or 2.5
    // units at scale 0.5.
    quad.view = glm::translate(
        glm::mat4(1.0f), {x + static_cast<float>(g->bearingX + g->width / 2) * scale,
                          y + static_cast<float>(g->bearingY - g->height / 2) * scale, 1.0f});
    quad.beginUV = {g->uvRight, g->uvTop};
    quad.endUV = {g->uvLeft, g->uvBottom};
    DrawQuad(quad);
    // The shift drops the fraction of an advance held in 1/64 pixels: 3200 becomes 50, which moves
    // x by 25 at scale 0.5.
    x += static_cast<float>(static_cast<unsigned>(g->advance >> 6)) * scale;
  }
  device_->UseProgram(programSet->animProgram);
}

void Graphics::WriteShotsOfThisFrame() const {
  for (const auto& [frame, path] : ENGINE->options->shots) {
    // Shots count frames from 1 while ENGINE->frame is still one behind during drawing: the shot
    // of frame 1 is written while the counter reads 0.
    if (static_cast<uint64_t>(frame) != ENGINE->frame + 1) continue;
    std::string error;
    if (!WriteScreenshot(path, error))
      Diagnose("Graphics", Printable(path), "the shot of frame %lld is not written: %s",
               static_cast<long long>(frame), error.c_str());
  }
}

bool Graphics::WriteScreenshot(const std::string& path, std::string& error) const {
  // shot_ is empty until Update has read a frame back, so a run without capture ends here with an
  // error instead of writing an empty picture.
  if (shot_.empty()) {
    error = "no frame was drawn";
    return false;
  }
  return PngFile::Write(path, shotWidth_, shotHeight_, 4, shot_, error);
}
