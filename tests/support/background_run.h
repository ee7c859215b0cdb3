#pragma once

// The tracciato executable run in the background in a folder, for the
// commands that run until they are interrupted. POSIX systems only.
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace tracciato::testing {

class BackgroundRun {
 public:
  // Runs `arguments` in `folder`, its two streams caught in files there.
  BackgroundRun(const TempFolder& folder, std::vector<std::string> arguments)
      : errors_(folder / "stderr.log"), output_(folder / "stdout.log") {
    std::vector<std::string> words = {TRACCIATO_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::string here = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    std::filesystem::current_path(here);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~BackgroundRun() {
    if (pid_ > 0) (void)interrupt(SIGKILL);
  }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  bool started() const { return pid_ > 0; }
  std::string errors() const { return read_bytes(errors_); }
  std::string output() const { return read_bytes(output_); }

  // Waits, a minute at the most, until standard error holds `text` `times`
  // times; whether it came.
  bool wait_for_errors(const std::string& text, int times = 1) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until) {
      const std::string now = errors();
      int found = 0;
      for (std::size_t at = now.find(text); at != std::string::npos; at = now.find(text, at + 1)) {
        ++found;
      }
      if (found >= times) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Sends the signal and gives the wait status the run ends with.
  int interrupt(int signal_number = SIGINT) {
    int status = 0;
    (void)::kill(pid_, signal_number);
    (void)::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  std::filesystem::path errors_;
  std::filesystem::path output_;
  pid_t pid_ = -1;
};

}  // namespace tracciato::testing
#endif
