#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/interruption.h"

namespace tracciato {
namespace {

// Windows runs a console's Ctrl-C or Ctrl-Break handler on a thread of its
// own, which may take locks and wait as any thread can.
struct Staged {
  std::mutex lock;
  std::vector<std::filesystem::path> paths;
};

Staged& staged() {
  static Staged kept;
  return kept;
}

std::atomic<int> deferred_depth{0};
std::once_flag handler_installed;

BOOL WINAPI on_interruption(DWORD /*event*/) {
  // A commit under way finishes first.
  while (deferred_depth.load() > 0) Sleep(10);
  Staged& files = staged();
  const std::lock_guard<std::mutex> hold(files.lock);
  // The files were made sharing their deletion, so they go even while open.
  for (const std::filesystem::path& path : files.paths) (void)DeleteFileW(path.c_str());
  // Not handled: the system's own handler ends the process as it would
  // have without this one.
  return FALSE;
}

void install_handler() {
  std::call_once(handler_installed, [] { (void)SetConsoleCtrlHandler(on_interruption, TRUE); });
}

}  // namespace

void remove_if_interrupted(const std::filesystem::path& path) {
  install_handler();
  Staged& files = staged();
  const std::lock_guard<std::mutex> hold(files.lock);
  files.paths.push_back(path);
}

void keep_if_interrupted(const std::filesystem::path& path) {
  Staged& files = staged();
  const std::lock_guard<std::mutex> hold(files.lock);
  const auto found = std::find(files.paths.begin(), files.paths.end(), path);
  if (found != files.paths.end()) files.paths.erase(found);
}

InterruptionDeferred::InterruptionDeferred() {
  ++deferred_depth;
}

InterruptionDeferred::~InterruptionDeferred() {
  --deferred_depth;
}

}  // namespace tracciato
