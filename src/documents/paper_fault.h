// Why the driver's papers of a route cannot be drawn. The papers are never
// cut nor stretched to fit: a text too long for its cell, a table with no
// room left, or a `_carte.txt` line that cannot be read refuses them whole.
// These faults belong to the papers alone and never enter the compiled
// scenario's error record, so their numbers lie apart from its codes.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "describe/field_reader.h"
#include "platform/diagnostic.h"
#include "platform/source_text.h"

namespace tracciato {

enum class PaperFaultCode : int {
  unreadable_extras = 2001,  // a `_carte.txt` line: unknown key, bad field, unknown place
  text_too_wide = 2002,      // a name or place longer than its cell
  table_full = 2003,         // more rows than the paper's table holds
};

struct PaperFaultInfo {
  PaperFaultCode code;
  std::string_view meaning;
  std::string_view section;  // of docs/formats.md, where the fault is explained
};

// Every paper fault and what it means, for the reference and `check`.
const std::vector<PaperFaultInfo>& paper_fault_codes();

class PaperFault : public std::runtime_error {
 public:
  // `where` is a place in the `_carte.txt` text, when the fault lies there.
  PaperFault(PaperFaultCode code, const std::string& what,
             std::optional<LineColumn> where = std::nullopt)
      : std::runtime_error(what), code_(code), where_(where) {}
  PaperFaultCode code() const { return code_; }
  std::optional<LineColumn> where() const { return where_; }

 private:
  PaperFaultCode code_;
  std::optional<LineColumn> where_;
};

// The fault as an error diagnostic: at its place in `extras` when it has one
// (and the text is given), else of the papers as a whole; a note points to
// the reference's section on it.
Diagnostic paper_diagnostic(const PaperFault& fault,
                            const std::shared_ptr<const SourceText>& extras = nullptr);

}  // namespace tracciato
