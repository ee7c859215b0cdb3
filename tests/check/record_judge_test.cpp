#include "check/record_judge.h"

#include <gtest/gtest.h>

#include "support/checked_texts.h"

namespace tracciato {
namespace {

using testing::short_route_check;
using Case = testing::ShortRouteCase;

// The closing note most warnings here share. The profile, span, station and line-end warnings name
// their own docs section instead.
const std::string see_values = "tracciato: note: see docs/formats.md, 8. Warnings of check\n";

// Each value lies outside the range its message prints, for example 1200 km/h against 0 to 300 and
// 0 cars against 1 to 50. The slowdown is judged against the 100 km/h line speed in force at 5000
// m. The clock at 12:30:00 is judged against the first timed station at 12:05:00, which gets a
// note. Two faults in one text give two warnings, each with its own docs note.
TEST(RecordJudge, ValuesNoRouteHas) {
  const Case cases[] = {
      {"a line speed of 1200 meant 120", "", "velocita, 2000, 1200\n",
       "t.txt:3:17: warning: a line speed of 1200 km/h is beyond what any route has (0 to 300 "
       "km/h): a digit too many? [-Wimplausible]\n"
       "  velocita, 2000, 1200\n"
       "                  ^\n" +
           see_values + "0 errors, 1 warning\n"},
      {"a gradient of 80", "pendenza, 1000, 80\n", "",
       "l.txt:4:17: warning: a gradient of 80 \xE2\x80\xB0 is beyond what any route has (-60 to "
       "60 \xE2\x80\xB0): a digit too many? [-Wimplausible]\n"
       "  pendenza, 1000, 80\n"
       "                  ^\n" +
           see_values + "0 errors, 1 warning\n"},
      {"a slowdown not below the line speed", "", "rallentamento, 5000, 180, 500, 0, 1, 0\n",
       "t.txt:3:16: warning: the slowdown to 180 km/h at 5000 m is not below the line speed "
       "there, 100 km/h [-Wimplausible]\n"
       "  rallentamento, 5000, 180, 500, 0, 1, 0\n"
       "                 ^\n" +
           see_values + "0 errors, 1 warning\n"},
      {"the clock after the first timed station", "",
       "orologio, 12, 30, 0\nstazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, A\n",
       "t.txt:3:11: warning: the clock starts at 12:30:00, after the time 12:05:00 of the first "
       "timed station, \"A\" [-Wimplausible]\n"
       "  orologio, 12, 30, 0\n"
       "            ^\n"
       "t.txt:4:46: note: \"A\" has the time 12:05:00\n"
       "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, A\n"
       "                                               ^\n" +
           see_values + "0 errors, 1 warning\n"},
      {"a braked mass and a train length out of any train", "",
       "percentuale massa frenata, 1150\nnumero vetture, 0\n",
       "t.txt:3:28: warning: a braked-mass percentage of 1150 % is beyond what any route has (30 "
       "to 250 %): a digit too many? [-Wimplausible]\n"
       "  percentuale massa frenata, 1150\n"
       "                             ^\n" +
           see_values +
           "t.txt:4:17: warning: a number of cars of 0 is beyond what any route has (1 to 50): a "
           "digit too many? [-Wimplausible]\n"
           "  numero vetture, 0\n"
           "                  ^\n" +
           see_values + "0 errors, 2 warnings\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(short_route_check(c.line, c.train), c.expected) << c.what;
}

// The numbers, traced: the station at 4000 m with 600 has ends at 3700 and 4300 m, 300 m either
// side, so the signal at 4100 m lies inside. The warning for a second gradient sits on the later
// record, with a note on the one it replaces. A station of kind 28 lays no stop cell, so its time
// cannot apply. An adhesion profile starting at 1100 m leaves the track before it at 0.
TEST(RecordJudge, RecordsThatUndoOneAnother) {
  const Case cases[] = {
      {"an adhesion profile that does not start at 0", "", "aderenza, 1100, 100\n",
       "t.txt:3:11: warning: the first adhesion record starts at 1100 m: the track before it gets "
       "0; start the profile with a record at 0 m [-Wprofile-start]\n"
       "  aderenza, 1100, 100\n"
       "            ^\n"
       "tracciato: note: see docs/formats.md, 4.1 Speed and adhesion profiles\n"
       "0 errors, 1 warning\n"},
      {"a montagna whose end lies before its start", "montagna, 2000, 1500, 2\n", "",
       "l.txt:4:17: warning: the montagna ends at 1500 m, before it starts at 2000 m: it lays "
       "nothing [-Wreversed-span]\n"
       "  montagna, 2000, 1500, 2\n"
       "                  ^\n"
       "tracciato: note: see docs/formats.md, 3.2 Feature records\n"
       "0 errors, 1 warning\n"},
      {"two gradients at one position", "pendenza, 1000, 3\npendenza, 1000, 4\n", "",
       "l.txt:5:11: warning: a second gradient at 1000 m: it takes the place of the one before, "
       "which is lost [-Wsame-position]\n"
       "  pendenza, 1000, 4\n"
       "            ^\n"
       "l.txt:4:11: note: the gradient it replaces\n"
       "  pendenza, 1000, 3\n"
       "            ^\n" +
           see_values + "0 errors, 1 warning\n"},
      {"a station that is passed with a time", "",
       "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, A\n"
       "stazione, 4000, 28, 200, 0,0,0, 0,0,0, 0,0,0, 0, 12,9,0, B\n",
       "t.txt:4:50: warning: a station of kind 28 lays no stop cell, so the train does not stop "
       "at \"B\", yet it has the timetable time 12:09:00 [-Wpassing-time]\n"
       "  stazione, 4000, 28, 200, 0,0,0, 0,0,0, 0,0,0, 0, 12,9,0, B\n"
       "                                                   ^\n"
       "tracciato: note: see docs/formats.md, 4.2 Stations\n"
       "0 errors, 1 warning\n"},
      {"a signal inside a station's area", "",
       "stazione, 4000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, A\n"
       "segnale, 4100, 1, 4,0,0, 0, 0, 0,0,0, 0\n",
       "t.txt:4:10: warning: the signal at 4100 m stands inside the area of the station \"A\", "
       "between its ends at 3700 m and 4300 m [-Wsignal-in-station]\n"
       "  segnale, 4100, 1, 4,0,0, 0, 0, 0,0,0, 0\n"
       "           ^\n"
       "t.txt:3:11: note: the station \"A\"\n"
       "  stazione, 4000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 12,5,0, A\n"
       "            ^\n"
       "tracciato: note: see docs/formats.md, 4.2 Stations\n"
       "0 errors, 1 warning\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(short_route_check(c.line, c.train), c.expected) << c.what;
}

// Records of the general section, before the [curve] header.
std::string check_general(const std::string& general, const std::string& line_records) {
  const std::string line =
      "[generale]\nlunghezza percorso, 10000\n" + general + "[curve]\n" + line_records + "[fine]\n";
  CheckRequest request{"l.txt", "t.txt", "S", "1", {"missing-section"}};
  return check_report_text(
      testing::check_texts(request, {line, "[generale]\nvelocita, 0, 100\n[fine]\n"}));
}

TEST(RecordJudge, TwoProgressivesWithOneStartSwitchAllThreeOff) {
  EXPECT_EQ(check_general("progressiva chilometrica uno, 3000, 1000, 0\n"
                          "progressiva chilometrica due, 3000, 5000, 0\n",
                          ""),
            "l.txt:4:31: warning: two kilometric progressives start at 3000 m: none starts after "
            "both others, so all three are switched off [-Wprogressive-tie]\n"
            "  progressiva chilometrica due, 3000, 5000, 0\n"
            "                                ^\n"
            "l.txt:3:31: note: the other progressive starting at 3000 m\n"
            "  progressiva chilometrica uno, 3000, 1000, 0\n"
            "                                ^\n"
            "tracciato: note: see docs/formats.md, 3.1 The general section\n"
            "0 errors, 1 warning\n");
  // Apart, they are in force.
  EXPECT_EQ(check_general("progressiva chilometrica uno, 3000, 1000, 0\n"
                          "progressiva chilometrica due, 3050, 5000, 0\n",
                          ""),
            "0 errors, 0 warnings\n");
}

TEST(RecordJudge, WhatLiesBeyondTheLineEndPointsAtTheRouteLength) {
  EXPECT_EQ(check_general("ripetizione segnali 4 codici, 1300, 20000\n",
                          "curvad1, 10500, 300\npendenza, 11000, 2\nmontagna, 12000, 12500, 2\n"),
            "l.txt:3:37: warning: the signal repetition's end at 20000 m stands beyond the end "
            "of the track itself, at 17000 m [-Wbeyond-line-end]\n"
            "  ripetizione segnali 4 codici, 1300, 20000\n"
            "                                      ^\n"
            "l.txt:2:21: note: the line ends at 10000 m\n"
            "  lunghezza percorso, 10000\n"
            "                      ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "l.txt:5:10: warning: the curve at 10500 m stands beyond the end of the line, in the "
            "track's 7000 m tail [-Wbeyond-line-end]\n"
            "  curvad1, 10500, 300\n"
            "           ^\n"
            "l.txt:2:21: note: the line ends at 10000 m\n"
            "  lunghezza percorso, 10000\n"
            "                      ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "l.txt:6:11: warning: the gradient at 11000 m stands beyond the end of the line, in "
            "the track's 7000 m tail [-Wbeyond-line-end]\n"
            "  pendenza, 11000, 2\n"
            "            ^\n"
            "l.txt:2:21: note: the line ends at 10000 m\n"
            "  lunghezza percorso, 10000\n"
            "                      ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "l.txt:7:11: warning: the montagna at 12000 m stands beyond the end of the line, in "
            "the track's 7000 m tail [-Wbeyond-line-end]\n"
            "  montagna, 12000, 12500, 2\n"
            "            ^\n"
            "l.txt:2:21: note: the line ends at 10000 m\n"
            "  lunghezza percorso, 10000\n"
            "                      ^\n"
            "tracciato: note: see docs/formats.md, 1. Positions and cells\n"
            "0 errors, 4 warnings\n");
}

}  // namespace
}  // namespace tracciato
