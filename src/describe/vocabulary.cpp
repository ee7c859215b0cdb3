/*
 * Holds one table of every record the line and train descriptions can hold: where each appears,
 * its keyword spellings and fragments, its fields with width, unit, range and stored form, where
 * each value is kept with an example, and the packed words that combine fields. The table is
 * ordered as the Record enum, which the static asserts check, so entry_of indexes it directly, and
 * each place's entries lie together so records_of returns one run. names_record matches a token to
 * an entry by its fragments and, where the entry needs one, a variant; NamedRecords collects every
 * entry a token names within a place.
 */
#include "describe/vocabulary.h"

#include <algorithm>
#include <limits>

#include "describe/keywords.h"

namespace tracciato {
namespace {

// Width limits as 64-bit values, used as the default ranges of the field helpers below.
constexpr std::int64_t i32_least = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t i32_most = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t i16_least = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t i16_most = std::numeric_limits<std::int16_t>::max();
// Stored forms shared by the table: low_8 and low_16 keep the low 8 or 16 bits, packed marks a
// field combined into a PackedWord, and clock_part a part of a time.
constexpr StoredForm low_8{StoredForm::Kind::low_bits, 8, false};
constexpr StoredForm low_16{StoredForm::Kind::low_bits, 16, true};
constexpr StoredForm packed{StoredForm::Kind::packed};
constexpr StoredForm clock_part{StoredForm::Kind::clock};
constexpr StoredForm own_form{StoredForm::Kind::other};
// A text field holds at most this many bytes.
constexpr std::int64_t longest_text = 65535;

// The helpers give a field its width's full range: i32_field and i16_field take a unit, u8_field
// has none and runs 0 to 255, and position_field is a 32-bit field in metres.
constexpr FieldEntry i32_field(std::string_view name, std::string_view unit,
                               std::string_view meaning) {
  return {name, Width::i32, unit, meaning, i32_least, i32_most};
}
constexpr FieldEntry i16_field(std::string_view name, std::string_view unit,
                               std::string_view meaning) {
  return {name, Width::i16, unit, meaning, i16_least, i16_most};
}
constexpr FieldEntry u8_field(std::string_view name, std::string_view meaning) {
  return {name, Width::u8, "", meaning, 0, 255};
}
constexpr FieldEntry position_field(std::string_view name, std::string_view meaning) {
  return i32_field(name, "m", meaning);
}

// The general section of the line text.
constexpr auto route_length_spellings = std::to_array<std::string_view>({"lunghezza percorso"});
// The lowest L, -6999, still leaves a track of 1 m once the 7000 m beyond it are added.
constexpr auto route_length_fields = std::to_array<FieldEntry>({
    FieldEntry{"L", Width::i32, "m", "the route length; the track runs 7000 m beyond it", -6999,
               1000000}
        .kept("slot 84 `area_end`; gives the last cell U", "68000"),
});
// Tested in this order; each picks its own slot.
constexpr auto progressive_variants = std::to_array<std::string_view>({"tre", "due", "uno"});
// The spellings run uno, due, tre, the reverse of the order the variants are tested in.
constexpr auto progressive_spellings =
    std::to_array<std::string_view>({"progressiva chilometrica uno", "progressiva chilometrica due",
                                     "progressiva chilometrica tre"});
// The offset stops 100 short of the 32-bit maximum so adding 100 when the flag is 1 still fits.
constexpr auto progressive_fields = std::to_array<FieldEntry>({
    position_field("start", "the route position from which the kilometric count applies")
        .kept("`area_start` of slot 81, 82 or 83, as ordered", "`uno` 12800; `due`, `tre` 0"),
    FieldEntry{"offset", Width::i32, "m",
               "added to a route position to give the kilometric reading", i32_least,
               i32_most - 100}
        .kept("`area_end` of the same slot, + 100 when flag is 1", "`uno` -12800; `due`, `tre` 0"),
    i32_field("flag", "", "1: the offset is raised by 100 m")
        .kept("`position` of the same slot, as written", "0"),
});
constexpr auto scenery_variants = std::to_array<std::string_view>({"uno", "due", "tre"});
constexpr auto scenery_spellings =
    std::to_array<std::string_view>({"sfondo uno", "sfondo due", "sfondo tre"});
// One field for the three variants, each kept in a different field of slot 85.
constexpr auto scenery_fields = std::to_array<FieldEntry>({
    i32_field("v", "", "a scenery value for the simulator; the tool reads nothing in it")
        .kept("slot 85: `uno` `area_start`, `due` `position`, `tre` `area_end`",
              "`uno` 0, `due` 1, `tre` 60000"),
});
// The number of codes: the first of these the keyword holds.
constexpr auto repetition_variants = std::to_array<std::string_view>({"4", "9"});
// "ripetizione segnali 9 codici" holds no "4", so it gives 9 codes.
constexpr auto repetition_spellings = std::to_array<std::string_view>(
    {"ripetizione segnali 4 codici", "ripetizione segnali 9 codici"});
// An end of 0 switches the repetition off and stores 0 codes, as the kept text says.
constexpr auto repetition_fields = std::to_array<FieldEntry>({
    position_field("start", "where the cab-signal repetition starts, a multiple of 50")
        .kept("slot 86 `area_start`", "1300"),
    position_field("end", "where it ends, a multiple of 50; 0 switches it off")
        .kept("slot 86 `area_end`; the codes, 4, 9 or 0, in `position`", "12150, with 4 codes"),
});

// The feature records of the line text.
constexpr auto gradient_spellings = std::to_array<std::string_view>({"pendenza"});
// With the offset of 100, the range -100 to 155 maps onto 0 to 255: a gradient of -6 is stored as
// 94, one of 6 as 106.
constexpr auto gradient_fields = std::to_array<FieldEntry>({
    position_field("position", "where the gradient starts")
        .kept("the first cell of its run, `round(position/50)`", "0 to 65350, 36 records"),
    FieldEntry{"gradient", Width::i32, "‰", "the gradient in force from there on, signed", -100,
               155, StoredForm{StoredForm::Kind::low_bits, 8, false, 100}}
        .kept("cell `gradient` = gradient + 100, low 8 bits", "-6 to 6"),
});
// The class: the first of these digits the keyword holds.
constexpr auto curve_variants = std::to_array<std::string_view>({"1", "2", "3", "4", "5", "6"});
// Twelve spellings, two for each of the six classes; the class is the digit among the variants.
constexpr auto curve_spellings = std::to_array<std::string_view>(
    {"curvas1", "curvas2", "curvas3", "curvas4", "curvas5", "curvas6", "curvad1", "curvad2",
     "curvad3", "curvad4", "curvad5", "curvad6"});
// Curves lay no cell; their start and length give rows of the line file only.
constexpr auto curve_fields = std::to_array<FieldEntry>({
    position_field("start", "where the curve starts")
        .kept("the line file's rows from start + 1; no cell", "750 to 66200, 117 curves"),
    i32_field("length", "m", "how long the curve runs")
        .kept("the line file's rows to start + length", "150 to 800"),
});
constexpr auto montagna_spellings = std::to_array<std::string_view>({"montagna"});
// The last cell drops the closing 50 m: fine 1000 gives round(950/50) = 19, the same cell inizio
// 950 gives. tipo runs 10 past 255 so a filler type less 10 still fits 8 bits: 12 is type 2 with
// fillers.
constexpr auto montagna_fields = std::to_array<FieldEntry>({
    position_field("inizio", "where the structure starts")
        .kept("its first cell, `round(inizio/50)`", "950 to 65350, 20 records"),
    position_field("fine", "where it ends")
        .kept("its last cell, `round((fine - 50)/50)`", "1000 to 65450"),
    FieldEntry{"tipo", Width::i32, "", "the structure's type; above 10, type - 10 with fillers", 0,
               265, own_form}
        .kept("cell `montagna_type`, low 8 bits; fillers are kind 11", "2 (16 records), 12 (4)"),
});
// Each speed is packed with its right-hand partner into one word, per speed_board_words; the
// right-hand ranges are short because that speed enters the word unmultiplied.
constexpr auto speed_board_spellings = std::to_array<std::string_view>({"indicatori_vmax"});
// A code is round(right / 5 + left * 20) in 16 bits, the stripes
// left * 10 + right.
constexpr auto speed_board_fields = std::to_array<FieldEntry>({
    position_field("posizione", "where the board stands")
        .kept("its point cell, kind 6", "1300 to 62400, 11 boards"),
    FieldEntry{"vas", Width::i32, "km/h", "rank A speed, left-hand set", -1638, 1637, packed}.kept(
        "`value1` = round((100·vas + vad) / 5)", "100 to 150"),
    FieldEntry{"vbs", Width::i32, "km/h", "rank B speed, left-hand set", -1638, 1637, packed}.kept(
        "`value2` = round((100·vbs + vbd) / 5)", "105 to 160"),
    FieldEntry{"vcs", Width::i32, "km/h", "rank C speed, left-hand set", -1638, 1637, packed}.kept(
        "`value3` = round((100·vcs + vcd) / 5)", "105 to 160"),
    FieldEntry{"strisces", Width::i32, "", "stripes, left-hand set", 0, 6552, packed}.kept(
        "`value4`", "0; 2 on the board at 61350"),
    FieldEntry{"vad", Width::i32, "km/h", "rank A speed, right-hand set; empty for none", -2, 497,
               packed}
        .kept("`value1`, as vad/5", "as vas on the first 4 boards, else empty"),
    FieldEntry{"vbd", Width::i32, "km/h", "rank B speed, right-hand set; empty for none", -2, 497,
               packed}
        .kept("`value2`, as vbd/5", "as vbs on the first 4 boards, else empty"),
    FieldEntry{"vcd", Width::i32, "km/h", "rank C speed, right-hand set; empty for none", -2, 497,
               packed}
        .kept("`value3`, as vcd/5", "as vcs on the first 4 boards, else empty"),
    FieldEntry{"strisced", Width::i32, "", "stripes, right-hand set", 0, 9, packed}.kept("`value4`",
                                                                                         "0"),
});
// Each word lists (field index, factor) terms over the field table, where posizione is field 0,
// then its stored form and, for the speed words, a divisor of 5: vas 100 and vad 100 give (100·100
// + 100) / 5 = 2020 in value1. value4 is 10·strisces + strisced without a divisor; the maxima 6552
// and 9 give 65529, below 65536.
constexpr auto speed_board_words = std::to_array<PackedWord>({
    {"value1", {{{1, 100}, {5, 1}}}, low_16, 5},
    {"value2", {{{2, 100}, {6, 1}}}, low_16, 5},
    {"value3", {{{3, 100}, {7, 1}}}, low_16, 5},
    {"value4", {{{4, 10}, {8, 1}}}, {StoredForm::Kind::low_bits, 16, false}},
});
constexpr auto signboard_spellings = std::to_array<std::string_view>({"cartello_indicatore"});
// Board texts fill slot 80 first and lower slots after, one per board, as the kept text notes; a
// text holds at most longest_text bytes.
constexpr auto signboard_fields = std::to_array<FieldEntry>({
    position_field("posizione", "where the board stands")
        .kept("its point cell, kind 14, `value1` = the text's slot", "900 to 64100, 60 boards"),
    FieldEntry{"text", Width::text, "", "one to three board lines, each in parentheses", 0,
               longest_text}
        .kept("`name` of slot 80, 79, …, as written", "`(GALLERIA)(SERRONE)(m 350)`"),
});

// The train text.
constexpr auto braked_mass_spellings =
    std::to_array<std::string_view>({"percentuale massa frenata"});
// Slot 84 also keeps the route length, in area_end, beside the braked mass in area_start and the
// car count in position.
constexpr auto braked_mass_fields = std::to_array<FieldEntry>({
    i32_field("v", "%", "the braked-mass percentage").kept("slot 84 `area_start`", "115"),
});
constexpr auto cars_spellings = std::to_array<std::string_view>({"numero vetture"});
constexpr auto cars_fields = std::to_array<FieldEntry>({
    i32_field("n", "", "the number of cars").kept("slot 84 `position`", "4"),
});
// Both spellings hold the fragment "velocit", which alone names the record.
constexpr auto speed_spellings = std::to_array<std::string_view>({"velocita", "velocit\xE0"});
// The range -2 to 1277 is the one whose round(speed/5) stays in 0 to 255: -2 gives 0, 1277 gives
// 255.
constexpr auto speed_fields = std::to_array<FieldEntry>({
    position_field("position", "where the speed limit starts")
        .kept("the first cell of its run, `round(position/50)`", "0 to 62450, 9 records"),
    FieldEntry{"speed", Width::i32, "km/h", "the speed limit", -2, 1277}.kept(
        "cell `speed_limit` = round(speed/5), which must fit 8 bits",
        "30 at the start, then 105 to 160"),
});
constexpr auto adhesion_spellings = std::to_array<std::string_view>({"aderenza"});
// Adhesion is stored unscaled, so its range is the 8-bit range.
constexpr auto adhesion_fields = std::to_array<FieldEntry>({
    position_field("position", "where the adhesion starts")
        .kept("the first cell of its run, `round(position/50)`", "0"),
    FieldEntry{"value", Width::i32, "", "the adhesion", 0, 255, low_8}.kept(
        "cell `adhesion`, unscaled, low 8 bits", "100"),
});
constexpr auto clock_spellings = std::to_array<std::string_view>({"orologio"});
// The clock parts are 16-bit fields bounded to a time of day; slot 86 also keeps sand in num_a and
// the signal repetition in its area and position fields.
constexpr auto clock_fields = std::to_array<FieldEntry>({
    FieldEntry{"h", Width::i16, "h", "the clock at the start: hours", 0, 23, clock_part}.kept(
        "slot 86 `num_c`", "12"),
    FieldEntry{"m", Width::i16, "min", "minutes", 0, 59, clock_part}.kept("slot 86 `num_d`", "4"),
    FieldEntry{"s", Width::i16, "s", "seconds", 0, 59, clock_part}.kept("slot 86 `num_e`", "30"),
});
constexpr auto sand_spellings = std::to_array<std::string_view>({"sabbia"});
constexpr auto sand_fields = std::to_array<FieldEntry>({
    i16_field("q", "", "the quantity of sand").kept("slot 86 `num_a`", "300"),
});
// Aspects and codes are packed ten to a digit: value = 10 * s + d.
constexpr auto signal_spellings = std::to_array<std::string_view>({"segnale"});
// Board cells 2, 4, 6 and 8 before the signal are the ones signal_placement lays.
constexpr auto signal_fields = std::to_array<FieldEntry>({
    position_field("posizione", "where the signal stands")
        .kept("its point cell i, kind 1; boards in i - 2, i - 4, i - 6, i - 8",
              "1600 to 62200, 22 signals"),
    FieldEntry{"sx", Width::i32, "", "the left-hand aspect; 2 starts the timer", 0, 3, packed}.kept(
        "`value4`; the boards' `approach` = 10·(3·sx + dx) + 1..4", "1 or 2"),
    FieldEntry{"s1", Width::i32, "", "first left-hand code", -3276, 3275, packed}.kept("`value1`",
                                                                                       "2 to 5"),
    FieldEntry{"s2", Width::i32, "", "second left-hand code", -3276, 3275, packed}.kept("`value2`",
                                                                                        "0 to 6"),
    FieldEntry{"s3", Width::i32, "", "third left-hand code", -3276, 3275, packed}.kept("`value3`",
                                                                                       "0 or 1"),
    FieldEntry{"rapp", Width::i32, "", "a value for the simulator; the tool reads nothing in it",
               -3276, 3275, packed}
        .kept("`value4`", "0; 1 at 3000"),
    FieldEntry{"dx", Width::i32, "", "the right-hand aspect", 0, 2, packed}.kept(
        "`value4`; the boards' `approach`", "0 to 2"),
    FieldEntry{"d1", Width::i32, "", "first right-hand code", 0, 9, packed}.kept("`value1`",
                                                                                 "0, 2 or 3"),
    FieldEntry{"d2", Width::i32, "", "second right-hand code", 0, 9, packed}.kept("`value2`",
                                                                                  "0 or 1"),
    FieldEntry{"d3", Width::i32, "", "third right-hand code", 0, 9, packed}.kept("`value3`",
                                                                                 "0; 1 at 6400"),
    FieldEntry{"tempo", Width::i32, "s", "the timer when sx is 2; 1 to 100 become 101", 0, 255,
               low_8}
        .kept("cell `timer`, low 8 bits; 0 unless sx is 2", "0; 215 and 205 (twice)"),
});
// value4 = 10·rapp + 3·sx + dx, value1 = 10·s1 + d1, and so on: rapp 0, sx 2 and dx 1 give 7, the
// 3·sx + dx behind approach 71 to 74. The code ranges keep each word in -32768..32767: 10·3275 + 9
// = 32759 and 10·(-3276) = -32760.
constexpr auto signal_words = std::to_array<PackedWord>({
    {"value4", {{{5, 10}, {1, 3}, {6, 1}}}, low_16},
    {"value1", {{{2, 10}, {7, 1}}}, low_16},
    {"value2", {{{3, 10}, {8, 1}}}, low_16},
    {"value3", {{{4, 10}, {9, 1}}}, low_16},
});
constexpr auto slowdown_spellings = std::to_array<std::string_view>({"rallentamento"});
// x 27950 puts the start at c(27950) and the warning at c(26750); an x of 1500 or less lays no
// warning point. l 800 then puts the end at c(28750).
constexpr auto slowdown_fields = std::to_array<FieldEntry>({
    position_field("x", "where the slowdown starts")
        .kept("start point c(x), kind 3; warning point c(x - 1200), kind 4, when x > 1500",
              "27950, 32150"),
    FieldEntry{"v", Width::i32, "km/h", "the speed", i16_least, i16_most, low_16}.kept(
        "`value1` of the warning, start and end points", "30, 100"),
    i32_field("l", "m", "the length; the end point is at x + l")
        .kept("end point c(x + l), kind 2", "800, 200"),
    FieldEntry{"f_tt", Width::i32, "", "a value for the simulator; the tool reads nothing in it",
               i16_least, i16_most, low_16}
        .kept("`value3` of the start and end points", "0"),
    i32_field("f_ta", "", "non-zero: lay the four pre-warning cells")
        .kept("not stored; lays kind 5 in the four cells before the warning point", "1"),
    FieldEntry{"d_v", Width::i32, "", "non-zero: a value for the simulator in every cell laid",
               i16_least, i16_most, low_16}
        .kept("`value2` of the three points; the pre-warning cells' `value2` = 1..4", "0, 100"),
});
constexpr auto abbattimento_spellings = std::to_array<std::string_view>({"abbattimento"});
// The range allows any zero or negative value, which lays the kind without a value, while a
// positive one must fit 16 bits.
constexpr auto abbattimento_fields = std::to_array<FieldEntry>({
    position_field("position", "where the point lies")
        .kept("cell `round(position/50)`, no + 1", "none written"),
    FieldEntry{"value", Width::i32, "",
               "above 0: the point's value, in 16 bits; else a point without one", i32_least,
               i16_most, low_16}
        .kept("kind 12 with `value1` = value; 0 or less: kind 13",
              "none written; the compile step's own 180"),
});
constexpr auto station_spellings = std::to_array<std::string_view>({"stazione"});
// Position must be a multiple of 50 and length of 100, each refused by the train reader with an
// error of its own; a timetable of 13 h 5 min 0 s is kept as 47100 in time_s.
constexpr auto station_fields = std::to_array<FieldEntry>({
    position_field("position", "the station's position, a multiple of 50")
        .kept("slot `position`; the area is laid around it", "0 to 63300, 13 stations"),
    u8_field("kind", "the station's kind: 5 to 8 and 25 up lay their area apart")
        .kept("slot `kind`", "7 first, 12, 22; 27 and 28 for stations not stopped at"),
    i32_field("length", "m", "the length of its area, a multiple of 100")
        .kept("not stored; sets `area_start` and `area_end`", "200 to 800"),
    u8_field("flag_a", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `flag_a`, as written", "1 at the first two and the last, else 0"),
    u8_field("flag_b", "a flag, cleared below 600 m and for the first station")
        .kept("slot `flag_b`", "1 at VALSORDA, else 0"),
    u8_field("extend_end", "non-zero: the area ends 50 m later")
        .kept("slot `extend_end`; cleared for kinds 5 to 8 and the first station", "0 or 1"),
    i16_field("num_a", "", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `num_a`", "4, 5, 1; 0 at ROCCAVENTA and the stations not stopped at"),
    i16_field("num_b", "", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `num_b`", "1; 0 where num_a is 0"),
    u8_field("byte_a", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `byte_a`", "0; 1 at LINDRA PORTA EST"),
    i16_field("num_c", "", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `num_c`", "2 at the first two and the last, 4 between, 0 not stopped at"),
    i16_field("num_d", "", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `num_d`", "1; 0 at the stations not stopped at"),
    i16_field("num_e", "", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `num_e`", "1; 0 at the stations not stopped at"),
    u8_field("byte_b", "a value for the simulator; the tool reads nothing in it")
        .kept("slot `byte_b`", "1 first, 30 between, 0 last and not stopped at"),
    FieldEntry{"hours", Width::i32, "h", "the timetable time: hours", 0, 23, clock_part}.kept(
        "slot `time_s` = 3600·hours + 60·minutes + seconds", "12, 13; 0 not stopped at"),
    FieldEntry{"minutes", Width::i32, "min", "minutes", 0, 59, clock_part}.kept("slot `time_s`",
                                                                                "5 to 53, 2"),
    FieldEntry{"seconds", Width::i32, "s", "seconds", 0, 59, clock_part}.kept("slot `time_s`", "0"),
    FieldEntry{"name", Width::text, "", "the station's name, to the end of the line", 0,
               longest_text}
        .kept("slot `name`, as written", "LINDRA CENTRALE … KESTOVA"),
});

// The empty span for entries that have no variants.
constexpr std::span<const std::string_view> none;

// Each entry gives the record, its place, its names and the spelling shown for it, two keyword
// fragments (an empty one is ignored), its variants, two flags, its spellings and fields, a
// section heading, and for two entries the packed words. Each place's entries stand together,
// which records_of relies on.
constexpr auto records = std::to_array<RecordEntry>({
    {Record::route_length,
     RecordPlace::line_general,
     "lunghezza percorso",
     "route length",
     "lunghezza percorso",
     {"percorso", "lunghezza"},
     none,
     false,
     true,
     route_length_spellings,
     route_length_fields,
     "3.1 The general section"},
    {Record::progressive,
     RecordPlace::line_general,
     "progressiva chilometrica",
     "kilometric progressive",
     "progressiva chilometrica N",
     {"progressiva", ""},
     progressive_variants,
     true,
     false,
     progressive_spellings,
     progressive_fields,
     "3.1 The general section"},
    {Record::scenery,
     RecordPlace::line_general,
     "sfondo",
     "scenery value",
     "sfondo N",
     {"sfondo", ""},
     scenery_variants,
     false,
     false,
     scenery_spellings,
     scenery_fields,
     "3.1 The general section"},
    {Record::signal_repetition,
     RecordPlace::line_general,
     "ripetizione segnali",
     "signal repetition",
     "ripetizione segnali N codici",
     {"segnali", "ripetizione"},
     repetition_variants,
     false,
     false,
     repetition_spellings,
     repetition_fields,
     "3.1 The general section"},
    {Record::gradient,
     RecordPlace::line_features,
     "pendenza",
     "gradient",
     "pendenza",
     {"pendenza", ""},
     none,
     false,
     true,
     gradient_spellings,
     gradient_fields,
     "3.2 Feature records"},
    {Record::curve,
     RecordPlace::line_features,
     "curva",
     "curve",
     "curvaXn",
     {"curva", ""},
     curve_variants,
     false,
     true,
     curve_spellings,
     curve_fields,
     "3.2 Feature records"},
    {Record::montagna,
     RecordPlace::line_features,
     "montagna",
     "montagna",
     "montagna",
     {"montagna", ""},
     none,
     false,
     true,
     montagna_spellings,
     montagna_fields,
     "3.2 Feature records"},
    {Record::speed_board,
     RecordPlace::line_features,
     "indicatori_vmax",
     "speed-indicator board",
     "indicatori_vmax",
     {"indicatori_v", ""},
     none,
     false,
     true,
     speed_board_spellings,
     speed_board_fields,
     "3.2 Feature records",
     speed_board_words},
    {Record::signboard,
     RecordPlace::line_features,
     "cartello_indicatore",
     "signboard",
     "cartello_indicatore",
     {"indicat", "cartello"},
     none,
     false,
     true,
     signboard_spellings,
     signboard_fields,
     "3.2 Feature records"},
    {Record::braked_mass,
     RecordPlace::train,
     "percentuale massa frenata",
     "braked-mass percentage",
     "percentuale massa frenata",
     {"frenata", "massa"},
     none,
     false,
     true,
     braked_mass_spellings,
     braked_mass_fields,
     "4. The train description"},
    {Record::cars,
     RecordPlace::train,
     "numero vetture",
     "number of cars",
     "numero vetture",
     {"vetture", ""},
     none,
     false,
     true,
     cars_spellings,
     cars_fields,
     "4. The train description"},
    {Record::speed,
     RecordPlace::train,
     "velocita",
     "speed limit",
     "velocita",
     {"velocit", ""},
     none,
     false,
     true,
     speed_spellings,
     speed_fields,
     "4.1 Speed and adhesion profiles"},
    {Record::adhesion,
     RecordPlace::train,
     "aderenza",
     "adhesion",
     "aderenza",
     {"aderenza", ""},
     none,
     false,
     true,
     adhesion_spellings,
     adhesion_fields,
     "4.1 Speed and adhesion profiles"},
    {Record::clock,
     RecordPlace::train,
     "orologio",
     "clock",
     "orologio",
     {"orologio", ""},
     none,
     false,
     true,
     clock_spellings,
     clock_fields,
     "4. The train description"},
    {Record::sand,
     RecordPlace::train,
     "sabbia",
     "sand",
     "sabbia",
     {"sabbia", ""},
     none,
     false,
     true,
     sand_spellings,
     sand_fields,
     "4. The train description"},
    {Record::signal,
     RecordPlace::train,
     "segnale",
     "signal",
     "segnale",
     {"segnale", ""},
     none,
     false,
     true,
     signal_spellings,
     signal_fields,
     "4.4 Signals",
     signal_words},
    {Record::slowdown,
     RecordPlace::train,
     "rallentamento",
     "slowdown",
     "rallentamento",
     {"rallentamento", ""},
     none,
     false,
     true,
     slowdown_spellings,
     slowdown_fields,
     "4.3 Temporary slowdowns"},
    {Record::abbattimento,
     RecordPlace::train,
     "abbattimento",
     "abbattimento point",
     "abbattimento",
     {"abbattimento", ""},
     none,
     false,
     true,
     abbattimento_spellings,
     abbattimento_fields,
     "4.5 Abbattimento points"},
    {Record::station,
     RecordPlace::train,
     "stazione",
     "station",
     "stazione",
     {"stazione", ""},
     none,
     false,
     true,
     station_spellings,
     station_fields,
     "4.2 Stations"},
});

// Together the asserts make records[i] the entry of enum value i, so entry_of needs no search.
static_assert(records.size() == record_count);
static_assert(
    [] {
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (static_cast<std::size_t>(records[i].record) != i) return false;
      }
      return true;
    }(),
    "the table lists every record once, in the order of the enum");

// any_case selects matching that ignores letter case.
bool holds(bool any_case, std::string_view token, std::string_view fragment) {
  return any_case ? contains_any_case(token, fragment) : contains(token, fragment);
}

}  // namespace

std::span<const RecordEntry> all_records() {
  return records;
}

std::span<const RecordEntry> records_of(RecordPlace place) {
  // The run starts at the place's first entry and ends at the next entry of another place; a place
  // with no entry gives an empty span at the table's end. As listed, the train place gives the
  // last ten entries.
  const auto* const first = std::find_if(
      records.begin(), records.end(), [place](const RecordEntry& r) { return r.place == place; });
  const auto* const end = std::find_if(first, records.end(),
                                       [place](const RecordEntry& r) { return r.place != place; });
  return {first, end};
}

const RecordEntry& entry_of(Record record) {
  // No range check: the record must be an enum value below record_count.
  return records[static_cast<std::size_t>(record)];
}

// Returns the first word with a term on that field index: for the signal, field 1 (sx) gives
// value4 and field 0 (posizione) nullptr; an entry without words gives nullptr.
const PackedWord* word_of(const RecordEntry& entry, int field) {
  for (const PackedWord& word : entry.words) {
    for (const PackedWord::Term& term : word.terms) {
      if (term.field == field) return &word;
    }
  }
  return nullptr;
}

bool holds_variant(const RecordEntry& entry, std::string_view token, std::string_view variant) {
  return holds(entry.any_case, token, variant);
}

// Every non-empty fragment must be held: "lunghezza percorso" holds both "percorso" and
// "lunghezza". An entry that needs a variant also needs one of its variants in the token;
// otherwise its variants play no part here.
bool names_record(const RecordEntry& entry, std::string_view token) {
  for (std::string_view fragment : entry.fragments) {
    if (!fragment.empty() && !holds(entry.any_case, token, fragment)) return false;
  }
  if (!entry.needs_variant) return true;
  return std::any_of(entry.variants.begin(), entry.variants.end(),
                     [&](std::string_view v) { return holds_variant(entry, token, v); });
}

// named_ is indexed by enum value, and first_ keeps the first entry named in table order; a token
// naming no entry leaves first_ unset.
NamedRecords::NamedRecords(RecordPlace place, std::string_view token) {
  for (const RecordEntry& entry : records_of(place)) {
    if (!names_record(entry, token)) continue;
    named_[static_cast<std::size_t>(entry.record)] = true;
    if (!first_) first_ = entry.record;
  }
}

}  // namespace tracciato
