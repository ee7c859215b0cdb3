#include "driver/lsp_command.h"

#include <cstdio>

#include "lsp/server_loop.h"
#include "platform/standard_input.h"

namespace tracciato {

int run_lsp_command(const std::string& version) {
  read_standard_input_as_bytes();
  // Standard output writes its bytes as they are already (see main.cpp):
  // each message leaves whole, at once.
  return serve(version, read_standard_input, [](std::string_view bytes) {
    (void)std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    (void)std::fflush(stdout);
  });
}

}  // namespace tracciato
