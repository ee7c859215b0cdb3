#include "check/keyword_spellings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "describe/vocabulary.h"

namespace tracciato {
namespace {

// Every spelling of the place's records, in reading order.
const std::vector<std::string_view>& keywords_of(RecordPlace place) {
  static const auto spelled = [] {
    std::array<std::vector<std::string_view>, 3> out;
    for (const RecordEntry& entry : all_records()) {
      auto& of_place = out[static_cast<std::size_t>(entry.place)];
      of_place.insert(of_place.end(), entry.spellings.begin(), entry.spellings.end());
    }
    return out;
  }();
  return spelled[static_cast<std::size_t>(place)];
}

// A curve keyword is written as its name, a side letter and digits.
bool is_curve_keyword(std::string_view key) {
  const std::string_view name = entry_of(Record::curve).name;
  if (!key.starts_with(name)) return false;
  key.remove_prefix(name.size());
  if (key.starts_with('s') || key.starts_with('d')) key.remove_prefix(1);
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// No keyword is longer; a longer field is near none of them.
constexpr std::size_t longest_keyword = 40;

// Edits (insert, delete, replace, swap of neighbours) from a to b, both at
// most longest_keyword long, in a table on the stack: this runs for every
// unknown keyword of a text.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  if (a.size() > longest_keyword || b.size() > longest_keyword) return longest_keyword;
  constexpr std::size_t width = longest_keyword + 1;
  // Each entry is written before it is read.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  std::array<std::uint8_t, width * width> d;
  const auto at = [&d](std::size_t i, std::size_t j) -> std::uint8_t& { return d[i * width + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = static_cast<std::uint8_t>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = static_cast<std::uint8_t>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int best = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        best = std::min(best, at(i - 2, j - 2) + 1);
      }
      at(i, j) = static_cast<std::uint8_t>(best);
    }
  }
  return at(a.size(), b.size());
}

std::optional<std::string_view> nearest(std::string_view field,
                                        std::span<const std::string_view> keywords) {
  const std::string key = folded_keyword(field);
  if (key.size() > longest_keyword) return std::nullopt;
  std::optional<std::string_view> best;
  std::size_t best_distance = 3;
  for (std::string_view keyword : keywords) {
    // An edit changes the length by one at most: a keyword whose length is
    // that far off cannot be nearer.
    const std::size_t apart =
        std::max(key.size(), keyword.size()) - std::min(key.size(), keyword.size());
    if (apart >= best_distance) continue;
    const std::size_t distance = edit_distance(key, keyword);
    if (distance < best_distance) {
      best_distance = distance;
      best = keyword;
    }
  }
  return best;
}

}  // namespace

std::string folded_keyword(std::string_view field) {
  const std::size_t first = field.find_first_not_of(" \t");
  const std::size_t last = field.find_last_not_of(" \t");
  std::string out(first == std::string_view::npos ? "" : field.substr(first, last - first + 1));
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool written_as_keyword(std::string_view field, RecordPlace place) {
  const std::string key = folded_keyword(field);
  if (place == RecordPlace::line_features && is_curve_keyword(key)) return true;
  const auto keywords = keywords_of(place);
  return std::find(keywords.begin(), keywords.end(), key) != keywords.end();
}

std::optional<std::string_view> nearest_keyword(std::string_view field, RecordPlace place) {
  return nearest(field, keywords_of(place));
}

std::optional<RecordPlace> other_place_of(std::string_view field, RecordPlace place) {
  for (const RecordPlace other :
       {RecordPlace::line_general, RecordPlace::line_features, RecordPlace::train}) {
    if (other != place && written_as_keyword(field, other)) return other;
  }
  return std::nullopt;
}

std::optional<KeywordAndValue> keyword_run_into_value(std::string_view field, RecordPlace place) {
  const std::size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  field.remove_prefix(first);
  // A keyword may hold blanks of its own ("lunghezza percorso"): try each.
  for (std::size_t blank = field.find_first_of(" \t"); blank != std::string_view::npos;
       blank = field.find_first_of(" \t", blank + 1)) {
    const std::size_t value = field.find_first_not_of(" \t", blank);
    if (value == std::string_view::npos) break;
    const std::string_view rest = field.substr(value);
    const bool number_follows = rest.find_first_of("+-0123456789") == 0;
    if (!number_follows || !written_as_keyword(field.substr(0, blank), place)) continue;
    return KeywordAndValue{std::string(field.substr(0, blank)),
                           std::string(rest.substr(0, rest.find_first_of(" \t")))};
  }
  return std::nullopt;
}

bool near_general_header(std::string_view field) {
  static constexpr std::array<std::string_view, 1> header = {"[generale]"};
  return nearest(field, header).has_value();
}

}  // namespace tracciato
