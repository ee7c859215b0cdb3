#include "lsp/completion.h"

namespace tracciato {

nlohmann::json completion(const DescriptionPair& /*pair*/, Side /*side*/, TextPosition /*at*/) {
  return nlohmann::json::array();
}

}  // namespace tracciato
