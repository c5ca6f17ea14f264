// Outputs written beside their target and renamed into place.
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Beside the target, so the rename stays on one file system; hidden and marked with the
// process so that two runs writing one target never share it.
std::string TempBeside(const std::string& target) {
  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return dir + "." + name + ".tmp-" + std::to_string(getpid());
}

}  // namespace

OutputFile::OutputFile(const std::string& target) : target_(target), temp_(TempBeside(target)) {
  struct stat st {};
  if (stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    openErrno_ = EISDIR;
    return;
  }
  // A device or a pipe (/dev/stdout) is written in place: renaming over it would replace
  // the node itself.
  if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) temp_ = target_;
  errno = 0;
  stream_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!stream_) openErrno_ = errno ? errno : EIO;
}

OutputFile::~OutputFile() {
  if (done_) return;
  if (stream_.is_open()) stream_.close();
  if (openErrno_ == 0 && temp_ != target_) std::remove(temp_.c_str());
}

bool OutputFile::Commit(std::string& error) {
  done_ = true;
  if (openErrno_ != 0) {
    error = std::strerror(openErrno_);
    return false;
  }
  errno = 0;
  stream_.flush();
  const bool written = static_cast<bool>(stream_);
  const int writeErrno = errno;
  stream_.close();
  bool ok = written && !stream_.fail();
  if (!ok) error = writeErrno ? std::strerror(writeErrno) : "the write failed (is the disk full?)";
  if (ok && temp_ == target_) return true;
  // The bytes are on the disk before the name points at them.
  if (ok) {
    const int fd = open(temp_.c_str(), O_RDONLY);
    if (fd < 0 || fsync(fd) != 0) {
      error = std::strerror(errno);
      ok = false;
    }
    if (fd >= 0) close(fd);
  }
  if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    error = std::strerror(errno);
    ok = false;
  }
  if (!ok && temp_ != target_) std::remove(temp_.c_str());
  return ok;
}

bool OutputFile::WriteWhole(const std::string& target, const std::string& bytes, std::string& error) {
  OutputFile out(target);
  out.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.Commit(error);
}
