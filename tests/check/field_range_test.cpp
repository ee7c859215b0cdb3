#include "check/field_range.h"

#include <gtest/gtest.h>

#include "support/checked_texts.h"

namespace tracciato {
namespace {

using testing::short_route_check;
using Case = testing::ShortRouteCase;

// The expected read-backs, traced: gradient 180 plus 100 is 280, whose low 8 bits are 24, and 24 -
// 100 is -76. sx = 7 puts 21 into value4, and 21 splits back as rapp 2, sx 0, dx 1. sx = 3 gives
// 9, and 1 from a later field makes 10, which carries into rapp. d1 = 12 stored as 52 leaves 40,
// so s1 = 4. 70000 - 65536 is 4464, and 300 - 256 is 44. 75 minutes past 12 is 13:15.
TEST(FieldRange, AValueTheStoredFormCannotHoldSaysWhatTheFilesHoldInstead) {
  const Case cases[] = {
      {"a gradient wraps in its 8 bits", "pendenza, 1000, 180\n", "",
       "l.txt:4:17: warning: `gradient` = 180 lies outside -100..155, the values its stored "
       "form holds: it is stored as 24 (the low 8 bits of gradient + 100), which reads back "
       "as -76 [-Wfield-range]\n"
       "  pendenza, 1000, 180\n"
       "                  ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "l.txt:4:17: warning: a gradient of 180 \xE2\x80\xB0"
       " is beyond what any route has (-60 to 60 "
       "\xE2\x80\xB0"
       "): a digit too many? [-Wimplausible]\n"
       "  pendenza, 1000, 180\n"
       "                  ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 2 warnings\n"},
      {"an aspect spills into the word it shares", "", "segnale, 1500, 7, 4,0,0, 0, 0, 0,0,0, 0\n",
       "t.txt:3:16: warning: `sx` = 7 lies outside 0..3, the values its stored form holds: "
       "value4 = 10 * rapp + 3 * sx + dx is stored as 21, which reads back as rapp = 2, sx "
       "= 0, dx = 1 [-Wfield-range]\n"
       "  segnale, 1500, 7, 4,0,0, 0, 0, 0,0,0, 0\n"
       "                 ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"two aspects in range overflow their digit together", "",
       "segnale, 1500, 3, 4,0,0, 0, 1, 0,0,0, 0\n",
       "t.txt:3:16: warning: `sx` = 3 overflows the digit it shares with the fields after "
       "it: value4 = 10 * rapp + 3 * sx + dx is stored as 10, which reads back as rapp = 1, "
       "sx = 0, dx = 0 [-Wfield-range]\n"
       "  segnale, 1500, 3, 4,0,0, 0, 1, 0,0,0, 0\n"
       "                 ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"a code spills into the aspect", "", "segnale, 1500, 1, 4,0,0, 0, 0, 12,0,0, 0\n",
       "t.txt:3:32: warning: `d1` = 12 lies outside 0..9, the values its stored form holds: "
       "value1 = 10 * s1 + d1 is stored as 52, which reads back as s1 = 5, d1 = 2 "
       "[-Wfield-range]\n"
       "  segnale, 1500, 1, 4,0,0, 0, 0, 12,0,0, 0\n"
       "                                 ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"a left-hand speed that is no whole unit spills into the right-hand one",
       "indicatori_vmax, 1300, 112, 100, 100, 0, 0, 0, 0, 0\n", "",
       "l.txt:4:24: warning: `vas` = 112 is not a multiple of 5, the unit its word counts "
       "in: value1 = round((100 * vas + vad) / 5) is stored as 2240, which reads back as "
       "vas = 110, vad = 200 [-Wfield-range]\n"
       "  indicatori_vmax, 1300, 112, 100, 100, 0, 0, 0, 0, 0\n"
       "                         ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"a slowdown's speed wraps in 16 bits", "", "rallentamento, 5000, 70000, 500, 0, 1, 0\n",
       "t.txt:3:16: warning: the slowdown to 70000 km/h at 5000 m is not below the line "
       "speed there, 100 km/h [-Wimplausible]\n"
       "  rallentamento, 5000, 70000, 500, 0, 1, 0\n"
       "                 ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "t.txt:3:22: warning: `v` = 70000 lies outside -32768..32767, the values its stored "
       "form holds: it is stored as 4464 (the low 16 bits of v), which reads back as 4464 "
       "[-Wfield-range]\n"
       "  rallentamento, 5000, 70000, 500, 0, 1, 0\n"
       "                       ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 2 warnings\n"},
      {"an adhesion wraps in 8 bits", "", "aderenza, 0, 300\n",
       "t.txt:3:14: warning: `value` = 300 lies outside 0..255, the values its stored form "
       "holds: it is stored as 44 (the low 8 bits of value), which reads back as 44 "
       "[-Wfield-range]\n"
       "  aderenza, 0, 300\n"
       "               ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"a montagna type past its stored form", "montagna, 1000, 1500, 300\n", "",
       "l.txt:4:23: warning: `tipo` = 300 lies outside 0..265, the values its stored form "
       "holds: the structure's type; above 10, type - 10 with fillers [-Wfield-range]\n"
       "  montagna, 1000, 1500, 300\n"
       "                        ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
      {"minutes past 59 in the clock", "", "orologio, 12, 75, 0\n",
       "t.txt:3:15: warning: `m` = 75 lies outside 0..59, which a time of day holds: "
       "12:75:00 counts as 13:15:00 [-Wfield-range]\n"
       "  orologio, 12, 75, 0\n"
       "                ^\n"
       "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
       "0 errors, 1 warning\n"},
  };
  // c.what names the failing case in the assertion message, since every case runs through this one
  // loop.
  for (const Case& c : cases) EXPECT_EQ(short_route_check(c.line, c.train), c.expected) << c.what;
}

// Read as a count, 7:75:00 is 08:15:00, which is later than B at 08:05:00 and C at 08:10:00. Yet
// the expected report holds only the range warning on A, so the out-of-range time must not reach
// the order check between stations.
TEST(FieldRange, AnImpossibleStationTimeIsBlamedAloneNotTheStationsAfterIt) {
  EXPECT_EQ(short_route_check("",
                              "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 7,75,0, A\n"
                              "stazione, 4000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 8,5,0, B\n"
                              "stazione, 8000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 8,10,0, C\n"),
            "t.txt:3:48: warning: `minutes` = 75 lies outside 0..59, which a time of day holds: "
            "7:75:00 counts as 08:15:00 [-Wfield-range]\n"
            "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 7,75,0, A\n"
            "                                                 ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "0 errors, 1 warning\n");
}

// The warning sits on B's hour field at column 50 and the note on A's at column 46. The four
// columns between them come from 4000 and 12 being longer than 0 and 7. Only the station before B
// is named, though C follows later than both.
TEST(FieldRange, AStationTimeThatGoesBackNamesTheStationItClashesWith) {
  EXPECT_EQ(short_route_check("",
                              "stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 7,52,0, A\n"
                              "stazione, 4000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 7,50,0, B\n"
                              "stazione, 8000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 8,10,0, C\n"),
            "t.txt:4:50: warning: the time 07:50:00 of \"B\" is earlier than 07:52:00 of \"A\", "
            "a station before it on the route: one of the two times is wrong [-Worder]\n"
            "  stazione, 4000, 12, 600, 0,0,0, 0,0,0, 0,0,0, 0, 7,50,0, B\n"
            "                                                   ^\n"
            "t.txt:3:46: note: \"A\" has the time 07:52:00\n"
            "  stazione, 0, 7, 700, 0,0,0, 0,0,0, 0,0,0, 0, 7,52,0, A\n"
            "                                               ^\n"
            "tracciato: note: see docs/formats.md, 8. Warnings of check\n"
            "0 errors, 1 warning\n");
}

}  // namespace
}  // namespace tracciato
