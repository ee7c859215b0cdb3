#include "documents/builtin_paper_extras.h"

namespace tracciato {
namespace data {
extern const std::string_view documents_carte;
}  // namespace data

std::string_view builtin_paper_extras_text() {
  return data::documents_carte;
}

}  // namespace tracciato
