/*
 * Tests completion. At a {line, character} position in the line or train text, completion returns
 * an array of items. Each item is a keyword label with a snippet of that keyword's fields. The
 * keywords offered depend on the section the position stands in. The list is empty wherever no
 * keyword can stand.
 */
#include "lsp/completion.h"

#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using testing::short_line;
using testing::short_pair;

// Keeps only the labels, in the order completion gives them, so that whole lists can be compared.
std::vector<std::string> labels(const nlohmann::json& items) {
  std::vector<std::string> shown;
  for (const nlohmann::json& item : items) shown.push_back(item["label"].get<std::string>());
  return shown;
}

TEST(Completion, AnItemIsTheKeywordAndASnippetOfItsFields) {
  // "seg" typed on a new line of the train text.
  const auto pair = description_pair(short_line, "[generale]\n  seg\n");
  // Character 5 is just past the typed "seg". The item's textEdit replaces characters 2 to 5,
  // which is the typed word, with the snippet.
  const nlohmann::json items = completion(pair, Side::train, {1, 5});
  // The items are not filtered by the typed prefix. All eleven train keywords come, with segnale
  // at index 7, which matches its sortText of 0007.
  ASSERT_EQ(items.size(), 11u);
  // insertTextFormat 2 marks newText as a snippet. Its ${n:name} placeholders follow the
  // documented fields in the same order, numbered 1 to 11.
  EXPECT_EQ(items[7], nlohmann::json::parse(R"json({
    "label": "segnale", "kind": 14, "detail": "signal",
    "documentation": {"kind": "markdown", "value":
      "- `posizione` (m): where the signal stands\n- `sx`: the left-hand aspect; 2 starts the timer\n- `s1`: first left-hand code\n- `s2`: second left-hand code\n- `s3`: third left-hand code\n- `rapp`: a value for the simulator; the tool reads nothing in it\n- `dx`: the right-hand aspect\n- `d1`: first right-hand code\n- `d2`: second right-hand code\n- `d3`: third right-hand code\n- `tempo` (s): the timer when sx is 2; 1 to 100 become 101\n"},
    "insertTextFormat": 2,
    "textEdit": {
      "range": {"start": {"line": 1, "character": 2}, "end": {"line": 1, "character": 5}},
      "newText": "segnale, ${1:posizione}, ${2:sx}, ${3:s1}, ${4:s2}, ${5:s3}, ${6:rapp}, ${7:dx}, ${8:d1}, ${9:d2}, ${10:d3}, ${11:tempo}"},
    "sortText": "0007"
  })json"));
}

TEST(Completion, ThePlaceInTheFileTellsWhichKeywords) {
  const DescriptionPair pair = short_pair();
  EXPECT_EQ(
      labels(completion(pair, Side::line, {1, 0})),
      (std::vector<std::string>{"lunghezza percorso", "progressiva chilometrica uno",
                                "progressiva chilometrica due", "progressiva chilometrica tre",
                                "sfondo uno", "sfondo due", "sfondo tre",
                                "ripetizione segnali 4 codici", "ripetizione segnali 9 codici"}));
  const std::vector<std::string> features = labels(completion(pair, Side::line, {4, 0}));
  ASSERT_EQ(features.size(), 16u);
  EXPECT_EQ(features.front(), "pendenza");
  EXPECT_EQ(features.back(), "cartello_indicatore");
  EXPECT_EQ(labels(completion(pair, Side::train, {2, 0})),
            (std::vector<std::string>{"percentuale massa frenata", "numero vetture", "velocita",
                                      "velocit\xC3\xA0", "aderenza", "orologio", "sabbia",
                                      "segnale", "rallentamento", "abbattimento", "stazione"}));
}

TEST(Completion, OnlyWhereAKeywordStands) {
  const DescriptionPair pair = short_pair();
  // An empty array, not null, is what completion answers where nothing fits.
  const nlohmann::json none = nlohmann::json::array();
  EXPECT_EQ(completion(pair, Side::train, {4, 10}), none);  // past the line's first comma
  EXPECT_EQ(completion(pair, Side::train, {0, 3}), none);   // on the [generale] line
  EXPECT_EQ(completion(pair, Side::line, {3, 2}), none);    // in a section header
  // The train text begins straight with a record, with no header line above it.
  const auto unopened = description_pair(short_line, "velocita, 0, 100\n");
  EXPECT_EQ(completion(unopened, Side::train, {1, 0}), none);  // no [generale] to read from
}

}  // namespace
}  // namespace tracciato
