/*
 * Turns the text of command-line options into checked values. Each reader returns the message to
 * show when the text cannot be read, or nullopt after storing what it read. Places are read in two
 * steps. Here, digits alone are route metres, and a km+mmm form is kept as the metres of its
 * reading. Only a pair of route metres is put in order here; readings wait for the compiled
 * scenario. The digit limits keep std::stoll and std::stoul within range.
 */
#include "driver/option_values.h"

#include "check/warning_table.h"

namespace tracciato {
namespace {

// At most `most` digits and nothing else: a whole number that fits.
bool whole_number(const std::string& text, std::size_t most) {
  // Empty text is refused, so "" never reads as zero. Allowing digits only also rules out the
  // signs and leading spaces that std::stoll would accept.
  return !text.empty() && text.size() <= most &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// "km+mmm", a minus before it for a reading before the zero: the metres it reads.
std::optional<std::int64_t> kilometre_reading(const std::string& text) {
  // Traced for "-0+500": negative is true and plus is 2, so km is "0", m is "500" and the result
  // is -500. For "31+200" the result is 31200.
  const bool negative = text.starts_with('-');
  const std::size_t plus = text.find('+');
  if (plus == std::string::npos) return std::nullopt;
  const std::string km = text.substr(negative ? 1 : 0, plus - (negative ? 1 : 0));
  const std::string m = text.substr(plus + 1);
  // The metre part must be exactly three digits, so "31+20" is refused. An empty km part, as in
  // "+200" or "-+200", fails whole_number.
  if (!whole_number(km, 6) || m.size() != 3 || !whole_number(m, 3)) return std::nullopt;
  const std::int64_t metres = std::stoll(km) * 1000 + std::stoll(m);
  return negative ? -metres : metres;
}

std::optional<std::string> read_place(const std::string& name,
                                      const std::optional<std::string>& text,
                                      std::optional<RoutePlace>& place) {
  // An option not given leaves `place` untouched and is no failure.
  if (!text) return std::nullopt;
  // Digits alone are tried first, so "31200" is route metres. Any text with '+' or '-' falls
  // through to the reading form.
  if (whole_number(*text, 9)) {
    place = RoutePlace{*text, std::stoll(*text), false};
  } else if (const auto reading = kilometre_reading(*text)) {
    // value holds the reading in metres, 31200 for "31+200". reading marks it for the scenario to
    // map later.
    place = RoutePlace{*text, *reading, true};
  } else {
    return name + " takes whole route metres or a kilometre reading km+mmm, found \"" + *text +
           "\"";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_max_warnings(const std::string& text, std::size_t& max_warnings) {
  if (!whole_number(text, 9)) {
    return "--max-warnings takes a whole number of warnings, 0 for all, found \"" + text + "\"";
  }
  // Nine digits at most always fit, and 0 is stored as is.
  max_warnings = std::stoul(text);
  return std::nullopt;
}

std::optional<std::string> read_warning_switches(const std::vector<std::string>& words,
                                                 std::set<std::string>& disabled) {
  // Words are applied in order to the set as it was passed in. "no-x" followed by "x" leaves x on,
  // and names no word mentions keep their state.
  for (const std::string& word : words) {
    const bool off = word.starts_with("no-");
    const std::string name = off ? word.substr(3) : word;
    // The name is looked up without its "no-" prefix, while the message shows the word as given,
    // as in "-Wno-typo". Words before the unknown one have already changed `disabled`.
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
  // An empty view passes and is stored.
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
  // Both ends are written before the check, so a refused text can still leave values in the
  // request.
  request.first_cell = part(first);
  request.last_cell = part(last);
  // An empty side is an open end: ":" leaves both ends empty and is accepted. A side that is not
  // whole digits is refused. In "1:2:3" the last part is "2:3".
  if ((!first.empty() && !request.first_cell) || (!last.empty() && !request.last_cell)) {
    return "--cells takes whole cell numbers, A:B, found \"" + text + "\"";
  }
  return std::nullopt;
}

std::optional<std::string> read_stretch(const std::optional<std::string>& from,
                                        const std::optional<std::string>& to,
                                        std::optional<RoutePlace>& from_place,
                                        std::optional<RoutePlace>& to_place) {
  // --from is read first, so its fault is the one told when both fail.
  if (auto why = read_place("--from", from, from_place)) return why;
  if (auto why = read_place("--to", to, to_place)) return why;
  // Readings are put in order once the scenario tells their route metres.
  if (from_place && to_place && !from_place->reading && !to_place->reading &&
      from_place->value >= to_place->value) {
    // Equal metres are refused too, as with --from 500 --to 500, so a stretch is never empty.
    return "--from " + *from + " must lie before --to " + *to;
  }
  return std::nullopt;
}

}  // namespace tracciato
