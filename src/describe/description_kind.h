#pragma once

#include <string_view>

namespace tracciato {

// Which description a text reads as, by the records its lines start with,
// as the vocabulary places them. The two texts given the other way round
// compile to no route at all, and the fault says nothing of the cause:
// this tells it.
enum class DescriptionKind { line, train, unclear };

// `line` when more of the text's lines start with a line record than with
// a train record, `train` the other way round, `unclear` otherwise.
DescriptionKind description_kind(std::string_view text);

}  // namespace tracciato
