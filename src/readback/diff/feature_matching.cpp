/*
 * Pairs up the features of two versions of a scenario so they can be compared, giving Match
 * entries that hold an index into the first list, the second, or both. along_route walks two
 * rising cell lists together, anchoring on equal cells and pairing the leftovers between anchors
 * in order. by_name pairs each name in b with the first untaken equal name in a. split partitions
 * two sorted cell lists with the standard set algorithms.
 */
#include "readback/diff/feature_matching.h"

#include <algorithm>
#include <iterator>

namespace tracciato::diff {

std::vector<Match> along_route(const std::vector<std::int64_t>& a,
                               const std::vector<std::int64_t>& b) {
  std::vector<Match> out;
  std::vector<std::size_t> only_a;
  std::vector<std::size_t> only_b;
  // Flushes the indices left unmatched since the last anchor. Example: a = {10, 20, 30}, b = {10,
  // 25, 30}: 10 anchors, 20 waits in only_a and 25 in only_b, then at 30 this emits {1, 1} before
  // {2, 2}.
  const auto pair_off = [&] {
    for (std::size_t k = 0; k < std::max(only_a.size(), only_b.size()); ++k) {
      out.push_back({k < only_a.size() ? std::optional(only_a[k]) : std::nullopt,
                     k < only_b.size() ? std::optional(only_b[k]) : std::nullopt});
    }
    only_a.clear();
    only_b.clear();
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      pair_off();
      out.push_back({i++, j++});
    } else if (j == b.size() || (i < a.size() && a[i] < b[j])) {
      only_a.push_back(i++);
    } else {
      only_b.push_back(j++);
    }
  }
  pair_off();
  return out;
}

std::vector<Match> by_name(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<Match> out;
  // Marks a entries already used, so a repeated name pairs the k-th with the k-th.
  std::vector<bool> taken(a.size(), false);
  for (std::size_t j = 0; j < b.size(); ++j) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < a.size() && !found; ++i) {
      if (!taken[i] && a[i] == b[j]) found = i;
    }
    if (found) taken[*found] = true;
    out.push_back({found, j});
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!taken[i]) out.push_back({i, std::nullopt});
  }
  return out;
}

CellSplit split(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
  CellSplit s;
  // These set algorithms expect both lists sorted, which is why the cells must rise.
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(s.only_a));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(s.only_b));
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(s.both));
  return s;
}

}  // namespace tracciato::diff
