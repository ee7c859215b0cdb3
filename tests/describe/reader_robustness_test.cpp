// Hand-written descriptions can hold anything: damaged copies of the
// built-in texts must give an error record, never a crash or a write out of
// bounds (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "compile/competition_codes.h"
#include "compile/post_pass.h"
#include "describe/builtin_scenario.h"
#include "describe/field_reader.h"
#include "describe/memorizza_dati.h"
#include "model/error_record.h"
#include "platform/line_table.h"
#include "platform/path_text.h"
#include "support/temp_folder.h"

namespace tracciato {
namespace {

// Applies 1 to 8 random edits, since random() % 8 gives 0 to 7. Each edit either erases up to 20
// bytes (erase stops at the end of the text), inserts one of the pieces, or overwrites one byte
// with any of 256 values. The loop stops once the text is empty, because the position is taken
// modulo its size.
std::string damaged(std::string text, std::mt19937& random) {
  static const std::string pieces[] = {",",        "\n",      "\r",       "-", " ",
                                       "9",        "99999",   "[",        "]", "segnale",
                                       "montagna", "curvas6", "stazione", "0", "-7000"};
  std::uniform_int_distribution<int> how(0, 2);
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = random() % text.size();
    switch (how(random)) {
      case 0:
        text.erase(at, 1 + random() % 20);
        break;
      case 1:
        text.insert(at, pieces[random() % std::size(pieces)]);
        break;
      default:
        text[at] = static_cast<char>(random() % 256);
    }
  }
  return text;
}

TEST(ReaderRobustness, DamagedDescriptionsEndInTheErrorRecord) {
  // Both built-in texts are turned into line-table bytes once, outside the rounds, and every round
  // damages a fresh copy of one of them.
  const std::string line = line_table_bytes(LineTable::from_text(builtin_line_text()));
  const std::string train = line_table_bytes(LineTable::from_text(builtin_train_text()));
  std::mt19937 random(20261210);
  testing::TempFolder folder;
  for (int round = 0; round < 300; ++round) {
    // Even rounds damage the line text and odd rounds the train text; the other text stays intact.
    // With round % 3 below, every six rounds cover each damaged text with write_line_file both on
    // and off.
    const bool damage_line = round % 2 == 0;
    const std::array<std::string, 2> texts = {damage_line ? damaged(line, random) : line,
                                              damage_line ? train : damaged(train, random)};
    testing::write_bytes(folder / "l.txt", texts[0]);
    testing::write_bytes(folder / "t.txt", texts[1]);
    ScenarioModel model;
    model.write_line_file = round % 3 != 0;
    memorizza_dati(model, {.line_text = folder / "l.txt",
                           .train_text = folder / "t.txt",
                           .delete_after_reading = true});
    // Reading may fail before any cells exist, so the post pass and the competition code run only
    // on a model that has cells.
    if (model.cells) {
      run_post_pass(model);
      codice_gara_st(model);
    }
    // The line text must be deleted even when its contents made reading fail.
    EXPECT_FALSE(std::filesystem::exists(folder / "l.txt")) << round;
    // Its diagnostic points inside the text it names, at the line as written.
    if (const auto d = diagnose(model)) {
      EXPECT_FALSE(format_diagnostic(*d).empty());
      std::vector<SourceLocation> places;
      if (d->at) places.push_back(*d->at);
      for (const Note& note : d->notes) {
        if (note.at) places.push_back(*note.at);
      }
      for (const SourceLocation& at : places) {
        if (at.line == 0) continue;
        // Any location whose file is not the line text is checked against the train text.
        const std::string& text = at.file == utf8_of(folder / "l.txt") ? texts[0] : texts[1];
        ASSERT_TRUE(at.text) << round;
        EXPECT_EQ(at.text->bytes(), text) << round;
        EXPECT_GE(at.column, 1) << round;
        // The column may be one past the last character, pointing at the end of the line.
        EXPECT_LE(static_cast<std::size_t>(at.column), at.line_text().size() + 1) << round;
      }
    }
  }
}

}  // namespace
}  // namespace tracciato
