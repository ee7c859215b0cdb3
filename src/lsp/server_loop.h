#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lsp/message_framing.h"

namespace tracciato {

// Serves the protocol over a stream of bytes in and out until `exit`, or
// the end of the input, and gives the exit status (0 after shutdown, 1
// otherwise).
//
// A reader thread cuts the input into messages and parses them; the
// caller's thread answers them in turn, and runs each check on its own
// once its time has come, before the next message: a pause in typing is a
// pause in the messages. Before a check's findings are published, the
// edits that came while it ran are applied, so that findings of a text
// already changed are dropped rather than shown.
int serve(const std::string& version, ByteSource input,
          const std::function<void(std::string_view bytes)>& output);

}  // namespace tracciato
