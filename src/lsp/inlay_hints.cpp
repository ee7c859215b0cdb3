#include "lsp/inlay_hints.h"

namespace tracciato {

nlohmann::json inlay_hints(const DescriptionPair& /*pair*/, Side /*side*/, TextRange /*range*/) {
  return nlohmann::json::array();
}

}  // namespace tracciato
