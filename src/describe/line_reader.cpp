/*
 * Reads a line description into the scenario model in three phases. First it scans tokens until
 * one contains [generale]. Next it reads the general section's records (route length,
 * progressives, scenery, signal repetition) until a bracketed non-comment token. Then it orders
 * the progressives, resets the montagna count and the signboard slot, seeds the plan, and reads
 * feature records. A returned outcome means a fault was recorded through the context; values the
 * model cannot hold throw ReadFailure.
 */
#include "describe/line_reader.h"

#include <algorithm>
#include <array>

#include "describe/keywords.h"
#include "describe/line_features.h"
#include "describe/plan_integration.h"
#include "describe/vocabulary.h"
#include "model/error_record.h"
#include "model/low_bits.h"
#include "model/rounding.h"
#include "model/slot_record.h"
#include "platform/diagnostic.h"

namespace tracciato {
namespace {

// The longest accepted route length in metres; a longer one stops reading with route_too_long.
constexpr std::int64_t longest_route = 1000000;

// The state of the feature records, from the end of [generale] on.
struct LineCursor {
  // The next cell whose gradient has not been written yet.
  std::int64_t gradient_cell = 0;
  // The gradient of the record read last; it is written into each cell up to the next gradient
  // record's position.
  std::int32_t gradient = 0;
};

class LineReader {
 public:
  explicit LineReader(ReadingContext& context) : c_(context), model_(context.model()) {}

  // The order matters: the progressives are ordered only after all of [generale] is read, and the
  // montagna count and signboard slot are reset before any feature record uses them.
  ReadOutcome read() {
    if (find_general_section() == ReadOutcome::returned) return ReadOutcome::returned;
    if (read_general_section() == ReadOutcome::returned) return ReadOutcome::returned;
    progressive_ordina(model_);
    model_.montagna_count = 0;
    c_.set_signboard_slot(slot::first_signboard);
    // Only a model with a plan gets its first points set, before any curve integrates into it.
    if (model_.plan) start_plan(*model_.plan);
    if (read_feature_records() == ReadOutcome::returned) return ReadOutcome::returned;
    finish();
    return ReadOutcome::go_on;
  }

 private:
  // Closes the context's files and records the fault with its position and reason; callers pass
  // the returned outcome straight up.
  ReadOutcome stop(ErrorCode code, LineColumn at, std::string reason = {}) {
    c_.close_and_delete();
    c_.record(code, at);
    model_.fault.reason = std::move(reason);
    return ReadOutcome::returned;
  }

  // A route length of -7000 m leaves the plan the single row 0: the write
  // to metre 1 fails as the reader's own run-time failure.
  void start_plan(PlanCourse& plan) const {
    if (set_first_points(plan)) return;
    // Since rows run to length + 7000, last_row() - 7000 recovers the route length: a last row of
    // 0 reports -7000 m.
    throw ReadFailure("a route length of " + std::to_string(plan.last_row() - 7000) +
                          " m leaves the track plan no row for metre 1",
                      length_at_);
  }

  ReadOutcome find_general_section() {
    while (true) {
      const std::string& token = c_.read_token();
      // Running out of text before any token contains [generale], in any case, is a fault with no
      // position.
      if (c_.fields().at_end()) return stop(ErrorCode::no_general_section, {});
      const bool opens = contains_any_case(token, "[generale]");
      c_.preamble_read(opens);
      if (opens) return ReadOutcome::go_on;
    }
  }

  ReadOutcome read_general_section() {
    FieldReader& f = c_.fields();
    while (!f.at_end()) {
      c_.read_token();
      if (f.at_end()) {
        c_.last_field_read(RecordPlace::line_general);
        break;
      }
      // Up to ten consecutive tokens holding a hyphen are skipped as comments; an eleventh is
      // treated as a keyword.
      for (int skip = 0; skip < 10 && contains(c_.token(), "-"); ++skip) {
        c_.comment_read(RecordPlace::line_general);
        c_.read_token();
      }
      const std::string token = c_.token();
      // One token may name several records, so each is tested in turn and each named record reads
      // its values from the stream in this order.
      const NamedRecords named(RecordPlace::line_general, token);
      if (named.has(Record::route_length) && read_route_length() == ReadOutcome::returned) {
        return ReadOutcome::returned;
      }
      if (named.has(Record::progressive)) read_progressives(token);
      if (named.has(Record::scenery)) read_scenery(token);
      if (named.has(Record::signal_repetition) &&
          read_repetition_zone(token) == ReadOutcome::returned) {
        return ReadOutcome::returned;
      }
      c_.keyword_read(RecordPlace::line_general, named.first());
      // The section end is tested after the token's records are read, so a bracketed token that
      // also names a record still reads its values.
      if (ends_general_section(token)) break;
    }
    return ReadOutcome::go_on;
  }

  // The scenery values the keyword names; the second goes to the header's
  // position.
  void read_scenery(const std::string& token) {
    const RecordEntry& entry = entry_of(Record::scenery);
    SlotRecord& header = model_.slots[slot::scenario_header];
    const std::array<std::int32_t*, 3> values = {&header.area_start, &header.position,
                                                 &header.area_end};
    for (std::size_t v = 0; v < values.size(); ++v) {
      // Each variant the keyword holds reads one value, in the fixed order start, position, end; a
      // variant it lacks leaves its field untouched.
      if (!holds_variant(entry, token, entry.variants[v])) continue;
      *values[v] = c_.fields().i32();
      c_.values_read(Record::scenery);
    }
  }

  static bool ends_general_section(const std::string& token) {
    // A token with both brackets ends the section unless its first non-blank character is a
    // hyphen, which marks it as commented out.
    if (!contains(token, "[") || !contains(token, "]")) return false;
    const std::size_t first = token.find_first_not_of(" \t");
    return first == std::string::npos || token[first] != '-';
  }

  ReadOutcome read_route_length() {
    FieldReader& f = c_.fields();
    const std::int32_t length = f.i32();
    const LineColumn at = f.last_field();
    length_at_ = at;
    c_.values_read(Record::route_length);
    // The length is stored in the slots before the range checks, so even a refused length stays
    // recorded.
    set_route_length(model_.slots, length);
    if (length > longest_route) return stop(ErrorCode::route_too_long, at);
    // Cells 0 .. U and, for the line file, plan rows 0 .. L + 7000: a
    // negative count of either cannot be created. U rounds, so lengths down
    // to -7025 m still give cell 0.
    if (last_cell_for_length(length) < 0) {
      throw ReadFailure("a route length below -7025 m leaves the track no cell", at);
    }
    if (model_.write_line_file && length < -7000) {
      throw ReadFailure("a route length below -7000 m leaves the line file no metre", at);
    }
    // Plan rows then run from 0 to length + 7000; for example, a 1000 m route gives last metre
    // 8000.
    model_.plan_last_metre = length + 7000;
    create_track(model_, length);
    c_.map().forget_cells();
    return ReadOutcome::go_on;
  }

  // Each progressive the keyword names, tre, due then uno, into its slot.
  void read_progressives(const std::string& token) {
    const RecordEntry& entry = entry_of(Record::progressive);
    constexpr std::array<std::size_t, 3> slots = {slot::progressive_tre, slot::progressive_due,
                                                  slot::progressive_uno};
    for (std::size_t v = 0; v < slots.size(); ++v) {
      if (holds_variant(entry, token, entry.variants[v])) read_progressive(slots[v]);
    }
  }

  void read_progressive(std::size_t slot_index) {
    FieldReader& f = c_.fields();
    SlotRecord& s = model_.slots[slot_index];
    s.area_start = f.i32();
    const LineColumn start_at = f.last_field();
    s.area_end = f.i32();
    const LineColumn offset_at = f.last_field();
    s.position = f.i32();
    c_.values_read(Record::progressive);
    c_.progressives().push_back({s.area_start, s.area_end, start_at, offset_at});
  }

  ReadOutcome read_repetition_zone(const std::string& token) {
    FieldReader& f = c_.fields();
    SlotRecord& train = model_.slots[slot::train_header];
    train.area_start = f.i32();
    const LineColumn start_at = f.last_field();
    train.area_end = f.i32();
    const LineColumn end_at = f.last_field();
    c_.values_read(Record::signal_repetition);
    // Both bounds must be multiples of 50; for example, a start of 125 stops with
    // repetition_start_off_grid.
    if (train.area_start % 50 != 0) return stop(ErrorCode::repetition_start_off_grid, start_at);
    if (train.area_end % 50 != 0) return stop(ErrorCode::repetition_end_off_grid, end_at);
    const RecordEntry& entry = entry_of(Record::signal_repetition);
    const auto codes =
        std::find_if(entry.variants.begin(), entry.variants.end(),
                     [&](std::string_view v) { return holds_variant(entry, token, v); });
    if (codes == entry.variants.end()) {
      return stop(ErrorCode::repetition_without_code_count, c_.keyword_at());
    }
    // The code count is the first character of the variant the keyword holds, taken as a digit; a
    // zero end sets it to 0.
    train.position = (*codes)[0] - '0';
    if (train.area_end == 0) train.position = 0;
    return ReadOutcome::go_on;
  }

  ReadOutcome read_feature_records() {
    while (c_.next_record_keyword(RecordPlace::line_features)) {
      const Next next = read_features(c_.token());
      if (next == Next::returned) return ReadOutcome::returned;
      if (next == Next::leave) break;
    }
    return ReadOutcome::go_on;
  }

  // Every test sees the keyword as read, though a record's own text field
  // (a signboard's) passes through the token: a copy.
  Next read_features(std::string token) {  // NOLINT(performance-unnecessary-value-param)
    const NamedRecords named(RecordPlace::line_features, token);
    c_.keyword_read(RecordPlace::line_features, named.first());
    for (const RecordEntry& entry : records_of(RecordPlace::line_features)) {
      if (!named.has(entry.record)) continue;
      // Records are tried in vocabulary order, and the first that returns anything other than
      // record ends this keyword.
      if (const Next n = read_feature(entry.record, token); n != Next::record) return n;
    }
    return Next::record;
  }

  Next read_feature(Record record, const std::string& token) {
    switch (record) {
      case Record::gradient:
        return read_gradient();
      case Record::curve:
        if (!model_.write_line_file) {
          c_.values_unread();  // only the line file holds curves
          return Next::record;
        }
        return read_curve(token);
      case Record::montagna:
        return read_montagna();
      case Record::speed_board:
        return read_speed_indicator();
      case Record::signboard:
        return read_signboard();
      default:
        return Next::record;  // not a feature record
    }
  }

  // Error 15: the record lies beyond the track; the line half ends there.
  bool beyond_track(std::int32_t p, LineColumn at) {
    // Fault 15 is recorded without closing the context. Leave makes read_feature_records end with
    // go_on, so finish still runs and closes it.
    if (c_.within_track(p)) return false;
    c_.record(ErrorCode::beyond_track, p, at);
    model_.fault.reason = "the track's last cell is " + std::to_string(c_.last_cell());
    return true;
  }

  Next read_gradient() {
    FieldReader& f = c_.fields();
    const std::int32_t p = f.i32();
    const LineColumn at = f.last_field();
    const std::int32_t g = f.i32();
    if (beyond_track(p, at)) return Next::leave;
    c_.values_read(Record::gradient);
    // Positions map to cells by rounding half to even over 50 m, so p = 125 gives cell 2 and p =
    // 175 gives cell 4.
    const std::int64_t n = round_half_even_div(p, 50);
    c_.position_read(at, p, n, Record::gradient);
    // Cells from the cursor up to n take the previous gradient, and n <= 0 fills nothing. Because
    // the loop is a do-while, a record at or behind the cursor still fills the cursor's cell once.
    if (n > 0) {
      do {
        fill_gradient();
      } while (cursor_.gradient_cell < n);
    }
    cursor_.gradient = g;
    return Next::record;
  }

  void fill_gradient() {
    if (TrackCell* cell = c_.cells().find(cursor_.gradient_cell)) {
      // Cells hold the gradient raised by 100 before low_8 is applied, so -3 is passed as 97. A
      // cell that is not found is skipped, but the cursor still advances.
      cell->gradient = low_8(std::int64_t{cursor_.gradient} + 100);
    }
    ++cursor_.gradient_cell;
  }

  Next read_curve(const std::string& token) {
    FieldReader& f = c_.fields();
    const std::int32_t s = f.i32();
    const LineColumn at = f.last_field();
    const std::int32_t l = f.i32();
    if (beyond_track(s, at)) return Next::leave;
    c_.values_read(Record::curve);
    const RecordEntry& entry = entry_of(Record::curve);
    int curve_class = 0;
    // The first variant the keyword holds gives the class, counting from 1. If none matches the
    // class stays 0, which stops with curve_unusable after the curve is reported to the context.
    for (std::size_t digit = 0; digit < entry.variants.size() && curve_class == 0; ++digit) {
      if (holds_variant(entry, token, entry.variants[digit])) {
        curve_class = static_cast<int>(digit) + 1;
      }
    }
    c_.curve_read(token, curve_class, at, s, std::int64_t{s} + l);
    if (curve_class == 0) {
      stop(ErrorCode::curve_unusable, c_.keyword_at(),
           "the keyword " + quoted_excerpt(token) + " holds no class digit 1 to 6");
      return Next::returned;
    }
    double k = class_curvature(curve_class);
    // Any s in the keyword, in either case, flips the sign of the curvature.
    if (contains_any_case(token, "s")) k = -k;
    PlanCourse& plan = *model_.plan;
    const PlanRun run = integrate_curve(plan, s, std::int64_t{s} + l, k);
    // Running past the plan's last row is a run-time failure, while running past last_plan_metre
    // is an ordinary recorded fault.
    if (run == PlanRun::past_last_row) {
      throw ReadFailure("the curve would run past metre " + std::to_string(plan.last_row()) +
                            " of the track plan",
                        at);
    }
    if (run == PlanRun::past_last_metre) {
      stop(ErrorCode::curve_unusable, at,
           "the curve would run past metre " + std::to_string(last_plan_metre) +
               " of the track plan");
      return Next::returned;
    }
    return Next::record;
  }

  Next read_montagna() {
    FieldReader& f = c_.fields();
    MontagnaRecord r;
    r.inizio = f.i32();
    const LineColumn at = f.last_field();
    r.fine = f.i32();
    r.tipo = f.i32();
    if (beyond_track(r.inizio, at)) return Next::leave;
    c_.values_read(Record::montagna);
    c_.position_read(at, r.inizio, round_half_even_div(r.inizio, 50), Record::montagna);
    memo_montagna(model_, r);
    return Next::record;
  }

  Next read_speed_indicator() {
    FieldReader& f = c_.fields();
    SpeedBoardRecord r;
    r.posizione = f.i32();
    const LineColumn at = f.last_field();
    for (std::int32_t* value : {&r.vas, &r.vbs, &r.vcs, &r.strisces}) *value = f.i32();
    // Right-hand speeds left empty are a board without a right-hand set.
    c_.tell_empty_values(false);
    for (std::int32_t* value : {&r.vad, &r.vbd, &r.vcd}) *value = f.i32();
    c_.tell_empty_values(true);
    r.strisced = f.i32();
    if (beyond_track(r.posizione, at)) return Next::leave;
    c_.values_read(Record::speed_board);
    c_.position_read(at, r.posizione, point_cell(r.posizione), Record::speed_board);
    if (!memo_indicatori_v_max(model_, r)) return refused(at);
    c_.lay(point_cell(r.posizione), at, "a speed-indicator board");
    return Next::record;
  }

  Next read_signboard() {
    FieldReader& f = c_.fields();
    const std::int32_t p = f.i32();
    const LineColumn at = f.last_field();
    const std::string& text = c_.read_text_value();
    c_.signboard_text_read(text);
    if (beyond_track(p, at)) return Next::leave;
    c_.values_read(Record::signboard, text);
    const std::int64_t i = point_cell(p);
    c_.position_read(at, p, i, Record::signboard);
    TrackCell* cell = claim_free_cell(model_, i, ErrorCode::signboard_cell_taken, p);
    if (cell == nullptr) return refused(at);
    // Signboard slots count down from first_signboard, and a slot below 1 means none is left.
    if (c_.signboard_slot() < 1) throw ReadFailure("more than 80 signboards", at);
    cell->kind = cell_kind::signboard;
    // value1 records which slot holds the signboard's text.
    cell->value1 = static_cast<std::int16_t>(c_.signboard_slot());
    model_.slots[static_cast<std::size_t>(c_.signboard_slot())].name = text;
    c_.set_signboard_slot(c_.signboard_slot() - 1);
    c_.lay(i, at, "a signboard");
    return Next::record;
  }

  // A placement found its cell taken: the line half returns.
  Next refused(LineColumn at) {
    c_.close_and_delete();
    c_.place_placement_fault(at);
    return Next::returned;
  }

  void finish() {
    c_.close_and_delete();
    // Without a route length no track was created, so the description as a whole is refused at
    // position {0, 0}.
    if (!model_.cells) {
      throw ReadFailure("the line description gives no route length", LineColumn{});
    }
    // The gradient tail fills cells through the one three before the last, writing at least one.
    // For example, with a last cell of 20, cells are filled through 17.
    const std::int64_t tail_end = c_.last_cell() - 2;
    do {
      fill_gradient();
    } while (cursor_.gradient_cell < tail_end);
    if (model_.plan) {
      // The plan likewise runs straight to two metres before its last metre.
      run_straight_to(*model_.plan, std::int64_t{model_.plan_last_metre} - 2);
    }
  }

  ReadingContext& c_;
  ScenarioModel& model_;
  LineCursor cursor_;
  // Kept for start_plan, which reports a plan failure at the route length's field.
  LineColumn length_at_{};  // the last route length read
};

}  // namespace

ReadOutcome read_line_description(ReadingContext& context) {
  return LineReader(context).read();
}

}  // namespace tracciato
