/*
 * Lists each paper fault code with its meaning and the section of the reference that explains it,
 * and turns a thrown PaperFault into a Diagnostic. The diagnostic's reference note is found by
 * looking the fault's code up in that list, so a code absent from the list gets no note.
 */
#include "documents/paper_fault.h"

namespace tracciato {

const std::vector<PaperFaultInfo>& paper_fault_codes() {
  // Built once on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<PaperFaultInfo> codes = {
      {PaperFaultCode::unreadable_extras,
       "a line of the papers text cannot be read: an unknown key, a missing or bad field, or a "
       "place the route does not have",
       "9.2 The papers text (`_carte.txt`)"},
      {PaperFaultCode::text_too_wide, "a name or place is longer than its cell on the paper",
       "9.3 Faults of the papers"},
      {PaperFaultCode::table_full,
       "a paper's table has no room: more than 13 slowdowns, or a card of more than 1000 "
       "lines",
       "9.3 Faults of the papers"},
  };
  return codes;
}

Diagnostic paper_diagnostic(const PaperFault& fault,
                            const std::shared_ptr<const SourceText>& extras) {
  Diagnostic d;
  d.code = static_cast<int>(fault.code());
  d.message = fault.what();
  // Without both a place and the text, the diagnostic carries no location and stands for the
  // papers as a whole.
  if (fault.where() && extras) {
    d.at = SourceLocation{extras->name(), fault.where()->line, fault.where()->column, extras};
  }
  for (const PaperFaultInfo& info : paper_fault_codes()) {
    if (info.code == fault.code()) {
      d.notes.push_back({std::nullopt, "see docs/formats.md, " + std::string(info.section)});
    }
  }
  return d;
}

}  // namespace tracciato
