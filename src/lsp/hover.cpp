#include "lsp/hover.h"

namespace tracciato {

nlohmann::json hover(const DescriptionPair& /*pair*/, Side /*side*/, TextPosition /*at*/) {
  return nullptr;
}

}  // namespace tracciato
