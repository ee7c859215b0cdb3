/*
 * Gives the built-in route's embedded papers text, either as it stands or as file bytes after it
 * is read into a line table.
 */
#include "documents/builtin_paper_extras.h"

#include "platform/line_table.h"

namespace tracciato {
namespace data {
extern const std::string_view documents_carte;
}  // namespace data

std::string_view builtin_paper_extras_text() {
  return data::documents_carte;
}

std::string builtin_paper_extras_bytes() {
  return line_table_bytes(LineTable::from_text(builtin_paper_extras_text()));
}

}  // namespace tracciato
