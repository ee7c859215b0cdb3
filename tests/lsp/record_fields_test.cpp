/*
 * Checks what read_pair records of each field of a description pair: its 1-based place, its role
 * and, for a value, the name of the entry field it fills, along with what records make of their
 * values and how a field is found from a cursor position. described writes each ReadField as one
 * string, naming the value through its record's entry, so a file's fields compare as a list. The
 * cases run from a clean pair to comments, leftovers, faults that stop a record or the whole
 * reading, and an unreadable route length.
 */
#include "lsp/record_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using ::testing::ElementsAre;
using testing::short_line;
using testing::short_pair;
using testing::short_train;

// Gives "?" only for a value outside the six named roles.
const char* role_name(FieldRole role) {
  switch (role) {
    case FieldRole::keyword:
      return "keyword";
    case FieldRole::number:
      return "number";
    case FieldRole::text:
      return "text";
    case FieldRole::section:
      return "section";
    case FieldRole::comment:
      return "comment";
    case FieldRole::skipped:
      return "skipped";
  }
  return "?";
}

// Each field as "line:column role 'bytes'", and a value with its field's
// name: "5:10 number '1000' start".
std::vector<std::string> described(const FileReading& file) {
  std::vector<std::string> lines;
  for (const ReadField& field : file.fields) {
    std::string line = std::to_string(field.span.at.line) + ":" +
                       std::to_string(field.span.at.column) + " " + role_name(field.role) + " '" +
                       std::string(file.text_of(field.span)) + "'";
    // A negative field index marks a field that fills no entry value, as sections, keywords and
    // comments do in the expected lists; otherwise record indexes file.records and field that
    // record entry's fields.
    if (field.field >= 0) {
      const ReadRecord& record = file.records[static_cast<std::size_t>(field.record)];
      line += " " + std::string(record.entry().fields[static_cast<std::size_t>(field.field)].name);
    }
    lines.push_back(line);
  }
  return lines;
}

// Columns are 1-based: "lunghezza percorso" takes 18 bytes, then a comma and a blank, so "6000"
// starts at 21.
TEST(RecordFields, EveryFieldOfACleanPairIsWhatItsReaderReadItAs) {
  const PairReading reading = read_pair(short_pair());
  EXPECT_THAT(
      described(reading.file(Side::line)),
      ElementsAre("1:1 section '[generale]'", "2:1 keyword 'lunghezza percorso'",
                  "2:21 number '6000' L", "3:1 keyword 'progressiva chilometrica uno'",
                  "3:31 number '1000' start", "3:37 number '2000' offset", "3:43 number '0' flag",
                  "4:1 section '[curve]'", "5:1 keyword 'curvad3'", "5:10 number '1000' start",
                  "5:16 number '400' length", "6:1 section '[cartelli]'",
                  "7:1 keyword 'cartello_indicatore'", "7:22 number '2500' posizione",
                  "7:28 text '(PONTE)' text", "8:1 section '[fine]'"));
  const std::vector<std::string> train = described(reading.file(Side::train));
  // Asserting the size first keeps the slice from 17 to 23 inside the vector.
  ASSERT_EQ(train.size(), 36u);
  EXPECT_THAT(
      std::vector(train.begin() + 17, train.begin() + 23),
      ElementsAre("3:44 number '1' byte_b", "3:47 number '8' hours", "3:49 number '30' minutes",
                  "3:52 number '0' seconds", "3:55 text 'ORVENA' name", "4:1 section '[segnali]'"));
}

TEST(RecordFields, WhatTheValuesBecomeIsTakenFromTheReading) {
  const PairReading reading = read_pair(short_pair());
  const ReadRecord& curve = reading.file(Side::line).records[2];
  EXPECT_EQ(curve.record, Record::curve);
  EXPECT_EQ(curve.curve_class, 3);
  // curvad3 gives class 3, and its start 1000 with length 400 gives the metres 1000 to 1400.
  EXPECT_EQ(curve.curve_metres, (std::pair<std::int64_t, std::int64_t>{1000, 1400}));
  const ReadRecord& signal = reading.file(Side::train).records.back();
  ASSERT_TRUE(signal.placement);
  EXPECT_EQ(signal.placement->cell, 33);
  EXPECT_EQ(signal.placement->at, (LineColumn{5, 10}));
  EXPECT_EQ(reading.chainage.at(1600), "3+600");
}

TEST(RecordFields, CommentsSkippedFieldsAndTheLastFieldAreToldToo) {
  // Before [generale], a comment in it, a value left over (a decimal
  // comma), and a last field with no line end after it.
  const PairReading reading = read_pair(
      description_pair("- nota\n[generale]\n- commento, lunghezza percorso, 6000\n[pendenze]\n"
                       "pendenza, 0, 2,5\n- fine, [fine]",
                       short_train));
  // The line before [generale] is skipped, while a comment inside it is a field of its own and the
  // keyword after it on the same line still starts a record; the decimal comma splits "2,5" into
  // the gradient 2 and a skipped 5, and "[fine]" is still found after a comment with no line end.
  EXPECT_THAT(
      described(reading.file(Side::line)),
      ElementsAre("1:1 skipped '- nota'", "2:1 section '[generale]'", "3:1 comment '- commento'",
                  "3:13 keyword 'lunghezza percorso'", "3:33 number '6000' L",
                  "4:1 section '[pendenze]'", "5:1 keyword 'pendenza'", "5:11 number '0' position",
                  "5:14 number '2' gradient", "5:16 skipped '5'", "6:1 comment '- fine'",
                  "6:9 section '[fine]'"));
  EXPECT_EQ(reading.file(Side::line).general_ends, (LineColumn{4, 1}));
}

TEST(RecordFields, AFaultThatStopsTheReadingIsSteppedOverToReadWhatFollows) {
  // The speed board falls in the signboard's cell: reading stops there,
  // before the curve and the whole train.
  const PairReading reading = read_pair(description_pair(
      "[generale]\nlunghezza percorso, 6000\n[cartelli]\ncartello_indicatore, 500, (A)\n"
      "indicatori_vmax, 500, 100, 110, 120, 0, 0, 0, 0, 0\ncurvas1, 1000, 200\n[fine]\n",
      short_train));
  const FileReading& line = reading.file(Side::line);
  // Four records remain: the two before the clash, the speed board whose values were all read, and
  // the curve read after the fault was stepped over.
  ASSERT_EQ(line.records.size(), 4u);
  EXPECT_TRUE(line.records[2].read_whole);  // its values were read before its cell was
  EXPECT_EQ(line.records[3].record, Record::curve);
  EXPECT_TRUE(line.records[3].read_whole);
  EXPECT_EQ(reading.file(Side::train).records.size(), 3u);
}

TEST(RecordFields, ARecordThatFailsKeepsTheValuesReadUpToItsFault) {
  // The first signal lacks a comma's worth of values: its reader takes
  // the next line's keyword for a number and fails there.
  const PairReading reading =
      read_pair(description_pair(short_line,
                                 "[generale]\nvelocita, 0, 100\nsegnale, 1600, 2, 5\n"
                                 "segnale, 1700, 2, 5, 6, 0, 0, 1, 3, 1, 0, 0\n[fine]\n"));
  const FileReading& train = reading.file(Side::train);
  ASSERT_EQ(train.records.size(), 3u);
  EXPECT_FALSE(train.records[1].read_whole);
  const std::vector<std::string> fields = described(train);
  // Fields 4 to 8 run from the failing signal's keyword to the next line's: its values up to s1
  // stay, and the word the reader took for a number is still told as the keyword of the record
  // that follows.
  EXPECT_THAT(std::vector(fields.begin() + 4, fields.begin() + 9),
              ElementsAre("3:1 keyword 'segnale'", "3:10 number '1600' posizione",
                          "3:16 number '2' sx", "3:19 number '5' s1", "4:1 keyword 'segnale'"));
  EXPECT_TRUE(train.records[2].read_whole);
  EXPECT_EQ(train.records[2].numbers.size(), 11u);
}

TEST(RecordFields, ARecordOfGeneraleThatFailsIsKnownByItsKeyword) {
  // A route length that cannot be read leaves no track: nothing after it
  // is laid, but each record is still recognised, with its values.
  const PairReading reading = read_pair(description_pair(
      "[generale]\nlunghezza percorso, 6OOO\nsfondo uno, 5\n[curve]\ncurvad3, 1000, 400\n[fine]\n",
      short_train));
  EXPECT_THAT(described(reading.file(Side::line)),
              ElementsAre("1:1 section '[generale]'", "2:1 keyword 'lunghezza percorso'",
                          "3:1 keyword 'sfondo uno'", "3:13 number '5' v", "4:1 section '[curve]'",
                          "5:1 keyword 'curvad3'", "5:10 number '1000' start",
                          "5:16 number '400' length", "6:1 section '[fine]'"));
}

TEST(RecordFields, AFieldIsFoundFromAnyPlaceOnItItsEndIncluded) {
  const PairReading reading = read_pair(short_pair());
  const FileReading& train = reading.file(Side::train);
  for (const int character : {9, 11, 13}) {
    // field_at takes a 0-based line and character: character 9 is the first byte of "1600" and 13
    // the position just past it, and both find the field.
    const ReadField* field = train.field_at({4, character});
    ASSERT_NE(field, nullptr) << character;
    EXPECT_EQ(train.text_of(field->span), "1600");
  }
  EXPECT_EQ(train.field_at({4, 8}), nullptr);   // the blank before it
  EXPECT_EQ(train.field_at({40, 0}), nullptr);  // no such line
}

}  // namespace
}  // namespace tracciato
