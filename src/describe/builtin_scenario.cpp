/*
 * Returns the built-in line and train description texts, which are declared extern here and
 * defined in another translation unit.
 */
#include "describe/builtin_scenario.h"

namespace tracciato {
namespace data {
extern const std::string_view describe_linea;
extern const std::string_view describe_treno;
}  // namespace data

std::string_view builtin_line_text() {
  return data::describe_linea;
}
std::string_view builtin_train_text() {
  return data::describe_treno;
}

}  // namespace tracciato
