#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace tracciato {

// How often a watch looks at its files, and how long they must stay as they
// are before it reads them: an editor may save in more than one write.
struct WatchPace {
  std::chrono::milliseconds look{200};
  std::chrono::milliseconds settle{150};
};

// Runs `round`, then runs it again each time one of `inputs` has changed
// and settled, while `go_on` says so (it is asked at every look); an
// interruption (Ctrl-C) ends the process between looks as at any other
// time, so a watch ends only so in use. Polling the files' stamps, rather
// than asking the system to tell of changes, works the same on every
// system and file system, and sees a file an editor replaces by renaming.
void watch_inputs(const std::vector<std::filesystem::path>& inputs,
                  const std::function<void()>& round, const std::function<bool()>& go_on,
                  WatchPace pace = {});

// "S_linea.txt and S_1-.txt": the files a watch names.
std::string watched_names(const std::vector<std::filesystem::path>& inputs);

}  // namespace tracciato
