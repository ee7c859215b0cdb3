#include "driver/option_values.h"

#include "check/warning_table.h"

namespace tracciato {
namespace {

// At most `most` digits and nothing else: a whole number that fits.
bool whole_number(const std::string& text, std::size_t most) {
  return !text.empty() && text.size() <= most &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<std::string> read_metres(const std::string& name,
                                       const std::optional<std::string>& text,
                                       std::optional<std::int64_t>& metres) {
  if (!text) return std::nullopt;
  if (!whole_number(*text, 9)) {
    return name + " takes whole route metres, found \"" + *text + "\"";
  }
  metres = std::stoll(*text);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_max_warnings(const std::string& text, std::size_t& max_warnings) {
  if (!whole_number(text, 9)) {
    return "--max-warnings takes a whole number of warnings, 0 for all, found \"" + text + "\"";
  }
  max_warnings = std::stoul(text);
  return std::nullopt;
}

std::optional<std::string> read_warning_switches(const std::vector<std::string>& words,
                                                 std::set<std::string>& disabled) {
  for (const std::string& word : words) {
    const bool off = word.starts_with("no-");
    const std::string name = off ? word.substr(3) : word;
    if (!warning_names().contains(name)) return "unknown warning -W" + word;
    if (off) {
      disabled.insert(name);
    } else {
      disabled.erase(name);
    }
  }
  return std::nullopt;
}

std::optional<std::string> read_view(const std::string& what, InspectRequest& request) {
  if (!what.empty() && !is_inspect_view(what)) {
    return "--what takes summary, stations, signals, slowdowns, boards, profiles, "
           "cells, slots or plan, not \"" +
           what + "\"";
  }
  request.what = what;
  return std::nullopt;
}

std::optional<std::string> read_cells(const std::string& text, InspectRequest& request) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return "--cells takes A:B, found \"" + text + "\"";
  const auto part = [](const std::string& digits) -> std::optional<std::int64_t> {
    if (!whole_number(digits, 12)) return std::nullopt;
    return std::stoll(digits);
  };
  const std::string first = text.substr(0, colon);
  const std::string last = text.substr(colon + 1);
  request.first_cell = part(first);
  request.last_cell = part(last);
  if ((!first.empty() && !request.first_cell) || (!last.empty() && !request.last_cell)) {
    return "--cells takes whole cell numbers, A:B, found \"" + text + "\"";
  }
  return std::nullopt;
}

std::optional<std::string> read_stretch(const std::optional<std::string>& from,
                                        const std::optional<std::string>& to,
                                        std::optional<std::int64_t>& from_metres,
                                        std::optional<std::int64_t>& to_metres) {
  if (auto why = read_metres("--from", from, from_metres)) return why;
  if (auto why = read_metres("--to", to, to_metres)) return why;
  if (from_metres && to_metres && *from_metres >= *to_metres) {
    return "--from " + *from + " must lie before --to " + *to;
  }
  return std::nullopt;
}

}  // namespace tracciato
