/*
 * Runs a round, then polls the inputs' stamps at each look. When they differ from those last seen,
 * it waits until they hold still for a whole settling time before the next round.
 */
#include "driver/watch_loop.h"

#include <string>
#include <thread>

#include "platform/file_stamp.h"
#include "platform/path_text.h"

namespace tracciato {

void watch_inputs(const std::vector<std::filesystem::path>& inputs,
                  const std::function<void()>& round, const std::function<bool()>& go_on,
                  WatchPace pace) {
  // Stamps are taken before the first round, so a change saved during it still brings another
  // round.
  std::vector<FileStamp> seen = stamps_of(inputs);
  round();
  while (go_on()) {
    std::this_thread::sleep_for(pace.look);
    std::vector<FileStamp> now = stamps_of(inputs);
    if (now == seen) continue;
    // Wait until the files stay as they are for a whole settling time.
    for (;;) {
      std::this_thread::sleep_for(pace.settle);
      std::vector<FileStamp> settled = stamps_of(inputs);
      // One settling time with no change ends the wait. Otherwise the newer stamps become the ones
      // to hold.
      if (settled == now) break;
      now = std::move(settled);
    }
    seen = std::move(now);
    round();
  }
}

std::string watched_names(const std::vector<std::filesystem::path>& inputs) {
  std::string names;
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    // Three inputs read "a, b and c", two read "a and b", and one reads "a".
    if (k > 0) names += k + 1 == inputs.size() ? " and " : ", ";
    names += utf8_of(inputs[k]);
  }
  return names;
}

}  // namespace tracciato
