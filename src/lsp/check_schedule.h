#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace tracciato {

using ServerClock = std::chrono::steady_clock;

// How long the editor must pause after a change before its pair is
// checked: a check then runs once per pause in typing, not per key.
inline constexpr std::chrono::milliseconds typing_pause{250};

// When each open description's pair is to be checked next.
class CheckSchedule {
 public:
  // Checks the pair of `path` at `when`, instead of any time set before.
  void check_at(const std::string& path, ServerClock::time_point when);
  void forget(const std::string& path);
  // The earliest time set, if any.
  std::optional<ServerClock::time_point> next() const;
  // The path whose time came first, once that time is `now` or earlier,
  // taken out of the schedule.
  std::optional<std::string> take_due(ServerClock::time_point now);

 private:
  std::map<std::string, ServerClock::time_point> due_;
};

}  // namespace tracciato
