/*
 * Turns the readers' observations into warnings, handing each straight to the tally with the
 * source map that places it. Some callbacks judge a field on its own. Others rely on state kept
 * across calls: the last record's text and line and whether a run of skipped fields is open, the
 * furthest position per kind, the furthest curve end, and which texts opened [generale]. Value
 * checks go to the RecordJudge. reading_done runs last, for the checks that need the whole model.
 */
#include "check/warning_watch.h"

#include <algorithm>
#include <array>
#include <span>

#include "check/encoding_scan.h"
#include "check/keyword_spellings.h"
#include "model/feature_words.h"
#include "model/scenario_view.h"

namespace tracciato {
namespace {

// Strips only spaces and tabs at both ends; a blank field gives an empty string, which callers
// treat as no field at all.
std::string trimmed(std::string_view field) {
  const std::size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = field.find_last_not_of(" \t");
  return std::string(field.substr(first, last - first + 1));
}

std::string quoted_field(std::string_view field) {
  return quoted_excerpt(trimmed(field));
}

// A keyword of the other description, or a feature record inside
// [generale], would be read where it belongs: saying that it names no
// record sends the author looking for a misspelling.
std::optional<std::string> misplaced_record(std::string_view field, RecordPlace place) {
  // other_place_of says where a keyword valid elsewhere belongs; nullopt means it is none, and the
  // caller goes on to suggest a spelling.
  const auto belongs = other_place_of(field, place);
  if (!belongs) return std::nullopt;
  const std::string skipped = ": it and the values after it are skipped";
  if (place == RecordPlace::line_general && *belongs == RecordPlace::line_features) {
    return " is a feature record, which is not read inside [generale]" + skipped +
           "; [generale] ends only at a field in brackets, so write a section header such as "
           "[curve] before this record";
  }
  const bool in_train = place == RecordPlace::train;
  // Only a crossing between train and line descriptions is reported here: a train record met in a
  // line place gives home "train description". Two line places other than the case above give
  // nullopt.
  if (in_train == (*belongs == RecordPlace::train)) return std::nullopt;
  const std::string home = in_train ? "line description" : "train description";
  const std::string here = in_train ? "train description" : "line description";
  return " is a record of the " + home + ", not of the " + here + skipped + "; write it in the " +
         home;
}

std::string unknown_keyword_message(std::string_view field, RecordPlace place) {
  if (auto misplaced = misplaced_record(field, place)) return quoted_field(field) + *misplaced;
  std::string message =
      quoted_field(field) + " names no record: it and the values after it are skipped";
  // nearest_keyword offers a spelling valid in this place; the letter-case note is added when the
  // field, folded by folded_keyword, equals the suggestion.
  if (const auto keyword = nearest_keyword(field, place)) {
    message += "; did you mean \"" + std::string(*keyword) + "\"?";
    if (folded_keyword(field) == *keyword) message += " (letter case counts here)";
  }
  return message;
}

// A field read as a record though it is not its keyword alone: a keyword
// and its first value with no comma between them, or a comment.
std::string loose_keyword_message(std::string_view field, RecordPlace place, Record record) {
  const std::string name(entry_of(record).name);
  // keyword_run_into_value finds a keyword joined to its first value; otherwise the field is taken
  // as a keyword buried in other text, such as a comment lacking its hyphen.
  if (const auto run_in = keyword_run_into_value(field, place)) {
    std::string message = "a comma is missing between " + quoted_excerpt(run_in->keyword) +
                          " and " + quoted_excerpt(run_in->value) + ": the field is read as a \"" +
                          name + "\" record, and its values are taken from the fields after it";
    if (trimmed(field).find('\t') != std::string::npos) {
      message += "; fields are separated by commas, not tabs";
    }
    return message;
  }
  return quoted_field(field) + " is read as a \"" + name +
         "\" record because it holds that keyword: a keyword stands alone in its field, and a "
         "comment needs a hyphen (-) to be skipped";
}

// Section headers and bare numbers are not records that went astray.
bool looks_like_a_keyword(std::string_view field) {
  // Brackets mark a section header, and a field with no ASCII letter, such as "12.5", is a stray
  // number: neither starts an unknown-keyword warning.
  if (field.find_first_of("[]") != std::string_view::npos) return false;
  return std::any_of(field.begin(), field.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// A board line is at most 16 characters between its parentheses.
constexpr std::size_t widest_board_line = 16;

// Profiles, gradients and stations are laid in the order written: one
// going back takes effect where the author did not mean it to.
constexpr auto laid_in_order =
    std::to_array<Record>({Record::gradient, Record::speed, Record::adhesion, Record::station});

bool one_of(std::span<const Record> records, Record record) {
  return std::find(records.begin(), records.end(), record) != records.end();
}

}  // namespace

void WarningWatch::add(Warning warning, int text, LineColumn at, std::string message,
                       std::optional<std::int64_t> position_m, std::vector<Note> notes) {
  tally_->add_warning({warning, text, at, std::move(message), position_m, std::move(notes)}, *map_);
}

void WarningWatch::keyword(int text, LineColumn at, std::string_view field, RecordPlace place,
                           std::optional<Record> record) {
  // A recognised record closes any run of skipped fields and becomes the line that later stray
  // fields are measured against.
  if (record) {
    in_run_ = false;
    last_record_ = {text, at.line};
    // written_as_keyword fails for a record found only inside a longer field; the record is still
    // read, so this warns rather than skips.
    if (!written_as_keyword(field, place)) {
      add(Warning::loose_keyword, text, at, loose_keyword_message(field, place, *record));
    }
    return;
  }
  if (trimmed(field).empty()) return;
  if (last_record_ == std::pair{text, at.line} && !in_run_) {
    add(Warning::extra_value, text, at,
        quoted_field(field) +
            " is left over after the record's values and is skipped: a decimal comma, or a "
            "value too many?");
    return;
  }
  // Once a run is open, further unknown fields stay silent until the next record resets in_run_,
  // so only the run's first field is reported.
  if (!looks_like_a_keyword(field) || in_run_) return;
  in_run_ = true;
  add(Warning::unknown_keyword, text, at, unknown_keyword_message(field, place));
}

// A record whose fields were parted by blanks or tabs is one field, and a
// negative value in it makes the whole record a comment. Comments in
// [generale] have always passed without a word; check keeps to that.
void WarningWatch::comment(int text, LineColumn at, std::string_view field, RecordPlace place) {
  if (place == RecordPlace::line_general) return;
  const auto run_in = keyword_run_into_value(field, place);
  // Only a comment that is a keyword run into its value, with no comma, is reported; every other
  // comment passes.
  if (!run_in) return;
  std::string message = "a comma is missing between " + quoted_excerpt(run_in->keyword) + " and " +
                        quoted_excerpt(run_in->value) +
                        ": the field holds a hyphen, so it is skipped as a comment, and the "
                        "record with it";
  if (trimmed(field).find('\t') != std::string::npos) {
    message += "; fields are separated by commas, not tabs";
  }
  add(Warning::loose_keyword, text, at, std::move(message));
}

void WarningWatch::values_unread(int /*text*/, LineColumn /*at*/) {
  last_record_ = {-1, 0};  // its values are not left over: the record reads none
}

void WarningWatch::preamble(int text, LineColumn at, std::string_view field, bool opens) {
  // Grows the per-text flags to cover this text, new entries false, so reading_done can report a
  // text whose [generale] never opened.
  opened_.resize(std::max(opened_.size(), static_cast<std::size_t>(text) + 1), false);
  if (opens) {
    opened_[static_cast<std::size_t>(text)] = true;
  } else if (field.find('[') != std::string_view::npos && near_general_header(field)) {
    add(Warning::unknown_keyword, text, at,
        quoted_field(field) +
            " names no record: it and the values after it are skipped; did you "
            "mean \"[generale]\"?");
  }
}

void WarningWatch::empty_value(int text, LineColumn at) {
  add(Warning::empty_value, text, at, "an empty value is read as 0: write 0 where 0 is meant");
}

// A curve class is one digit from 1 to 6; others are read as the first of
// 1 to 6 the keyword holds.
void WarningWatch::curve(int text, LineColumn at, std::string_view field, int curve_class) {
  const auto digits =
      std::count_if(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Warns only when the reader settled on a nonzero class and the keyword holds two or more
  // digits; one digit or none passes.
  if (curve_class == 0 || digits <= 1) return;
  add(Warning::curve_class, text, at,
      "the curve keyword " + quoted_field(field) + " is read as class " +
          std::to_string(curve_class) + ": a class is one digit from 1 to 6");
}

// A curve that starts before the last one ended bends the track twice over.
void WarningWatch::curve_span(int text, LineColumn at, std::int64_t start, std::int64_t end) {
  // curve_end_ is the furthest end of any curve so far: after 0–500 and 100–300, a curve starting
  // at 400 still overlaps.
  if (curve_end_ && start < *curve_end_) {
    add(Warning::order, text, at,
        "the curve from " + metres(start) + " starts before the curve before it ends, at " +
            metres(*curve_end_) + ": curves must follow one another without overlapping",
        start);
  }
  curve_end_ = std::max(end, curve_end_.value_or(end));
}

void WarningWatch::position(int text, LineColumn at, std::int64_t m, std::int64_t cell,
                            Record record) {
  if (m % 50 != 0) {
    add(Warning::off_grid, text, at,
        metres(m) + " is not a multiple of 50: the record is laid from cell " +
            std::to_string(cell) + ", which holds metres " + std::to_string(point_metres(cell)) +
            " to " + std::to_string(profile_metres(cell)),
        m);
  }
  if (one_of(laid_in_order, record)) {
    // The first record of a kind only sets its bar; later ones are compared with the furthest so
    // far, and an equal position passes here.
    const auto [furthest, first] = furthest_.try_emplace(record, m);
    if (!first && m < furthest->second) {
      add(Warning::order, text, at,
          "the " + std::string(entry_of(record).noun) + " at " + metres(m) +
              " comes after one at " + metres(furthest->second) +
              ": records of a kind must be written in rising order of position",
          m);
    }
    // The bar only rises: speeds at 100, 300, 200, 250 warn at 200 and again at 250.
    furthest->second = std::max(furthest->second, m);
  }
}

void WarningWatch::signboard_text(int text, LineColumn at, std::string_view value) {
  if (trimmed(value).empty()) {
    add(Warning::empty_text, text, at, "the signboard has no text: its board stays blank");
    return;
  }
  // Each '(' pairs with the next ')' after it, and the width counts what lies between, so "(ABC)"
  // gives 3. An unclosed '(' ends the scan, and only the first line over 16 is reported.
  for (std::size_t open = value.find('('); open != std::string_view::npos;
       open = value.find('(', open + 1)) {
    const std::size_t close = value.find(')', open);
    if (close == std::string_view::npos) break;
    const std::size_t width = close - open - 1;
    if (width <= widest_board_line) continue;
    add(Warning::board_width, text, {at.line, at.column + static_cast<int>(open)},
        "the board line " + quoted_excerpt(value.substr(open, close - open + 1)) + " holds " +
            std::to_string(width) + " characters between its parentheses; a board line shows " +
            std::to_string(widest_board_line));
    return;
  }
}

void WarningWatch::record_values(int text, LineColumn keyword_at, Record record,
                                 std::span<const NumberRead> numbers, std::string_view text_value) {
  judge_.record(text, keyword_at, record, numbers, text_value);
}

void WarningWatch::replaced(int text, LineColumn at, std::int64_t cell, std::string_view what,
                            const std::optional<Note>& laid_by) {
  std::vector<Note> notes;
  if (laid_by) notes.push_back(*laid_by);
  add(Warning::replaced, text, at,
      "the station's stop cell, cell " + std::to_string(cell) + ", takes the place of " +
          std::string(what) + ", which is lost",
      std::nullopt, std::move(notes));
}

void WarningWatch::reading_done(const ScenarioModel& model, bool read_clean) {
  judge_.reading_done(model);
  for (std::size_t t = 0; t < opened_.size(); ++t) {
    if (opened_[t]) continue;
    add(Warning::missing_section, static_cast<int>(t), {},
        "there is no [generale] section: no record of this description is read");
  }
  // Without a clean read, a missing station or signal may follow from the recorded fault, so both
  // are checked only after a clean read that left a track.
  if (read_clean && model.cells) {
    const int train_text = 1;  // the train description is the second text read
    const SlotRecord& first = model.slots[slot::first_station];
    if (first.name.empty() && first.kind == 0) {
      add(Warning::missing_section, train_text, {}, "the train description lays no station");
    }
    const auto& cells = model.cells->all();
    if (std::none_of(cells.begin(), cells.end(),
                     [](const TrackCell& c) { return c.kind == cell_kind::signal; })) {
      add(Warning::missing_section, train_text, {}, "the train description lays no signal");
    }
  }
  // Every text in the map is scanned, whether or not it opened [generale]; each slip becomes its
  // own warning at its own place.
  for (int t = 0; t < map_->text_count(); ++t) {
    scan_encoding(map_->bytes(t), [this, t](EncodingSlip slip) {
      add(Warning::encoding, t, slip.at, std::move(slip.message));
    });
  }
}

}  // namespace tracciato
