/*
 * Holds one due time per path, which a new time for that path replaces, and scans the whole map
 * for the earliest on each call. Among equal times the path that comes first in the map's byte
 * order wins, since min_element keeps the first of equals.
 */
#include "lsp/check_schedule.h"

#include <algorithm>

namespace tracciato {
namespace {

using Entry = std::pair<const std::string, ServerClock::time_point>;

bool sooner(const Entry& a, const Entry& b) {
  return a.second < b.second;
}

}  // namespace

void CheckSchedule::check_at(const std::string& path, ServerClock::time_point when) {
  due_[path] = when;
}

void CheckSchedule::forget(const std::string& path) {
  due_.erase(path);
}

std::optional<ServerClock::time_point> CheckSchedule::next() const {
  if (due_.empty()) return std::nullopt;
  return std::min_element(due_.begin(), due_.end(), sooner)->second;
}

std::optional<std::string> CheckSchedule::take_due(ServerClock::time_point now) {
  const auto first = std::min_element(due_.begin(), due_.end(), sooner);
  // An empty schedule gives end(), so nothing is due; a time equal to `now` is due.
  if (first == due_.end() || first->second > now) return std::nullopt;
  std::string path = first->first;
  due_.erase(first);
  return path;
}

}  // namespace tracciato
