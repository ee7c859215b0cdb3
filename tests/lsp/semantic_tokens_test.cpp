#include "lsp/semantic_tokens.h"

#include <gtest/gtest.h>

#include "lsp/lsp_fixture.h"

namespace tracciato {
namespace {

using testing::description_pair;
using testing::short_train;

TEST(SemanticTokens, TheLegendNamesTheProtocolsOwnTypes) {
  EXPECT_EQ(semantic_tokens_legend(), nlohmann::json::parse(R"json({
    "tokenTypes": ["keyword", "number", "string", "namespace", "comment"],
    "tokenModifiers": []
  })json"));
}

TEST(SemanticTokens, EachFieldIsATokenCountedFromTheOneBefore) {
  // A skipped field before [generale], a comment, a section header, a
  // keyword, numbers, a text, a value left over, and an empty value that
  // makes no token.
  const auto pair = description_pair(
      "x\n[generale]\n- nota, lunghezza percorso, 6000\n[cartelli]\n"
      "cartello_indicatore,  500 , (A) \nindicatori_vmax, 900, 1, 1, 1, 0, , , , 0, 7\n",
      short_train);
  EXPECT_EQ(semantic_tokens(pair, Side::line), nlohmann::json::parse(R"json({"data": [
    0, 0, 1, 4, 0,
    1, 0, 10, 3, 0,
    1, 0, 6, 4, 0,
    0, 8, 18, 0, 0,
    0, 20, 4, 1, 0,
    1, 0, 10, 3, 0,
    1, 0, 19, 0, 0,
    0, 22, 3, 1, 0,
    0, 6, 3, 2, 0,
    1, 0, 15, 0, 0,
    0, 17, 3, 1, 0,
    0, 5, 1, 1, 0,
    0, 3, 1, 1, 0,
    0, 3, 1, 1, 0,
    0, 3, 1, 1, 0,
    0, 9, 1, 1, 0,
    0, 3, 1, 4, 0
  ]})json"));
}

}  // namespace
}  // namespace tracciato
