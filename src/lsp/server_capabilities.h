#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tracciato {

// The result of `initialize`: what the server does, and its name and
// version. Text is synchronised by range edits, in UTF-16 units.
nlohmann::json initialize_result(const std::string& version);

}  // namespace tracciato
