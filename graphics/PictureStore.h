// The pictures of "TextureAnim.json" with a window: each file is read and its header
// checked at start-up (reported as always, in list order), but decoded only when a level
// that names it starts, or when something draws it first. Decoding (libpng, mipmaps
// included) runs on worker threads, the upload on the game's thread, and the pixels are
// freed once uploaded. A picture no loaded level names gives its texture back.
//
// Threads: the workers touch only their own Decode record, under the store's lock.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "graphics/MipChain.h"

class RenderDevice;
class WorkerPool;

class PictureStore {
 public:
  // table: the texture names by picture name (Graphics::textureTable), kept up to date.
  PictureStore(RenderDevice& device, std::map<std::string, uint32_t>& table);
  // Drops the decodes still waiting and joins the workers.
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // A list entry: the file read and its header checked, with the messages the loader
  // always gave at this point; false (and no texture) when the picture is left out. A
  // file the header check doubts is decoded here and now, so its verdict comes in order.
  bool Add(const std::string& path, const std::string& name, bool rgba);
  // Every picture of names resident before the call returns: decoded on the workers (and
  // on this thread, which takes its share), uploaded in order. A picture found damaged
  // only now is reported here, and loses its texture.
  void MakeResident(const std::vector<std::string>& names);
  // The pictures of names not resident start decoding on the workers, behind the ones
  // already asked for; nothing waits. A damaged one is still reported when it is made
  // resident. Decodes no level start takes up are dropped by the next KeepOnly.
  void Prefetch(const std::vector<std::string>& names);
  // A draw of name: resident from now on (a picture no level file names, set by a script),
  // and kept as long as the level it was drawn in stays loaded.
  void Use(const std::string& name);
  // Frees the textures of the pictures outside keep and not drawn in one of levels (the
  // loaded ones); they are decoded again when needed.
  void KeepOnly(const std::set<std::string>& keep, const std::set<std::string>& levels);
  // Reset: the decodes not yet started are dropped.
  void Cancel();

  bool Listed(const std::string& name) const { return entries_.count(name) != 0; }
  bool Resident(const std::string& name) const;
  size_t ResidentCount() const;

 private:
  // One decode, shared with the worker that runs it; every field under mutex_.
  struct Decode {
    bool started = false;  // taken by a worker or by the game's thread
    bool done = false;
    bool ok = false;
    std::vector<ImageLevel> levels;
    std::string error;
  };
  struct Entry {
    std::string path;
    int channels = 3;  // as the "rgba" flag asks
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    bool resident = false;
    bool pinned = false;  // read by the fallback decoder at start-up: never given back
    std::shared_ptr<Decode> decode;
    std::set<std::string> drawnIn;  // levels that drew it without naming it
  };

  void Queue(Entry& entry, bool first);
  // Decodes on this thread when no worker has started it yet; then waits for it.
  void Finish(const std::shared_ptr<Decode>& decode, const Entry& entry);
  static void Run(std::mutex& mutex, std::condition_variable& done, Decode& decode,
                  const std::vector<unsigned char>& bytes, int channels, bool claimed);
  void Upload(const std::string& name, Entry& entry);
  void Release(const std::string& name, Entry& entry);
  // A decode asked for ahead that no level start took up: its pixels go.
  void DropDecode(Entry& entry);

  RenderDevice& device_;
  std::map<std::string, uint32_t>& table_;
  std::map<std::string, Entry> entries_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::unique_ptr<WorkerPool> pool_;  // made on the first decode, stopped first
};
