#include "describe/description_kind.h"

#include <gtest/gtest.h>

#include "describe/description_texts.h"

namespace tracciato {
namespace {

TEST(DescriptionKind, ATextIsTheKindMostOfItsRecordsAre) {
  const std::pair<std::string, DescriptionKind> cases[] = {
      {builtin_line_bytes(), DescriptionKind::line},
      {builtin_train_bytes(), DescriptionKind::train},
      {"[generale]\r\nlunghezza percorso, 9000\r\nstazione, 0\r\ncurvad2, 0, 50\r\n",
       DescriptionKind::line},
      // Neither a comment nor a word later on a line is a keyword.
      {"[generale]\nvelocita, 0, 100\n- pendenza, curva, montagna\n", DescriptionKind::train},
      {"[generale]\npendenza, 0, 2\nsegnale, 50\n", DescriptionKind::unclear},
      {"", DescriptionKind::unclear},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(description_kind(text), kind) << text;
}

}  // namespace
}  // namespace tracciato
