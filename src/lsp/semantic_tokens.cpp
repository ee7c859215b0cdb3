#include "lsp/semantic_tokens.h"

namespace tracciato {

nlohmann::json semantic_tokens_legend() {
  return {{"tokenTypes", nlohmann::json::array()}, {"tokenModifiers", nlohmann::json::array()}};
}

nlohmann::json semantic_tokens(const DescriptionPair& /*pair*/, Side /*side*/) {
  return {{"data", nlohmann::json::array()}};
}

}  // namespace tracciato
