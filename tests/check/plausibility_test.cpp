/*
 * Checks that each limit in plausible_limits appears in the reference's row for the implausible
 * warning.
 */
#include "check/plausibility.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference_text.h"

namespace tracciato {
namespace {

// The reference's row of -Wimplausible states each limit the check uses.
TEST(Plausibility, TheReferenceStatesEveryLimit) {
  const std::string reference = reference_text();
  const std::size_t row = reference.find("| `implausible` |");
  ASSERT_NE(row, std::string::npos);
  // The row runs to the next newline, or to the end of the reference if there is none.
  const std::string text = reference.substr(row, reference.find('\n', row) - row);
  for (const PlausibleLimit& limit : plausible_limits) {
    const std::string least = std::to_string(limit.least);
    const std::string most = std::to_string(limit.most);
    // A limit counts as stated if it appears as least..most, as most after a fixed two-byte sign,
    // or, for limits starting at 0, as "above most".
    const bool stated = text.find(least + ".." + most) != std::string::npos ||
                        text.find("\xC2\xB1" + most) != std::string::npos ||
                        (limit.least == 0 && text.find("above " + most) != std::string::npos);
    EXPECT_TRUE(stated) << limit.what;
  }
}

}  // namespace
}  // namespace tracciato
