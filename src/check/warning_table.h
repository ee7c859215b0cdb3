#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace tracciato {

// What the readers' observations say is almost certainly a mistake. Each
// warning has a name, by which -Wno-NAME turns it off.
enum class Warning {
  unknown_keyword,
  loose_keyword,
  extra_value,
  empty_value,
  off_grid,
  curve_class,
  beyond_line_end,
  replaced,
  order,
  encoding,
  empty_text,
  board_width,
  missing_section,
  field_range,
  implausible,
  profile_start,
  reversed_span,
  progressive_tie,
  same_position,
  passing_time,
  signal_in_station,
};

struct WarningEntry {
  Warning warning;
  std::string_view name;
  std::string_view section;  // of docs/formats.md, where it is explained
  bool on_by_default;
  std::string_view summary;  // what it warns of, in a line
};

std::span<const WarningEntry> all_warnings();
const WarningEntry& entry_of(Warning warning);
std::optional<Warning> warning_named(std::string_view name);

// The names of the warnings there are.
const std::set<std::string>& warning_names();

}  // namespace tracciato
