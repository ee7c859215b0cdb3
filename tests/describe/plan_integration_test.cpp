#include "describe/plan_integration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "describe/reading_fixture.h"
#include "model/compiled_files.h"
#include "support/held_plan_reference.h"

namespace tracciato::testing {
namespace {

// A curve record as the line description gives it.
struct CurveRecord {
  std::int64_t start;
  std::int64_t length;
  int curve_class;
  bool left;
  double curvature() const {
    return left ? -class_curvature(curve_class) : class_curvature(curve_class);
  }
  std::string text() const {
    return std::string(left ? "curvas" : "curvad") + std::to_string(curve_class) + ", " +
           std::to_string(start) + ", " + std::to_string(length) + "\n";
  }
};

struct CurveSequence {
  const char* name;
  std::string general;  // the general section's records
  std::int64_t length;  // the route length the plan is made for: the last one given
  std::vector<CurveRecord> curves;
};

std::string length_record(std::int64_t length) {
  return "lunghezza percorso, " + std::to_string(length) + "\n";
}

std::vector<CurveSequence> curve_sequences() {
  const auto one = [](const char* name, std::int64_t length, std::vector<CurveRecord> curves) {
    return CurveSequence{name, length_record(length), length, std::move(curves)};
  };
  return {
      one("overlapping curves", 68000,
          {{1000, 500, 2, false}, {1200, 300, 5, true}, {1400, 100, 6, false}, {3, 0, 1, false}}),
      one("zero-length curves", 68000, {{500, 0, 1, false}, {500, 0, 4, true}, {900, 0, 6, true}}),
      one("a curve behind the cursor", 68000,
          {{2000, 1000, 3, true},
           {1500, 200, 2, false},
           {2500, 600, 1, false},
           {2999, 2, 4, true}}),
      one("curves one after another, the same curve going on", 20000,
          {{100, 50, 1, false}, {150, 50, 1, false}, {200, 50, 1, true}, {251, 7, 6, false}}),
      {"a second route length",
       length_record(68000) + length_record(3000),
       3000,
       {{100, 900, 3, false}, {1500, 500, 2, true}}},
      one("a curve ending short of metre 1000000", 993000, {{999000, 999, 2, true}}),
      one("a curve reaching metre 1000000", 993000,
          {{999000, 1000, 2, true}, {999500, 10, 1, false}}),
      one("a curve past metre 1000000", 1000000,
          {{500000, 1000, 4, false}, {999000, 2000, 2, true}}),
      one("a long route's straight tail past metre 1000000", 1000000, {{999000, 999, 3, false}}),
      one("a curve past the plan's last row", 0, {{1000, 200, 1, false}, {6800, 300, 1, false}}),
      one("a curve ending on the plan's last row", 0, {{6800, 200, 5, true}}),
      one("a curve on the rows the tail leaves empty", 0, {{6890, 109, 5, true}}),
      one("only the straight tail", 68000, {}),
      one("length 0", 0, {{3, 0, 1, false}}),
      one("a short route", -6990, {{-300, 10, 1, false}}),
      one("the shortest route with two points", -6999, {}),
  };
}

// The streamed line file from the cursor rules alone, as the reader draws
// it; the curve that stops the drawing, if any.
struct StreamedLineFile {
  std::string bytes;
  std::optional<std::size_t> stopped_at;
  PlanRun stop = PlanRun::done;
};

StreamedLineFile streamed_line_file(const CurveSequence& s) {
  PlanCourse course(s.length + 7000);
  StreamedLineFile streamed;
  if (set_first_points(course)) {
    for (std::size_t i = 0; i < s.curves.size() && !streamed.stopped_at; ++i) {
      const CurveRecord& c = s.curves[i];
      const PlanRun run = integrate_curve(course, c.start, c.start + c.length, c.curvature());
      if (run != PlanRun::done) {
        streamed.stopped_at = i;
        streamed.stop = run;
      }
    }
    if (!streamed.stopped_at) run_straight_to(course, s.length + 7000 - 2);
  }
  streamed.bytes = line_file_image(course);
  return streamed;
}

HeldLineFile held(const CurveSequence& s) {
  std::vector<HeldCurve> curves;
  for (const CurveRecord& c : s.curves) curves.push_back({c.start, c.length, c.curvature()});
  return held_line_file(s.length, curves);
}

TEST(PlanIntegration, TheStreamedLineFileIsTheHeldPlansByteForByte) {
  for (const CurveSequence& s : curve_sequences()) {
    const HeldLineFile expected = held(s);
    const StreamedLineFile streamed = streamed_line_file(s);
    EXPECT_EQ(streamed.stopped_at, expected.stopped_at) << s.name;
    EXPECT_EQ(streamed.stop, expected.stop) << s.name;
    ASSERT_EQ(streamed.bytes.size(), expected.bytes.size()) << s.name;
    EXPECT_TRUE(streamed.bytes == expected.bytes) << s.name;
  }
}

// The same sequences read from a line description: the reader stops at the
// same curve with the error it recorded before, and the line file it leaves
// is the held plan's.
TEST(PlanIntegration, TheReaderStopsWhereTheHeldPlanDidAndLeavesItsBytes) {
  for (const CurveSequence& s : curve_sequences()) {
    std::string curves;
    for (const CurveRecord& c : s.curves) curves += c.text();
    Reading r(line_with(curves, s.general), train_with(""));
    const HeldLineFile expected = held(s);
    ASSERT_TRUE(r.model.plan) << s.name;
    EXPECT_TRUE(line_file_image(*r.model.plan) == expected.bytes) << s.name;
    if (!expected.stopped_at) continue;
    const int code = expected.stop == PlanRun::past_last_metre ? 103 : 25;
    EXPECT_EQ(r.model.error_code, code) << s.name;
    EXPECT_EQ(r.model.error_position, 0) << s.name;
    ASSERT_TRUE(r.model.fault.at) << s.name;
    // [generale], the general records, [curve], then one curve a line.
    const auto general_lines = std::count(s.general.begin(), s.general.end(), '\n');
    EXPECT_EQ(r.model.fault.at->line,
              static_cast<int>(general_lines) + 3 + static_cast<int>(*expected.stopped_at))
        << s.name;
  }
}

// A route of -7000 m leaves the plan one row: the first point is drawn,
// the second fails, and reading stops there with error 25.
TEST(PlanIntegration, APlanOfOneRowKeepsItsFirstPoint) {
  PlanCourse course(0);
  EXPECT_FALSE(set_first_points(course));
  EXPECT_TRUE(line_file_image(course) == held_line_file(-7000, {}).bytes);
  EXPECT_EQ(line_file_image(course), std::string("\x02\x00\x00\x00\x02\x00\x00\x00", 8));

  Reading r(line_with("", length_record(-7000)), train_with(""));
  EXPECT_EQ(r.model.error_code, 25);
  EXPECT_EQ(line_file_image(*r.model.plan), line_file_image(course));
}

}  // namespace
}  // namespace tracciato::testing
