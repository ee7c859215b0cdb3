#include "lsp/document_symbols.h"

namespace tracciato {

nlohmann::json document_symbols(const DescriptionPair& /*pair*/, Side /*side*/) {
  return nlohmann::json::array();
}

}  // namespace tracciato
