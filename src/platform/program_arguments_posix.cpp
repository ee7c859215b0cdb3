/*
 * Takes each argument's bytes as they stand, argv[0] included.
 */
#include "platform/program_arguments.h"

namespace tracciato {

std::vector<std::string> program_arguments(int argc, char** argv) {
  return {argv, argv + argc};
}

}  // namespace tracciato
