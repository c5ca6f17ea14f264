// Reading, decoding on the workers, uploading and giving back the game's pictures.
#include "graphics/PictureStore.h"

#include <SOIL/SOIL.h>

#include <fstream>
#include <iterator>

#include "engine/Diagnostic.h"
#include "graphics/PngDecoder.h"
#include "graphics/RenderDevice.h"
#include "objects/Level_Manager.h"
#include "platform/WorkerPool.h"

namespace {

void ReportChannels(const std::string& name, const std::string& path, int inFile, int wanted) {
  if (inFile == wanted) return;
  Diagnose("", "", "[%s] %s has %d channels; read as %d (\"rgba\" is %s)", name.c_str(),
           path.c_str(), inFile, wanted, wanted == 4 ? "true" : "false");
}

}  // namespace

PictureStore::PictureStore(RenderDevice& device, std::map<std::string, uint32_t>& table)
    : device_(device), table_(table) {}

// Queued jobs use mutex_ and done_ through this, so the pool has to end while those members still
// exist.
PictureStore::~PictureStore() {
  // The workers go first: a decode still running finishes into its own record.
  pool_.reset();
}

bool PictureStore::Add(const std::string& path, const std::string& name, bool rgba) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Diagnose("", "", "Failed to load texture: %s\nUnable to open file", path.c_str());
    return false;
  }
  // The file's bytes are shared and constant: a worker can read them while the entry is replaced
  // or gives up its own reference.
  auto bytes = std::make_shared<const std::vector<unsigned char>>(
      (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const int wanted = rgba ? 4 : 3;
  Entry entry;
  entry.path = path;
  entry.channels = wanted;
  PngHeader header;
  uint32_t texture = 0;
  // A PNG that passes gets only an empty texture here, which gives the name a place in the table.
  // Its bytes stay in the entry, and Upload fills the texture when the picture is first needed.
  if (PngDecoder::Inspect(*bytes, header)) {
    Diagnose("", "", "[%s] Loaded from : %s", name.c_str(), path.c_str());
    ReportChannels(name, path, header.channels, wanted);
    entry.bytes = std::move(bytes);
    texture = device_.UploadTexture(0, 0, wanted, nullptr, TextureUse::Sprite);
  } else {
    // Not a plain 8-bit PNG, or one the chunks alone cannot vouch for: the game's old
    // reader decides now, with its own words, and a picture it reads is uploaded now.
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = SOIL_load_image_from_memory(
        bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, wanted);
    if (!pixels) {
      Diagnose("", "", "Failed to load texture: %s\n%s", path.c_str(), SOIL_last_result());
      return false;
    }
    Diagnose("", "", "[%s] Loaded from : %s", name.c_str(), path.c_str());
    ReportChannels(name, path, channels, wanted);
    texture = device_.UploadTexture(width, height, wanted, pixels, TextureUse::Sprite);
    SOIL_free_image_data(pixels);
    entry.resident = true;
    // No bytes are kept on this path, so a released picture could not be decoded again; pinned
    // makes Release leave it alone.
    entry.pinned = true;
  }
  // A later entry of a name wins; the earlier one's texture goes.
  auto earlier = table_.find(name);
  // Only a texture this store has an entry for is deleted. A failed load has returned before this
  // point, so the earlier picture of that name stays in use.
  if (earlier != table_.end() && entries_.count(name)) device_.DeleteTexture(earlier->second);
  table_[name] = texture;
  entries_[name] = std::move(entry);
  return true;
}

bool PictureStore::Resident(const std::string& name) const {
  auto found = entries_.find(name);
  return found != entries_.end() && found->second.resident;
}

size_t PictureStore::ResidentCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : entries_) count += entry.resident ? 1 : 0;
  return count;
}

// A non-null entry.decode means a decode is waiting, running, or finished but not yet uploaded.
// The job holds its own references to the record and the bytes, so the entry may drop either
// without harming a running decode.
void PictureStore::Queue(Entry& entry, bool first) {
  if (!pool_) pool_ = std::make_unique<WorkerPool>();
  auto decode = std::make_shared<Decode>();
  entry.decode = decode;
  auto job = [this, decode, bytes = entry.bytes, channels = entry.channels] {
    Run(mutex_, done_, *decode, *bytes, channels, false);
  };
  if (first)
    pool_->AddFirst(std::move(job));
  else
    pool_->Add(std::move(job));
}

// The started flag, set under the mutex, decides which thread decodes, so a record is decoded
// once. A caller that has already set it passes claimed as true. The decoding and the mipmaps are
// made outside the lock, so other threads can claim or publish meanwhile.
void PictureStore::Run(std::mutex& mutex, std::condition_variable& done, Decode& decode,
                       const std::vector<unsigned char>& bytes, int channels, bool claimed) {
  if (!claimed) {
    std::lock_guard<std::mutex> lock(mutex);
    if (decode.started) return;
    decode.started = true;
  }
  std::vector<unsigned char> pixels;
  int width = 0;
  int height = 0;
  std::string error;
  const bool ok = PngDecoder::Decode(bytes, channels, pixels, width, height, error);
  std::vector<ImageLevel> levels;
  if (ok) levels = MipChain::Make(std::move(pixels), width, height, channels);
  {
    // The results and done change under one lock, so a waiter that sees done also sees the
    // finished levels.
    std::lock_guard<std::mutex> lock(mutex);
    decode.ok = ok;
    decode.levels = std::move(levels);
    decode.error = std::move(error);
    decode.done = true;
  }
  // One condition variable serves all the records, so everyone waiting is woken and tests its own
  // record.
  done.notify_all();
}

// Returns once the record is done. If no worker has begun it, the calling thread decodes it here
// instead of waiting for its turn in the queue.
void PictureStore::Finish(const std::shared_ptr<Decode>& decode, const Entry& entry) {
  bool claim = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    claim = !decode->started;
    if (claim) decode->started = true;
  }
  if (claim) {
    // The claim is already made; with false, Run would see started set and return without
    // decoding.
    Run(mutex_, done_, *decode, *entry.bytes, entry.channels, true);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate also covers a decode that finished before the wait began, whose notification has
  // already passed.
  done_.wait(lock, [&] { return decode->done; });
}

// Works in two passes: the first queues everything missing, so the workers decode side by side,
// and the second finishes and uploads one by one. It returns only when each listed picture has
// been uploaded or has failed.
void PictureStore::MakeResident(const std::vector<std::string>& names) {
  std::vector<std::pair<const std::string*, Entry*>> due;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    auto found = entries_.find(name);
    if (found == entries_.end() || found->second.resident || !found->second.bytes) continue;
    // A repeated name must not enter due twice: Upload clears entry.decode, and a second Finish
    // would then use a null record.
    if (!seen.insert(name).second) continue;
    // A decode begun by Prefetch is taken over here. A lone name, as Use passes, is queued with
    // AddFirst because a draw is waiting for it.
    if (!found->second.decode) Queue(found->second, names.size() == 1);
    due.emplace_back(&found->first, &found->second);
  }
  // In list order: the first upload overlaps the decodes of the rest.
  for (auto& [name, entry] : due) {
    Finish(entry->decode, *entry);
    Upload(*name, *entry);
  }
}

// Only starts decodes, without waiting or uploading; a later MakeResident collects the results.
void PictureStore::Prefetch(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    auto found = entries_.find(name);
    if (found == entries_.end()) continue;
    Entry& entry = found->second;
    if (entry.resident || !entry.bytes || entry.decode) continue;
    Queue(entry, false);
  }
}

// Needs a finished decode, so Finish comes first. The levels are moved out of the record, which is
// then dropped.
void PictureStore::Upload(const std::string& name, Entry& entry) {
  std::vector<ImageLevel> levels;
  bool ok = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    levels = std::move(entry.decode->levels);
    ok = entry.decode->ok;
  }
  entry.decode.reset();
  if (!ok) {
    // A fault inside the image data shows only now; the old reader has the last word.
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels =
        SOIL_load_image_from_memory(entry.bytes->data(), static_cast<int>(entry.bytes->size()),
                                    &width, &height, &channels, entry.channels);
    if (!pixels) {
      Diagnose("", "", "Failed to load texture: %s\n%s", entry.path.c_str(), SOIL_last_result());
      auto texture = table_.find(name);
      if (texture != table_.end()) {
        device_.DeleteTexture(texture->second);
        // With the name gone from the table, Graphics::TextureName gives 0. The entry stays
        // without bytes, so Use, MakeResident and Prefetch pass over it.
        table_.erase(texture);
      }
      entry.bytes.reset();  // never tried again
      return;
    }
    // SOIL returns pixels with the requested channel count, while channels receives the file's
    // own, so the size is computed from entry.channels.
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) *
                        static_cast<size_t>(entry.channels);
    levels = MipChain::Make(std::vector<unsigned char>(pixels, pixels + size), width, height,
                            entry.channels);
    SOIL_free_image_data(pixels);
  }
  auto texture = table_.find(name);
  if (texture == table_.end()) return;
  device_.FillTexture(texture->second, entry.channels, levels);
  entry.resident = true;
}

void PictureStore::Release(const std::string& name, Entry& entry) {
  if (!entry.resident || entry.pinned) return;
  auto texture = table_.find(name);
  if (texture == table_.end()) return;
  device_.DeleteTexture(texture->second);
  // A fresh empty texture takes the old one's place, and the entry keeps its bytes, so a later Use
  // can load the picture again. The texture number may change, so it has to be looked up by name
  // each time.
  texture->second = device_.UploadTexture(0, 0, entry.channels, nullptr, TextureUse::Sprite);
  entry.resident = false;
}

void PictureStore::Use(const std::string& name) {
  auto found = entries_.find(name);
  if (found == entries_.end() || found->second.resident || !found->second.bytes) return;
  // Noting the level keeps KeepOnly from releasing a picture that was not in the level's list but
  // was drawn there.
  found->second.drawnIn.insert(CurrentLevelName());
  MakeResident({name});
}

// A picture outside keep is released only when no level still loaded has drawn it. With drawnIn
// holding A and B and only B in levels, A is erased and the picture stays.
void PictureStore::KeepOnly(const std::set<std::string>& keep, const std::set<std::string>& levels) {
  for (auto& [name, entry] : entries_) {
    if (keep.count(name)) continue;
    DropDecode(entry);
    for (auto level = entry.drawnIn.begin(); level != entry.drawnIn.end();)
      level = levels.count(*level) ? std::next(level) : entry.drawnIn.erase(level);
    if (entry.drawnIn.empty()) Release(name, entry);
  }
}

void PictureStore::DropDecode(Entry& entry) {
  if (entry.resident || !entry.decode) return;
  std::lock_guard<std::mutex> lock(mutex_);
  entry.decode->started = true;  // a worker that has not begun it leaves it; one that has
  entry.decode.reset();          // finishes into a record no one holds but the job
}

// Decodes already running are left to finish, and their entries keep the record for a later
// MakeResident. Those not begun are dropped and can be queued again. The lock is held throughout,
// so no worker can claim a record between the test and the mark.
void PictureStore::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [name, entry] : entries_) {
    if (entry.decode && !entry.decode->started) {
      entry.decode->started = true;  // no one runs it now
      entry.decode.reset();
    }
  }
}
