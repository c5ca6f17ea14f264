// OpenAL reads its configuration (ALSOFT_DRIVERS, ALSOFT_CONF) once per process, at its
// first call. So every test here that opens a device does it in a forked child with the
// environment set first, and no test calls OpenAL in the parent process.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using AudioEnv = std::vector<std::pair<std::string, std::string>>;

// Runs body in a forked child after setting env; failures inside it are reported in its
// output. Returns the child's exit status: 0 when body raised no failure.
inline int RunInAudioChild(const AudioEnv& env, const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    body();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int raw = 0;
  if (pid < 0 || waitpid(pid, &raw, 0) != pid) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}
