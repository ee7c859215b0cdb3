/*
 * Holds the single table of warnings and answers lookups on it. Each entry gives the warning's
 * enum value, the name that switches it off, the section that explains it, whether it is on by
 * default and a one-line summary. The table is indexed by the enum, so entry_of is a plain array
 * access. Name lookups search the table in order, and warning_names builds a sorted set of the
 * names once. A new warning needs its enum value and its entry at the same position, which the
 * static_assert checks at compile time.
 */
#include "check/warning_table.h"

#include <algorithm>
#include <array>

namespace tracciato {
namespace {

constexpr std::string_view reading = "2. Reading a description text";
constexpr std::string_view cells = "1. Positions and cells";
constexpr std::string_view features = "3.2 Feature records";
constexpr std::string_view general = "3.1 The general section";
constexpr std::string_view profiles = "4.1 Speed and adhesion profiles";
constexpr std::string_view stations = "4.2 Stations";
constexpr std::string_view values = "8. Warnings of check";

// Entry i must describe enum value i, because entry_of indexes this array by the enum's integer
// value; the names are what warning_named matches, so each must differ for every warning to be
// found by name.
constexpr auto warnings = std::to_array<WarningEntry>({
    {Warning::unknown_keyword, "unknown-keyword", reading, true,
     "a field in a keyword's place names no record, so the record and its values are skipped "
     "(once per run of skipped fields: the values follow from it)"},
    {Warning::loose_keyword, "loose-keyword", reading, true,
     "a field read as a record only because it holds a keyword somewhere, as a comment that "
     "mentions one"},
    {Warning::extra_value, "extra-value", reading, true,
     "a value left over on the line of a record that was read whole, as \"2,5\" read as 2 and "
     "then 5"},
    {Warning::empty_value, "empty-value", reading, true, "a number field left empty, read as 0"},
    {Warning::off_grid, "off-grid", cells, true,
     "a position not a multiple of 50, rounded to a cell"},
    {Warning::curve_class, "curve-class", features, true,
     "a curve keyword that is not one class digit"},
    {Warning::beyond_line_end, "beyond-line-end", cells, true,
     "a feature, a slowdown's end or a signal repetition's end past the route length, in the "
     "track's tail"},
    {Warning::replaced, "replaced", "4.2 Stations", true,
     "a feature whose cell a station's stop cell takes over"},
    {Warning::order, "order", "8. Warnings of check", true,
     "records of a kind not in rising order, overlapping curves"},
    {Warning::encoding, "encoding", reading, true,
     "a text in UTF-8, a byte the code page lacks, or a control character other than a tab or a "
     "line end"},
    {Warning::empty_text, "empty-text", features, true, "a signboard without text"},
    {Warning::board_width, "board-width", features, true,
     "a signboard's board line wider than a board shows"},
    {Warning::missing_section, "missing-section", reading, true,
     "no [generale], or a train without stations or signals"},
    {Warning::field_range, "field-range", values, true,
     "a value the compiled files cannot hold as written: it wraps, spills into the field it "
     "shares a word with, or is no time of day"},
    {Warning::implausible, "implausible", values, true,
     "a value no route has: a line speed, gradient, braked mass or train length past its limit, "
     "a slowdown not below the line speed, the clock after the first station's time"},
    {Warning::profile_start, "profile-start", profiles, true,
     "a speed or adhesion profile whose first record is not at 0 m"},
    {Warning::reversed_span, "reversed-span", features, true,
     "a montagna that ends before it starts"},
    {Warning::progressive_tie, "progressive-tie", general, true,
     "two kilometric progressives with the same start, which switches all three off"},
    {Warning::same_position, "same-position", values, true,
     "a gradient, speed or adhesion record at the position of the one before, which it replaces"},
    {Warning::passing_time, "passing-time", stations, true,
     "a timetable time on a station of a kind that lays no stop cell"},
    {Warning::signal_in_station, "signal-in-station", stations, true,
     "a signal between the ends of a station's area"},
});

// Evaluated at compile time: a table out of step with the enum, such as two entries swapped, stops
// the build instead of making entry_of return the wrong entry.
static_assert(
    [] {
      for (std::size_t i = 0; i < warnings.size(); ++i) {
        if (static_cast<std::size_t>(warnings[i].warning) != i) return false;
      }
      return true;
    }(),
    "the table lists every warning once, in the order of the enum");

}  // namespace

// The whole table in enum order; the span refers to the static array, so it stays valid for the
// program's life.
std::span<const WarningEntry> all_warnings() {
  return warnings;
}

// No range check: the value must be one of the enum's listed values, whose position the
// static_assert ties to its entry.
const WarningEntry& entry_of(Warning warning) {
  return warnings[static_cast<std::size_t>(warning)];
}

// Exact, case-sensitive match on the name, first hit in enum order; an unknown name gives nullopt
// rather than an error, leaving the caller to report it.
std::optional<Warning> warning_named(std::string_view name) {
  const auto* found = std::find_if(warnings.begin(), warnings.end(),
                                   [name](const WarningEntry& w) { return w.name == name; });
  if (found == warnings.end()) return std::nullopt;
  return found->warning;
}

const std::set<std::string>& warning_names() {
  // Built on the first call and kept; as a std::set the names come out sorted alphabetically, not
  // in enum order.
  static const std::set<std::string> names = [] {
    std::set<std::string> out;
    for (const WarningEntry& w : warnings) out.emplace(w.name);
    return out;
  }();
  return names;
}

}  // namespace tracciato
