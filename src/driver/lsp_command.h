#pragma once

#include <string>

namespace tracciato {

// tracciato lsp: the language server of the two descriptions, speaking the
// protocol on standard input and output until the editor ends it. Gives the
// exit status: 0 after shutdown and exit, 1 otherwise. `version` is what
// the server tells the editor it is.
int run_lsp_command(const std::string& version);

}  // namespace tracciato
