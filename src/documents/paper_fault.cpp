#include "documents/paper_fault.h"

namespace tracciato {

const std::vector<PaperFaultInfo>& paper_fault_codes() {
  static const std::vector<PaperFaultInfo> codes = {
      {PaperFaultCode::unreadable_extras,
       "a line of the papers text cannot be read: an unknown key, a missing or bad field, or a "
       "place the route does not have"},
      {PaperFaultCode::text_too_wide, "a name or place is longer than its cell on the paper"},
      {PaperFaultCode::table_full,
       "a paper's table has no room: more than 13 slowdowns, or a card of more than 1000 "
       "lines"},
  };
  return codes;
}

Diagnostic paper_diagnostic(const PaperFault& fault,
                            const std::shared_ptr<const SourceText>& extras) {
  Diagnostic d;
  d.code = static_cast<int>(fault.code());
  d.message = fault.what();
  if (fault.where() && extras) {
    d.at = SourceLocation{extras->name(), fault.where()->line, fault.where()->column, extras};
  }
  return d;
}

}  // namespace tracciato
