// Pipes to a --control child.
#include "tests/support/ControlSession.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

#include "tests/support/GameProcess.h"

// Starts the game with its standard input and output on two pipes, then trades text lines with it.
// Send writes a command and reads up to its answer, putting other lines aside in output_. Finish
// closes the input, drains the output and collects the exit status; the destructor calls it if the
// test did not.
ControlSession::ControlSession(const std::vector<std::string>& args) {
  // A game that has ended closes its end of the pipe; writing then must fail, not kill
  // the test.
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // The copies that dup2 makes below do not inherit close-on-exec, so the game keeps just
  // descriptors 0 and 1 of these pipes.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    std::vector<std::string> all = {GameProcess::Binary(), "--control"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  // While the parent held this end open, reading would never reach end of file.
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
}

ControlSession::~ControlSession() {
  if (pid_ > 0) Finish();
}

std::string ControlSession::ReadLine() {
  while (true) {
    size_t newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    char chunk[4096];
    ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n <= 0) {
      // An unfinished last line is handed out once; the next call gives "<eof>".
      std::string rest;
      rest.swap(buffer_);
      return rest.empty() ? "<eof>" : rest;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

std::string ControlSession::Send(const std::string& command) {
  std::string line = command + "\n";
  if (write(toChild_, line.data(), line.size()) < 0) return "<eof>";
  while (true) {
    std::string answer = ReadLine();
    if (answer == "<eof>" || answer.rfind("ok ", 0) == 0 || answer.rfind("end ", 0) == 0 ||
        answer.rfind("error ", 0) == 0 || answer.rfind("{", 0) == 0)
      return answer;
    output_.push_back(answer);
  }
}

int ControlSession::Finish() {
  if (pid_ <= 0) return -1;
  if (toChild_ >= 0) close(toChild_);
  toChild_ = -1;
  // Drained before waiting, since a child blocked on a full pipe would never exit.
  for (std::string line = ReadLine(); line != "<eof>"; line = ReadLine()) output_.push_back(line);
  close(fromChild_);
  int raw = 0;
  waitpid(pid_, &raw, 0);
  pid_ = -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}
