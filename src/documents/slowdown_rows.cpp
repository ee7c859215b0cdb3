/*
 * Builds the slowdown order's rows from a compiled route. Each slowdown's span runs from its start
 * point to its end point, or to the route's end, and is named by the station areas it touches or
 * by its neighbouring stations. It then becomes one table row of fitted cells. Each station a
 * slowdown reaches into gets a single legend line and puts prescription B on that slowdown's row.
 */
#include "documents/slowdown_rows.h"

#include <algorithm>

#include "documents/paper_layout.h"
#include "documents/timetable_rows.h"

namespace tracciato {

using namespace paper_layout;

namespace {
// From the start point to the end point; a slowdown without an end point
// (the route ends first) runs to the end of the route.
std::int64_t end_metres(const ScenarioView& view, const SlowdownView& slowdown) {
  return slowdown.end_cell ? point_metres(*slowdown.end_cell) : view.route_length;
}
}  // namespace

SlowdownPlace slowdown_place(const ScenarioView& view, const SlowdownView& slowdown) {
  const std::int64_t start = point_metres(slowdown.start_cell);
  const std::int64_t end = end_metres(view, slowdown);
  const StationView* before = nullptr;
  const StationView* after = nullptr;
  for (const StationView& s : view.stations) {
    // The first station in the view's order whose area overlaps the span, ends included, names the
    // slowdown and ends the search: a span of 1200..1500 overlaps an area of 1400..1800.
    if (s.area_start <= end && start <= s.area_end) return {s.name, &s};
    if (s.position < start && (before == nullptr || s.position > before->position)) before = &s;
    if (s.position > end && (after == nullptr || s.position < after->position)) after = &s;
  }
  // Before the first station or past the last, only one neighbour exists: the place is that
  // station alone, with no `within`, so no B is given. With no stations at all, the text is empty.
  if (before == nullptr || after == nullptr) {
    const StationView* only = before != nullptr ? before : after;
    return {only != nullptr ? only->name : ""};
  }
  return {before->name + " - " + after->name};
}

SlowdownOrderRows slowdown_rows(const ScenarioView& view, const Chainage& chainage) {
  SlowdownOrderRows order_rows;
  std::vector<const StationView*> reached;
  for (std::size_t i = 0; i < view.slowdowns.size(); ++i) {
    const SlowdownView& slowdown = view.slowdowns[i];
    const std::int64_t start = point_metres(slowdown.start_cell);
    const std::string number = std::to_string(i + 1);
    const SlowdownPlace where = slowdown_place(view, slowdown);
    const std::string place = format_cell(where.text, order::place, "slowdown " + number);
    // A station touched by several slowdowns gets one legend line, added in the order the
    // slowdowns first reach it.
    if (where.within != nullptr &&
        std::find(reached.begin(), reached.end(), where.within) == reached.end()) {
      reached.push_back(where.within);
      order_rows.legend.push_back(" B - Interessa anche la stazione di " + where.within->name);
    }
    order_rows.rows.push_back(
        table_row(order::table(),
                  {format_cell(number, order::number), place,
                   format_cell(card_kilometres(chainage.reading(start)), order::kilometre),
                   format_cell(std::to_string(slowdown.speed), order::speed),
                   format_cell(std::to_string(end_metres(view, slowdown) - start), order::length),
                   format_cell(where.within != nullptr ? "B" : "", order::prescription)}));
  }
  return order_rows;
}

}  // namespace tracciato
