#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "check/finding_tally.h"
#include "lsp/description_pair.h"

namespace tracciato {

// What check finds in a pair, as the protocol's Diagnostic[] of each file,
// line then train: the same findings, messages and names, in check's
// order. A stand-in's array stays empty, as no editor shows that file.
//
// - The range runs from the finding's column to the end of its field: the
//   next comma or the line's end, blanks before it left out. A finding of a
//   whole file takes its first line; one of no place at all (a fault of the
//   track's post-pass, a stopped build) takes the first line of the line
//   description, or of the train's when the line is a stand-in.
// - `code` is the warning's name, or "error N"; `source` is "tracciato";
//   an error has severity 1, a warning 2.
// - A note with a place in a real file is related information; a note
//   without one (the section of the reference, where the check stopped)
//   ends the message, a line of its own; a note in a stand-in is left out.
// - With a stand-in, what a stand-in says is left out: the findings in
//   it, and missing-section, which speaks of the two texts as a whole.
std::array<nlohmann::json, 2> published_diagnostics(const ShownFindings& findings,
                                                    const DescriptionPair& pair,
                                                    const std::array<std::string, 2>& uris);

}  // namespace tracciato
