// A file the run hands to someone else (the dump, the record, a screenshot): written to a
// temporary file beside the target and renamed over it only once it is complete, closed
// and flushed, so a reader never finds half a file and a failed write never removes what
// was at the target before.
#pragma once
#include <fstream>
#include <string>

class OutputFile {
 public:
  explicit OutputFile(const std::string& target);
  ~OutputFile();  // an output never committed leaves only its target as it was
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The stream to write; it writes the temporary file.
  std::ofstream& Stream() { return stream_; }
  const std::string& Target() const { return target_; }
  // Closes, flushes to the disk and renames over the target. False with error set (the
  // reason, not the path) when anything on the way failed; the temporary file is gone.
  bool Commit(std::string& error);

  // The whole of bytes as the target, the same way.
  static bool WriteWhole(const std::string& target, const std::string& bytes, std::string& error);

 private:
  std::string target_;
  std::string temp_;
  std::ofstream stream_;
  int openErrno_ = 0;
  bool done_ = false;
};
