/*
 * Tests watch_inputs through Watch. Watch counts rounds, which are calls of the first callback,
 * and looks, which are calls of the keep-going check. It stops the loop once enough rounds have
 * run or once the cap on looks is reached. One round is expected at once, then one more for each
 * change of an input made from a second thread, and none while nothing changes. The last test
 * checks how watched_names joins the names.
 */
#include "driver/watch_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/replace_file.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

using namespace std::chrono_literals;

// Paces of one and five milliseconds keep even a 100000-look cap short.
constexpr WatchPace quick{1ms, 5ms};

// A watch that ends once `rounds` rounds have run, or after a long while
// when they never come: the count tells which.
struct Watch {
  std::atomic<int> rounds = 0;
  std::atomic<int> looks = 0;
  void run(
      const std::vector<std::filesystem::path>& inputs, int ends_after_rounds, int most_looks,
      const std::function<void()>& after_first = [] {}) {
    watch_inputs(
        inputs,
        [&] {
          // Only the first round calls after_first. So an edit started there can only come after
          // the opening round has read the files.
          if (++rounds == 1) after_first();
        },
        [&] { return rounds < ends_after_rounds && ++looks < most_looks; }, quick);
  }
};

TEST(WatchLoop, ARoundRunsAtOnceAndNoMoreWhileNothingChanges) {
  testing::TempFolder folder;
  const auto line = folder / "S_linea.txt";
  replace_file(line, "[generale]\n");
  Watch watch;
  // The second round never comes. The loop ends when its 50 looks run out, which leaves rounds at
  // 1 and looks at exactly 50.
  watch.run({line}, 2, 50);
  EXPECT_EQ(watch.rounds, 1);
  EXPECT_EQ(watch.looks, 50);
}

TEST(WatchLoop, EachChangeOfAnInputRunsAnotherRound) {
  testing::TempFolder folder;
  const auto line = folder / "S_linea.txt";
  const auto train = folder / "S_1-.txt";
  replace_file(line, "[generale]\n");
  replace_file(train, "[generale]\n");
  // Replaced by renaming, removed, and written again: each is a change.
  const std::vector<std::function<void()>> changes = {
      [&] { replace_file(train, "[generale]\nvelocita, 0, 80\n"); },
      [&] { std::filesystem::remove(line); },
      [&] { replace_file(line, "[generale]\n[fine]\n"); },
  };
  for (const auto& change : changes) {
    Watch watch;
    std::thread editor;
    // The editor thread is started inside the first round and joined once the loop has ended with
    // its second round.
    watch.run({line, train}, 2, 100000, [&] { editor = std::thread(change); });
    editor.join();
    EXPECT_EQ(watch.rounds, 2);
  }
}

TEST(WatchLoop, TheFilesAreNamedAsGiven) {
  EXPECT_EQ(watched_names({"S_linea.txt"}), "S_linea.txt");
  EXPECT_EQ(watched_names({"S_linea.txt", "S_1-.txt"}), "S_linea.txt and S_1-.txt");
}

}  // namespace
}  // namespace tracciato
