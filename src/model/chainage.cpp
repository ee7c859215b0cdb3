#include "model/chainage.h"

#include <algorithm>
#include <cstdlib>

namespace tracciato {

Chainage::Chainage(const SlotTable& slots) {
  for (const int s : {slot::progressive_tre, slot::progressive_due, slot::progressive_uno}) {
    const SlotRecord& p = slots[static_cast<std::size_t>(s)];
    if (p.area_start == 0 && p.area_end == 0 && p.position == 0) continue;
    in_use_[static_cast<std::size_t>(count_++)] = {p.area_start, p.area_end};
  }
}

std::int64_t Chainage::reading(std::int64_t metres) const {
  const Progressive* applies = nullptr;
  for (int i = 0; i < count_; ++i) {
    const Progressive& p = in_use_[static_cast<std::size_t>(i)];
    if (p.start <= metres && (applies == nullptr || p.start > applies->start)) applies = &p;
  }
  return applies == nullptr ? metres : metres + applies->offset;
}

std::optional<std::int64_t> Chainage::first_metre(std::int64_t reading, std::int64_t last) const {
  // On each stretch the reading is the metre plus one offset, so that the
  // metre is the reading less one of them; reading() itself tells which
  // of those candidates are on the stretch of their offset.
  std::optional<std::int64_t> first;
  for (int i = -1; i < count_; ++i) {
    const std::int64_t offset = i < 0 ? 0 : in_use_[static_cast<std::size_t>(i)].offset;
    const std::int64_t metres = reading - offset;
    if (metres < 0 || metres > last || this->reading(metres) != reading) continue;
    if (!first || metres < *first) first = metres;
  }
  return first;
}

std::vector<std::int64_t> Chainage::starts() const {
  std::vector<std::int64_t> starts;
  starts.reserve(static_cast<std::size_t>(count_));
  for (int i = 0; i < count_; ++i) starts.push_back(in_use_[static_cast<std::size_t>(i)].start);
  std::sort(starts.begin(), starts.end());
  return starts;
}

std::string Chainage::at(std::int64_t metres) const {
  const std::int64_t r = reading(metres);
  const std::int64_t a = std::abs(r);
  std::string m = std::to_string(a % 1000);
  m.insert(0, 3 - m.size(), '0');
  return (r < 0 ? "-" : "") + std::to_string(a / 1000) + "+" + m;
}

}  // namespace tracciato
