#pragma once

#include <string>

namespace tracciato {

// What the page's colours and marks mean: each entry a swatch drawn as the
// page draws that feature (the same kind, so the same style), and its
// meaning in the words the descriptions' vocabulary uses. An <svg> element.
std::string legend();

}  // namespace tracciato
